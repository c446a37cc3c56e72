// The whole main window with every section open, the effect list open and a key under the
// pointer, saved as a picture in the build folder for a person to look at.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <memory>

#include "GuiTestSupport.h"
#include "app/CVelmoraDlg.h"
#include "device/emulator/KeyboardEmulator.h"
#include "fakes/FakePrompter.h"
#include "fakes/FakeShellLauncher.h"
#include "fakes/VirtualPacer.h"
#include "mainwindow/EmulatorNote.h"
#include "mainwindow/KeyRects.h"
#include "mainwindow/MainWindowPainter.h"

namespace tarnholt {
namespace {

using testing::waitUntil;

TEST(MainWindowPicture, EverySectionOpenWithAListAndAHoverKey) {
    testing::EmulatedServices env;
    KeyboardMemory memory = factoryMemory();
    memory.lighting = {3, 4, 30, 0, 2};  // wave, to the right
    env.emulator.setMemory(memory);
    env.services.trayAvailable = false;
    AppServices& services = env.services;
    const std::filesystem::path& folder = env.folder.path();
    CVelmoraDlg dialog(services);
    dialog.initialise();
    dialog.show();
    ASSERT_TRUE(waitUntil([&] { return dialog.settingsLoadedCount(0) == 1; }));
    dialog.settings().keyMarks[42] = 1;  // Q changed

    // Open every section by its header, as a user would: lighting, then the others as they move.
    for (auto [x, y] : {std::pair{100, 120}, {100, 363}, {100, 443}, {100, 523}})
        dialog.router().release(x, y);
    MainWindowState& state = dialog.state();
    ASSERT_FALSE(state.lightingCollapsed || state.gameCollapsed || state.responseCollapsed ||
                 state.reportCollapsed);
    QImage expanded = dialog.render();
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog.slider(kSpeedSlider).isVisible());
    EXPECT_TRUE(dialog.slider(kBrightnessSlider).isVisible());
    EXPECT_TRUE(dialog.slider(kReportRateSlider).isVisible());
    EXPECT_EQ(dialog.slider(kReportRateSlider).geometry(), QRect(28, 541, 220, 17));
    EXPECT_EQ(dialog.settings().image.lightBrightness(), 30);

    dialog.router().release(100, 165);           // the effect list
    dialog.router().move(100, 215);              // its third line
    dialog.router().move(326 + 150, 138 + 145);  // then over the keyboard: key R
    EXPECT_EQ(state.currentKey, 45);
    state.effectHover = 2;
    const QImage picture = dialog.render();
    EXPECT_FALSE(dialog.slider(kSpeedSlider).isVisible());
    EXPECT_FALSE(dialog.slider(kBrightnessSlider).isVisible());
    ASSERT_EQ(picture.size(), QSize(1000, 645));
    EXPECT_TRUE(picture.save(TARNHOLT_TEST_OUTPUT "/main-window-expanded.png"));
    EXPECT_TRUE(expanded.save(TARNHOLT_TEST_OUTPUT "/main-window-sections.png"));

    // The hover key and the marked key are lit: their pixels differ from the unlit picture.
    const QImage unlit = loadSkinImage(QString::fromStdString((folder / "png/kb_BK.png").string()));
    const QImage lit = loadSkinImage(QString::fromStdString((folder / "png/kb_hl.png").string()));
    for (std::size_t key : {std::size_t{45}, std::size_t{42}}) {
        const HitRect& r = keyRects[key];
        const QPoint inside((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        EXPECT_EQ(picture.pixel(inside + QPoint(kKeyboardOriginX, kKeyboardOriginY)), lit.pixel(inside))
            << key;
        EXPECT_NE(lit.pixel(inside), unlit.pixel(inside)) << key;
    }
    // The highlighted list line carries the hover colour.
    EXPECT_EQ(picture.pixel(240, 223), qRgb(0x50, 0, 0));
}

// The help overlay's lines stay inside its picture: nothing is drawn right of the overlay, and
// its right margin shows the picture itself.
TEST(MainWindowPicture, HelpOverlayLinesFitTheOverlay) {
    testing::EmulatedServices env;
    env.services.trayAvailable = false;
    CVelmoraDlg dialog(env.services);
    dialog.initialise();
    const QImage plain = dialog.render();
    dialog.state().helpShown = true;
    const QImage help = dialog.render();
    const QImage overlay =
        loadSkinImage(QString::fromStdString((env.folder.path() / "png/HelpWindow.png").string()));
    ASSERT_EQ(overlay.size(), QSize(kHelpRight - kHelpLeft + 1, kHelpBottom - kHelpTop + 1));
    for (int y = kHelpTop; y <= kHelpBottom; ++y) {
        for (int x = kHelpRight - 10; x < help.width(); ++x) {
            const QRgb expected =
                x <= kHelpRight ? overlay.pixel(x - kHelpLeft, y - kHelpTop) : plain.pixel(x, y);
            ASSERT_EQ(help.pixel(x, y), expected) << x << "," << y;
        }
    }
}

// Against the emulator the title bar says so; against a keyboard it does not.
TEST(MainWindowPicture, TheTitleBarSaysWhenTheWindowTalksToTheEmulator) {
    auto amberPixels = [](bool emulated) {
        testing::EmulatedServices env;
        env.services.trayAvailable = false;
        env.services.emulated = emulated;
        CVelmoraDlg dialog(env.services);
        dialog.initialise();
        const QImage picture = dialog.render();
        int count = 0;
        for (int y = kEmulatorNoteY; y < kEmulatorNoteY + kEmulatorNoteHeight + 4; ++y)
            for (int x = kEmulatorNoteX; x < 930; ++x) {
                const QColor c = picture.pixelColor(x, y);
                if (c.red() > 200 && c.green() > 140 && c.blue() < 120) ++count;
            }
        return count;
    };
    EXPECT_GT(amberPixels(true), 100);
    EXPECT_EQ(amberPixels(false), 0);
}

}  // namespace
}  // namespace tarnholt
