#include "hook/Quillane.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QThread>

#include "controls/UserMessageEvent.h"
#include "keycodes/PhysicalKeyCodes.h"

namespace {

// One application-wide filter: it sees a key event at its first receiver (the window system's
// window, or the widget a synthesised event is sent to) and consumes it there, so an event is
// never seen, nor reported, twice on its way to the focused widget.
class KeyFilter : public QObject {
  public:
    QPointer<QObject> target;
    int mode = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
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
    void report(const QKeyEvent& key) {
        const bool release = key.type() == QEvent::KeyRelease;
        // A held key repeats as presses (X11 may pair them with releases, which are not real).
        if (key.isAutoRepeat() && (release || mode == 0)) return;
        if (release && mode == 0) return;
        const std::uint8_t code = tarnholt::codeOfXkbKeycode(key.nativeScanCode());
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
    return true;
}

void removehook() {
    if (!filter) return;
    if (auto* app = QCoreApplication::instance()) app->removeEventFilter(filter);
    dropPendingMessages();
    filter->target = nullptr;
}
