// A click on a key of the main window runs the key dialog; OK commits and saves, Cancel leaves
// the settings and the state file as they were.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMouseEvent>
#include <QHelpEvent>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <functional>
#include <memory>

#include "GuiTestSupport.h"
#include "app/CVelmoraDlg.h"
#include "dialogs/CKeyMap.h"
#include "keycodes/KeyLayout.h"
#include "settings/StateFile.h"

namespace tarnholt {
namespace {

// The window coordinates of Esc, used both to click it through the router and to ask for its
// tooltip.
constexpr int kEscX = 359, kEscY = 227;  // Esc on the keyboard picture
constexpr std::size_t kEsc = 0;

// Sends a press and then a release straight to the dialog at dialog-local coordinates; the release
// carries no held buttons, as a real one does.
void clickDialog(QWidget& dialog, int x, int y) {
    const QPointF at(x, y);
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, dialog.mapToGlobal(at.toPoint()), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&dialog, &event);
    }
}

// The key press carries only the native keycode, with Key_unknown as its Qt key, so the dialog
// must recognise keys by that code.
void typeInto(QWidget& dialog, quint32 xkbKeycode) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, xkbKeycode, 0, 0);
    QCoreApplication::sendEvent(dialog.windowHandle(), &press);
    QCoreApplication::processEvents();
}

// env is declared before window, so the services exist by the time the window is built from them;
// the constructor returns only after the first load of settings.
struct Launch {
    testing::EmulatedServices env;
    std::unique_ptr<CVelmoraDlg> window = std::make_unique<CVelmoraDlg>(env.services);
    Launch() {
        window->initialise();
        window->show();
        EXPECT_TRUE(testing::waitUntil([&] { return window->settingsLoadedCount(0) >= 1; }));
    }
    // Clicks Esc; `inDialog` runs inside the dialog's modal loop.
    void clickEsc(const std::function<void(CKeyMap&)>& inDialog) {
        // Releasing on Esc opens the modal key dialog and returns only once it closes, so the work
        // inside the dialog is queued on a zero timer that fires in the dialog's own loop.
        QTimer::singleShot(0, window.get(), [&] {
            ASSERT_TRUE(window->keyDialog());
            inDialog(*window->keyDialog());
        });
        window->router().release(kEscX, kEscY);
    }
};

TEST(KeyDialogLaunch, OkCommitsAndSavesCancelLeavesEverything) {
    Launch launch;
    Settings& settings = launch.window->settings();
    const std::size_t slot = keySlot(kEsc);
    const auto stateFile = launch.env.folder.path() / kStateFileName;

    const SettingsImage imageBefore = settings.image;
    const auto functionsBefore = std::make_unique<KeyFunctionTable>(settings.keyFunctionTable);
    const auto marksBefore = settings.keyMarks;
    // Cancel must write nothing, so the state file's modification time has to be unchanged
    // afterwards.
    const auto fileTimeBefore = std::filesystem::last_write_time(stateFile);
    launch.clickEsc([](CKeyMap& dialog) {
        typeInto(dialog, 56);           // B
        clickDialog(dialog, 230, 257);  // 取消
    });
    EXPECT_EQ(settings.image, imageBefore);
    EXPECT_EQ(settings.keyFunctionTable, *functionsBefore);
    EXPECT_EQ(settings.keyMarks, marksBefore);
    EXPECT_EQ(std::filesystem::last_write_time(stateFile), fileTimeBefore);

    launch.clickEsc([](CKeyMap& dialog) {
        typeInto(dialog, 56);           // B
        clickDialog(dialog, 20, 255);   // 禁用按键
        clickDialog(dialog, 284, 257);  // 保存
    });
    // After saving, Esc's entry in the image must hold exactly these four bytes and be marked
    // disabled.
    const auto entry = settings.image.keyEntry(slot);
    EXPECT_EQ(std::vector<std::uint8_t>(entry.begin(), entry.end()),
              (std::vector<std::uint8_t>{0, 0, 0x05, 0}));
    EXPECT_FALSE(settings.image.keyEnabled(slot));
    EXPECT_EQ(settings.keyMarks[kEsc], 1);
    // Reloading the state file into fresh settings proves that the save reached the disk, not only
    // the settings in memory.
    auto stored = std::make_unique<Settings>();
    ASSERT_TRUE(loadStateFile(launch.env.folder.path(), *stored, false).ok());
    EXPECT_EQ(stored->keyFunctionTable[kEsc].data()[0], 0x42);
    EXPECT_FALSE(stored->image.keyEnabled(slot));
}

// A quick hand clicks while a slow keyboard is still being read: nothing reaches the image before
// the read-out, and the dialog opened afterwards shows the key as the keyboard holds it (enabled).
TEST(KeyDialogLaunch, NothingActsOnTheSettingsBeforeTheReadOutArrived) {
    testing::EmulatedServices env;
    // Each data report is slowed by 20 ms, so the read-out is still pending while the clicks below
    // arrive.
    env.emulator.slowDataReports(std::chrono::milliseconds(20));  // about two seconds in all
    auto window = std::make_unique<CVelmoraDlg>(env.services);
    window->initialise();
    window->show();
    Settings& settings = window->settings();
    // Reads the image while holding the writers' lock, so the copy cannot overlap the read-out
    // writing to it.
    auto image = [&] {
        const auto writers = settings.lockWriters();
        return settings.image;
    };
    const SettingsImage before = image();
    ASSERT_TRUE(window->state().readOutPending);
    // Clicks Esc, the lighting control, Win Lock and save while the read-out is pending; none may
    // open a dialog, expand the lighting panel or change the image.
    for (auto [x, y] : {std::pair{kEscX, kEscY}, {100, 120} /* lighting */, {150, 225} /* Win Lock */,
                        {950, 620} /* save */})
        window->router().release(x, y);
    EXPECT_EQ(window->keyDialog(), nullptr);
    EXPECT_TRUE(window->state().lightingCollapsed);
    auto tooltipAtEsc = [&] {
        QHelpEvent help(QEvent::ToolTip, QPoint(kEscX, kEscY), window->mapToGlobal(QPoint(kEscX, kEscY)));
        QCoreApplication::sendEvent(window.get(), &help);
        return QToolTip::text();
    };
    EXPECT_EQ(tooltipAtEsc(), "") << "nothing is known of a key yet";
    // Confirms the clicks really came before the first load, otherwise the test proves nothing.
    ASSERT_EQ(window->settingsLoadedCount(0), 0) << "the read-out was not slow enough to show anything";
    EXPECT_EQ(image(), before);

    ASSERT_TRUE(testing::waitUntil([&] { return window->settingsLoadedCount(0) >= 1; }, 20000));
    EXPECT_FALSE(window->state().readOutPending);
    EXPECT_TRUE(settings.image.keyEnabled(keySlot(kEsc)));
    EXPECT_EQ(tooltipAtEsc().toStdString(), "Esc → 默认");
    // Starts as true, so if the callback never runs the final expectation fails.
    bool ticked = true;
    QTimer::singleShot(0, window.get(), [&] {
        ASSERT_TRUE(window->keyDialog());
        ticked = window->keyDialog()->logic().keyDisabled();
        clickDialog(*window->keyDialog(), 230, 257);  // 取消
    });
    window->router().release(kEscX, kEscY);
    EXPECT_FALSE(ticked) << "the box 禁用按键 is ticked for an enabled key";
}

}  // namespace
}  // namespace tarnholt
