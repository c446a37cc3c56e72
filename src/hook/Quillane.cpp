#include "hook/Quillane.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include "controls/UserMessageEvent.h"
#include "keycodes/NativeKeyCode.h"

namespace {

// One application-wide filter: it sees a key event at its first receiver (the window system's
// window, or the widget a synthesised event is sent to) and consumes it there, so an event is
// never seen, nor reported, twice on its way to the focused widget.
class KeyFilter : public QObject {
  public:
    QPointer<QObject> target;
    int mode = 0;

    // In mode 0 the keyboard is taken for the target's window while it is the active window of an
    // active program: the desktop then neither takes nor acts on its own keys (the Windows key,
    // Print, a window switcher, media keys) and they are reported like any other. The grab goes
    // when the hook goes, the window hides or loses the activation, or the program does.
    void updateGrab(bool renew = false) {
        QWindow* wanted = nullptr;
        if (target && mode == 0 && QGuiApplication::applicationState() == Qt::ApplicationActive)
            if (auto* widget = qobject_cast<QWidget*>(target.data()); widget && widget->isVisible() &&
                                                                       widget->isActiveWindow())
                wanted = widget->window()->windowHandle();
        if (grabbed_ && (grabbed_ != wanted || renew)) {
            grabbed_->setKeyboardGrabEnabled(false);
            grabbed_ = nullptr;
        }
        // Only X11 and Windows grab the keyboard for a window; the others (Wayland, the offscreen
        // platform) refuse, with a warning each time.
        static const bool canGrab = QGuiApplication::platformName() == QStringLiteral("xcb") ||
                                    QGuiApplication::platformName() == QStringLiteral("windows");
        if (wanted && !grabbed_ && canGrab && wanted->setKeyboardGrabEnabled(true)) grabbed_ = wanted;
    }
    bool grabbed() const { return grabbed_ != nullptr; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // With no window to report to, keys go their usual way rather than nowhere.
        if (!target) {
            updateGrab();
            return QObject::eventFilter(watched, event);
        }
        switch (event->type()) {
            case QEvent::WindowActivate:
            case QEvent::WindowDeactivate:
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::ApplicationStateChange:
                if (watched == target || event->type() == QEvent::ApplicationStateChange) updateGrab();
                return QObject::eventFilter(watched, event);
            case QEvent::ShortcutOverride:
                // Claimed, so no shortcut of the program fires on a captured key.
                event->accept();
                return true;
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
                report(*static_cast<QKeyEvent*>(event));
                event->accept();
                return true;
            default:
                return QObject::eventFilter(watched, event);
        }
    }

  private:
    QPointer<QWindow> grabbed_;

    void report(const QKeyEvent& key) {
        const bool release = key.type() == QEvent::KeyRelease;
        // A held key repeats as presses (X11 may pair them with releases, which are not real).
        if (key.isAutoRepeat() && (release || mode == 0)) return;
        if (release && mode == 0) return;
        const std::uint8_t code = tarnholt::codeOfNativeScanCode(key.nativeScanCode());
        if (code == 0 || !target) return;
        tarnholt::postUserMessage(target,
                                  {tarnholt::WM_HOOK_KEY, code, release ? tarnholt::kHookReleaseBit : 0});
    }
};

KeyFilter* filter = nullptr;

void dropPendingMessages() {
    if (filter && filter->target) QCoreApplication::removePostedEvents(filter->target, tarnholt::WM_HOOK_KEY);
}

}  // namespace

bool installhook(QObject* window, int mode) {
    auto* app = QCoreApplication::instance();
    if (!window || !app || QThread::currentThread() != app->thread()) return false;
    if (!filter) filter = new KeyFilter;
    if (filter->target != window) dropPendingMessages();
    filter->target = window;
    filter->mode = mode;
    app->installEventFilter(filter);  // installing twice keeps one
    // Installing again takes the keyboard afresh: a popup of the window may have taken it over.
    filter->updateGrab(true);
    return true;
}

bool hookkeyboardgrab() {
    return filter && filter->grabbed();
}

void removehook() {
    if (!filter) return;
    if (auto* app = QCoreApplication::instance()) app->removeEventFilter(filter);
    dropPendingMessages();
    filter->target = nullptr;
    filter->updateGrab();
}
