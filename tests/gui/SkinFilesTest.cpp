// The generated skin: every picture the windows load exists beside the executable at the size
// their fixed coordinates need.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QImage>
#include <QString>

#include "controls/SkinImages.h"

namespace tarnholt {
namespace {

// Prefixes the compile-time program folder and loads through loadSkinImage, the loader the windows
// use; callers treat a null image as a missing or unreadable picture.
QImage skin(const char* relative) {
    return loadSkinImage(QString::fromUtf8(TARNHOLT_PROGRAM_FOLDER "/") + QString::fromUtf8(relative));
}

// Each entry is a path relative to the program folder and the size the windows' fixed coordinates
// expect.
TEST(SkinFiles, EveryNamedPictureExistsAtItsSize) {
    struct Case {
        const char* path;
        // With a non-zero width the whole size is compared, height included, so an entry that sets
        // a width must also give its real height.
        int width, height;  // 0: any size
    } const cases[] = {
        {"png/main.png", 1000, 645},
        {"icons/hicolor/48x48/apps/tarnholt.png", 48, 48},
        {"icons/hicolor/256x256/apps/tarnholt.png", 256, 256},
        {"png/SplashScreen.png", 0, 0},
        {"png/kb_BK.png", 0, 0},
        {"png/kb_hl.png", 0, 0},
        {"png/Thumb.png", 15, 14},
        {"png/HelpWindow.png", 167, 78},
        {"png/灯光选项条.png", 221, 16},
        {"png/宏管理器按钮-3.png", 223, 19},
        {"png/itemBK.png", 0, 0},
        {"png/LEDEffect_open.png", 0, 0},
        {"png/MacroManagementBK.png", 0, 0},
        {"png/gamemode_Close.png", 0, 0},
        {"png/gamemode_open.png", 0, 0},
        {"png/responsetime_close.png", 0, 0},
        {"png/responsetime_open.png", 0, 0},
        {"png/reportrate_Close.png", 0, 0},
        {"png/reportrate_Open.png", 0, 0},
        {"png/Enable.png", 11, 10},
        {"png/Disable.png", 11, 10},
        {"png/button-help-normal.png", 0, 0},
        {"png/button-min-normal.png", 0, 0},
        {"png/button-close-normal.png", 0, 0},
        {"png/button-cancel-normal.png", 0, 0},
        {"png/button-save-normal.png", 0, 0},
        {"png/logo.png", 0, 0},
        {"png/text.png", 0, 0},
        {"png/Config.png", 0, 0},
        {"png/Direction-T-Enable.png", 36, 16},
        {"png/Direction-L-Disable.png", 36, 16},
        {"png/Custom/自定义底.png", 0, 0},
        {"png/Custom/large_button.png", 82, 27},
        {"png/Custom/单键-组合键-功能选项.png", 326, 7},
        {"png/Custom/宏-底.png", 0, 0},
        {"png/Custom/高级功能.png", 0, 0},
        {"png/Custom/浏览.png", 0, 0},
        {"png/Custom/浏览02.png", 0, 0},
        {"png/Custom/cursor.png", 0, 0},
        {"png/Custom/enable.png", 0, 0},
        {"png/Custom/disable.png", 0, 0},
        {"png/Custom/button-close-over.png", 0, 0},
        {"png/Custom/button-save-over.png", 0, 0},
        {"png/MacroManagement/MacroManagement.png", 0, 0},
        {"png/MacroManagement/Record-normal.png", 90, 25},
        {"png/MacroManagement/Record-over.png", 90, 25},
        {"png/MacroManagement/Pane.png", 15, 15},
        {"png/MacroManagement/PaneMakingTick.png", 15, 15},
        {"png/MacroManagement/button-new-normal.png", 58, 25},
        {"png/MacroManagement/button-new-over.png", 58, 25},
        {"png/Config/Config.png", 0, 0},
        {"png/Config/button-close-normal.png", 0, 0},
        {"png/Config/New.png", 0, 0},
        {"png/Config/Delete.png", 0, 0},
        {"resources/139.png", 220, 17},
        {"resources/140.png", 220, 17},
        {"resources/141.png", 15, 14},
        {"resources/131.png", 10, 14},
        {"resources/133.png", 9, 9},
        {"resources/134.png", 9, 9},
        {"resources/137.png", 14, 14},
        {"resources/138.png", 10, 14},
        {"resources/145.png", 127, 305},
        {"resources/icon128.png", 0, 0},
    };
    // A missing picture stops the test at the first such entry, while a size mismatch is only
    // recorded, so every wrong size in the table is reported in one run.
    for (const auto& c : cases) {
        const QImage image = skin(c.path);
        ASSERT_FALSE(image.isNull()) << c.path;
        if (c.width != 0) {
            EXPECT_EQ(image.size(), QSize(c.width, c.height)) << c.path;
        }
    }
}

// The three keyboard layers must share one size, because a key rectangle cut from one of them has
// to line up with the same key in the others.
TEST(SkinFiles, KeyboardPicturesMatchAndHoldEveryKeyRectangle) {
    const QImage unlit = skin("png/kb_BK.png");
    const QImage lit = skin("png/kb_hl.png");
    const QImage disabled = skin("png/kb_off.png");  // a disabled key is copied from it
    EXPECT_EQ(unlit.size(), lit.size());
    EXPECT_EQ(unlit.size(), disabled.size());
    // The point (33, 89) lies inside Esc; the disabled layer must look different there from both
    // the unlit and the lit one, or a disabled key would be indistinguishable.
    EXPECT_NE(disabled.pixel(33, 89), unlit.pixel(33, 89));
    EXPECT_NE(disabled.pixel(33, 89), lit.pixel(33, 89));
    // These lower bounds keep every key rectangle, which reaches up to this width and height,
    // inside the picture.
    EXPECT_GE(unlit.width(), 565);
    EXPECT_GE(unlit.height(), 229);
    // The keyboard picture fits the window beside the panel and above the footer.
    EXPECT_LE(326 + unlit.width(), 1000);
    // With the picture drawn at y 138, its bottom edge must stay at or above 600; for example a
    // height of 229 ends at row 367.
    EXPECT_LE(138 + unlit.height(), 600);
    // Lit and unlit differ inside a key (Esc), not outside the keys.
    EXPECT_NE(unlit.pixel(33, 89), lit.pixel(33, 89));
    // Point (5, 5) is outside every key, so a lit picture that also recolours the frame around the
    // keys fails here.
    EXPECT_EQ(unlit.pixel(5, 5), lit.pixel(5, 5));
}

TEST(SkinFiles, LightingBodyHoldsItsLowestCaptions) {
    // The body lies at y 130 and the next section starts at 310; the speed slider's end captions
    // are its lowest lines, 13 pixels high at y 295, and the body's border must run below them.
    const QImage body = skin("png/LEDEffect_open.png");
    // Worked bounds: the captions' last row is 295 + 13 - 1 = 307, so lastRow must be 308 or 309,
    // which means a body height of 179 or 180.
    const int lastRow = 130 + body.height() - 1;
    EXPECT_GT(lastRow, 295 + 13 - 1);
    EXPECT_LT(lastRow, 310);
}

// Walks every PNG under the three folders, subfolders included, and asks doubleDensityPath for
// each single-density picture's twin.
TEST(SkinFiles, EveryPictureHasItsDoubleDensityTwinAtTwiceItsSize) {
    int pictures = 0;
    for (const char* folder : {"png", "png-en", "resources"}) {
        QDirIterator it(QString::fromUtf8(TARNHOLT_PROGRAM_FOLDER "/") + QString::fromUtf8(folder),
                        {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Twins are skipped as sources, so no twin is ever asked for a twin of its own.
            if (path.endsWith(QStringLiteral("@2x.png"))) continue;
            const QImage single = loadSkinImage(path);
            const QImage twin = loadSkinImage(doubleDensityPath(path));
            // A missing twin stops the walk at once, naming the single-density picture.
            ASSERT_FALSE(twin.isNull()) << path.toStdString();
            // Multiplying a QSize by 2 doubles both sides, so a 15 x 14 picture needs a 30 x 28
            // twin.
            EXPECT_EQ(twin.size(), single.size() * 2) << path.toStdString();
            ++pictures;
        }
    }
    // The count guards against a wrong or empty folder, where the loop would check nothing and
    // pass.
    EXPECT_GT(pictures, 120);
}

}  // namespace
}  // namespace tarnholt
