#pragma once
// A user message of the program (0x405 ... 0x8841) as a Qt event: the message number is the
// event type, the two parameters travel with it.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include "common/UserMessages.h"

namespace tarnholt {

class UserMessageEvent : public QEvent {
  public:
    explicit UserMessageEvent(const UserMessage& message)
        : QEvent(static_cast<QEvent::Type>(message.id)), message_(message) {}
    const UserMessage& message() const { return message_; }

  private:
    UserMessage message_;
};

// Handles the message at once on the calling (user-interface) thread.
inline bool sendUserMessage(QObject* receiver, std::uint32_t id, std::uintptr_t wParam = 0,
                            std::intptr_t lParam = 0) {
    UserMessageEvent event(UserMessage{id, wParam, lParam});
    return QCoreApplication::sendEvent(receiver, &event);
}

// Queues the message for the receiver's thread; safe from any thread.
inline void postUserMessage(QObject* receiver, const UserMessage& message) {
    QCoreApplication::postEvent(receiver, new UserMessageEvent(message));
}

}  // namespace tarnholt
