#pragma once
// Hands the device threads' messages to a window: each becomes a UserMessageEvent queued for the
// window's thread, so no device thread ever waits for the user interface.

#include <QObject>
#include <QPointer>

#include "common/UserMessages.h"
#include "controls/UserMessageEvent.h"

namespace tarnholt {

class QtMessageSink : public MessageSink {
  public:
    explicit QtMessageSink(QObject* receiver) : receiver_(receiver) {}
    void post(const UserMessage& message) override { postUserMessage(receiver_, message); }

  private:
    QObject* receiver_;
};

}  // namespace tarnholt
