// The hook library in the running application: what reaches the hooked window, what reaches the
// widgets, and that install and remove pair cleanly.

#include "hook/Quillane.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "controls/UserMessageEvent.h"

namespace tarnholt {
namespace {

// A window with a field that records the hook messages it receives.
class HookedWindow : public QWidget {
  public:
    HookedWindow() {
        auto* layout = new QVBoxLayout(this);
        field = new QLineEdit(this);
        layout->addWidget(field);
        show();
        field->setFocus();
        QCoreApplication::processEvents();
    }
    ~HookedWindow() override { removehook(); }

    QLineEdit* field;
    std::vector<HookKey> received;

  protected:
    bool event(QEvent* e) override {
        if (e->type() == static_cast<QEvent::Type>(WM_HOOK_KEY)) {
            received.push_back(hookKeyOf(static_cast<UserMessageEvent*>(e)->message()));
            return true;
        }
        return QWidget::event(e);
    }
};

constexpr quint32 kXkbQPosition = 24;  // the key a French layout labels A
constexpr quint32 kXkbLeftShift = 50;

// A key stroke as the window system delivers it: to the window first, which forwards it to the
// focused field.
void type(QWidget& window, QEvent::Type type, Qt::Key key, quint32 scanCode, const QString& text,
          bool autoRepeat = false) {
    QKeyEvent event(type, key, Qt::NoModifier, scanCode, 0, 0, text, autoRepeat);
    QCoreApplication::sendEvent(window.windowHandle(), &event);
}

TEST(Quillane, ModesReportByPositionAndKeepKeysFromTheWidgets) {
    struct Case {
        int mode;
        std::vector<HookKey> expected;
    };
    const Case cases[] = {
        {0, {{0x51, false}, {0xA0, false}}},
        {1, {{0x51, false}, {0x51, false}, {0x51, true}, {0xA0, false}, {0xA0, true}}},
    };
    for (const auto& c : cases) {
        HookedWindow window;
        ASSERT_TRUE(installhook(&window, c.mode));
        type(window, QEvent::KeyPress, Qt::Key_A, kXkbQPosition, "a");
        type(window, QEvent::KeyRelease, Qt::Key_A, kXkbQPosition, "a", true);  // X11's repeat pair
        type(window, QEvent::KeyPress, Qt::Key_A, kXkbQPosition, "a", true);
        type(window, QEvent::KeyRelease, Qt::Key_A, kXkbQPosition, "a");
        type(window, QEvent::KeyPress, Qt::Key_Shift, kXkbLeftShift, {});
        type(window, QEvent::KeyPress, Qt::Key_unknown, 0, {});  // no position: not reported
        type(window, QEvent::KeyRelease, Qt::Key_Shift, kXkbLeftShift, {});
        // A key sent straight to a widget is caught there as well.
        QKeyEvent direct(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, 0, 0, 0, "b");
        QCoreApplication::sendEvent(window.field, &direct);
        QCoreApplication::processEvents();
        EXPECT_EQ(window.received, c.expected) << "mode " << c.mode;
        EXPECT_EQ(window.field->text(), "") << "mode " << c.mode;
    }
}

TEST(Quillane, RemoveDropsWaitingMessagesAndGivesKeysBack) {
    HookedWindow window;
    ASSERT_TRUE(installhook(&window, 0));
    type(window, QEvent::KeyPress, Qt::Key_A, kXkbQPosition, "a");
    removehook();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.received.empty()) << "a message arrived after removehook returned";

    type(window, QEvent::KeyPress, Qt::Key_A, kXkbQPosition, "a");
    EXPECT_EQ(window.field->text(), "a");
    removehook();  // a second remove is harmless
}

TEST(Quillane, RepeatedInstallAndRemoveReportEachStrokeOnce) {
    HookedWindow window;
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(installhook(&window, 0));
        ASSERT_TRUE(installhook(&window, 0));  // installing twice is one hook
        type(window, QEvent::KeyPress, Qt::Key_A, kXkbQPosition, "a");
        QCoreApplication::processEvents();
        removehook();
    }
    EXPECT_EQ(window.received.size(), 3u);
    EXPECT_EQ(window.field->text(), "");
}

// The hooked window went away without removehook: keys are no longer swallowed for nobody.
TEST(Quillane, WithoutItsWindowTheHookLetsKeysThrough) {
    auto gone = std::make_unique<QWidget>();
    ASSERT_TRUE(installhook(gone.get(), 0));
    gone.reset();
    HookedWindow other;
    type(other, QEvent::KeyPress, Qt::Key_A, kXkbQPosition, "a");
    QCoreApplication::processEvents();
    EXPECT_EQ(other.field->text(), "a");
    EXPECT_TRUE(other.received.empty());
    EXPECT_FALSE(hookkeyboardgrab());
    removehook();
}

TEST(Quillane, RefusesWithoutAWindow) {
    EXPECT_FALSE(installhook(nullptr, 0));
}

}  // namespace
}  // namespace tarnholt
