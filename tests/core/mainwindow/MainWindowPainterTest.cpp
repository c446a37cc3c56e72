/*
 * Tests paintMainWindow by painting into a recording canvas and comparing the text lines it logs.
 * These read as "image name x,y", "text words x,y colour size" and "copy picture sx,sy wxh ->
 * dx,dy". Each test sets the fixture's shared state, settings and fake sliders, then paints. It
 * then checks the order and places of the drawn items, the size taken from the main background,
 * and what painting does to the key marks.
 */
#include "mainwindow/MainWindowPainter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "fakes/FakeSkinSliders.h"
#include "keycodes/KeyLayout.h"
#include "fakes/RecordingCanvas.h"

namespace tarnholt {
namespace {

class MainWindowPaint : public ::testing::Test {
  protected:
    // Every key works, as on a keyboard fresh from the factory.
    MainWindowPaint() { std::ranges::fill(settings->image.keyEnableBits(), 0xFF); }
    // Returns the size paintMainWindow reports, which follows the canvas's size for main.png.
    Size paint() { return paintMainWindow(canvas, folders, state, *settings, sliders); }
    testing::RecordingCanvas canvas;
    testing::FakeSkinSliders sliders;
    std::unique_ptr<Settings> settings = std::make_unique<Settings>();
    MainWindowState state;
    SkinFolders folders{"png", "resources"};
};

TEST_F(MainWindowPaint, DrawsTheStepsInOrder) {
    // The canvas reports this size for main.png. Without it the window comes out 0 by 0, as the
    // next test shows.
    canvas.sizes["main.png"] = {1000, 645};
    EXPECT_EQ(paint(), (Size{1000, 645}));
    // Title buttons, logo, keyboard picture, the three bottom buttons and then their captions come
    // in this order. The 恢复 button is drawn with the cancel picture.
    const std::vector<std::string> expected = {
        "surface main.png",
        "image button-help-normal.png 936,5",
        "image button-min-normal.png 957,5",
        "image button-close-normal.png 978,5",
        "image logo.png 19,32",
        "image kb_BK.png 326,138",
        "image button-cancel-normal.png 800,605",
        "image button-cancel-normal.png 862,605",
        "image button-save-normal.png 924,605",
        "image text.png 96,610",
        "image Config.png 17,603",
        "text 恢复 810,612 #ffffff 15",
        "text 取消 872,612 #ffffff 15",
        "text 保存 934,612 #ffffff 15",
        "image itemBK.png 19,110",  // the panel follows
    };
    // Only this prefix of the calls is compared; the panel's later calls are left to the panel
    // tests.
    ASSERT_GE(canvas.calls.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(canvas.calls.begin(), canvas.calls.begin() + expected.size()),
              expected);
    // Every text drawn in the window must use the 黑体 face.
    for (const auto& face : canvas.faces)
        EXPECT_EQ(face, "黑体");
}

TEST_F(MainWindowPaint, MissingBackgroundGivesAnEmptyWindowAndPaintingGoesOn) {
    EXPECT_EQ(paint(), (Size{0, 0}));
    // A missing main.png only zeroes the returned size; the keyboard picture is still drawn.
    EXPECT_GE(canvas.indexOf("image kb_BK.png 326,138"), 0);
}

TEST_F(MainWindowPaint, HelpOverlayDrawsBetweenHelpAndMinimiseButtons) {
    state.helpShown = true;
    paint();
    const std::vector<std::string> expected = {"image button-help-normal.png 936,5",
                                               "image HelpWindow.png 830,22",
                                               "text www.tarnholt.example 850,25 #000000 15",
                                               "text 驱动更新 850,50 #000000 15",
                                               "text Ver1.0 850,75 #000000 15",
                                               "image button-min-normal.png 957,5"};
    // Calls 1 to 6, after the surface, show the overlay drawn right after the help button and
    // before the minimise button.
    EXPECT_EQ(std::vector<std::string>(canvas.calls.begin() + 1, canvas.calls.begin() + 7), expected);
    // The overlay's site text comes from kMakerSite.
    EXPECT_NE(kMakerSite.find(".example"), std::string_view::npos);
}

TEST_F(MainWindowPaint, HoverAndMarkedKeysAreCopiedFromTheLitPicture) {
    state.currentKey = 0;        // Esc {22, 78, 45, 101}
    settings->keyMarks[98] = 1;  // Space {112, 205, 262, 228}
    settings->keyMarks[96] = 1;  // Left Win: never shown, and its mark is cleared
    paint();
    // Hovered and marked keys copy their own rectangle from kb_hl.png to the same spot shifted by
    // 326,138. Esc at 22,78 (23x23) lands at 348,216. Key 96 draws nothing, though it is marked.
    EXPECT_EQ(canvas.starting("copy kb_hl.png"),
              (std::vector<std::string>{"copy kb_hl.png 22,78 23x23 -> 348,216",
                                        "copy kb_hl.png 112,205 150x23 -> 438,343"}));
    // Painting clears the mark of key 96.
    EXPECT_EQ(settings->keyMarks[96], 0);
    // Highlights go over the keyboard picture and under the bottom buttons.
    EXPECT_LT(canvas.indexOf("image kb_BK.png 326,138"),
              canvas.indexOf("copy kb_hl.png 22,78 23x23 -> 348,216"));
    EXPECT_LT(canvas.indexOf("copy kb_hl.png 112,205 150x23 -> 438,343"),
              canvas.indexOf("image button-cancel-normal.png 800,605"));
}

TEST_F(MainWindowPaint, DisabledKeysHaveTheirOwnMarkAndTheReadOutItsNotice) {
    // A marked enabled key is copied from kb_hl.png. A marked disabled key is copied from
    // kb_off.png instead, never from both.
    settings->image.setKeyEnabled(keySlot(0), true);  // Esc: reassigned
    settings->keyMarks[0] = 1;
    settings->image.setKeyEnabled(keySlot(42), false);  // Q: disabled
    settings->keyMarks[42] = 1;
    paint();
    EXPECT_NE(canvas.indexOf("copy kb_hl.png 22,78 23x23 -> 348,216"), -1);
    EXPECT_NE(canvas.indexOf("copy kb_off.png 58,133 23x23 -> 384,271"), -1);
    EXPECT_EQ(canvas.indexOf("copy kb_hl.png 58,133 23x23 -> 384,271"), -1);
    // No read-out notice is drawn until readOutPending is set.
    EXPECT_EQ(canvas.starting("text 正在读取").size(), 0u);
    state.readOutPending = true;
    canvas.calls.clear();
    paint();
    EXPECT_NE(canvas.indexOf("text 正在读取键盘设置，请稍候…… 330,560 #40c0ff 15"), -1);
}

// The English interface draws its own words where the Chinese ones stand.
TEST_F(MainWindowPaint, EnglishInterfaceDrawsEnglishCaptionsInTheSamePlaces) {
    // The English scope makes the captions come from the English texts, drawn at the same
    // coordinates as the Chinese ones.
    InterfaceLanguageScope english(Language::English);
    state.helpShown = true;
    state.readOutPending = true;
    paint();
    for (const char* call : {"text Driver update 850,50 #000000 15", "text Reset 810,612 #ffffff 15",
                             "text Cancel 872,612 #ffffff 15", "text Save 934,612 #ffffff 15",
                             "text Reading the keyboard's settings, please wait… 330,560 #40c0ff 15"})
        EXPECT_NE(canvas.indexOf(call), -1) << call;
    EXPECT_TRUE(canvas.starting("text 驱动").empty());
    EXPECT_TRUE(canvas.starting("text 保存").empty());
}

TEST_F(MainWindowPaint, MarksOfKeysOffThePictureCopyNothing) {
    // Key 17's rectangle is empty and 120 lies past the picture's keys, so neither mark copies
    // anything.
    settings->keyMarks[17] = 1;   // a media key: empty rectangle
    settings->keyMarks[120] = 1;  // beyond the picture's keys
    paint();
    EXPECT_TRUE(canvas.starting("copy kb_hl.png").empty());
}

}  // namespace
}  // namespace tarnholt
