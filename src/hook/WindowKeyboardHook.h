#pragma once
// The hook library behind the logic's KeyboardHook interface, for one window.

#include <QObject>

#include "common/KeyboardHook.h"
#include "hook/Quillane.h"

namespace tarnholt {

class WindowKeyboardHook : public KeyboardHook {
  public:
    explicit WindowKeyboardHook(QObject* window) : window_(window) {}
    bool install(HookMode mode) override { return installhook(window_, static_cast<int>(mode)); }
    void remove() override { removehook(); }

  private:
    QObject* window_;
};

}  // namespace tarnholt
