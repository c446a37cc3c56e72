// A click on a key of the main window runs the key dialog; OK commits and saves, Cancel leaves
// the settings and the state file as they were.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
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

constexpr int kEscX = 359, kEscY = 227;  // Esc on the keyboard picture
constexpr std::size_t kEsc = 0;

void clickDialog(QWidget& dialog, int x, int y) {
    const QPointF at(x, y);
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, dialog.mapToGlobal(at.toPoint()), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&dialog, &event);
    }
}

void typeInto(QWidget& dialog, quint32 xkbKeycode) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, xkbKeycode, 0, 0);
    QCoreApplication::sendEvent(dialog.windowHandle(), &press);
    QCoreApplication::processEvents();
}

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
    const auto entry = settings.image.keyEntry(slot);
    EXPECT_EQ(std::vector<std::uint8_t>(entry.begin(), entry.end()),
              (std::vector<std::uint8_t>{0, 0, 0x05, 0}));
    EXPECT_FALSE(settings.image.keyEnabled(slot));
    EXPECT_EQ(settings.keyMarks[kEsc], 1);
    auto stored = std::make_unique<Settings>();
    ASSERT_TRUE(loadStateFile(launch.env.folder.path(), *stored, false).ok());
    EXPECT_EQ(stored->keyFunctionTable[kEsc].data()[0], 0x42);
    EXPECT_FALSE(stored->image.keyEnabled(slot));
}

}  // namespace
}  // namespace tarnholt
