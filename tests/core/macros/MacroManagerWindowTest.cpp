/*
 * Tests the macro manager window's layout, input handling and painting. A fixed table of zone
 * rectangles is checked against hitTestMacroZone. Hover and clicks go through MacroManagerWindow,
 * and painting goes through paintMacroManager into a recording canvas. Each window test builds a
 * WindowRig, which opens the window on a one-macro library. The manager edits a working copy until
 * OK or Cancel decides whether the library takes that copy. Zone states are read as integers,
 * where 1 marks a hovered button or a set option box.
 */
#include "macros/MacroManagerWindow.h"

#include <gtest/gtest.h>

#include <memory>

#include "MacroTestSupport.h"
#include "fakes/RecordingCanvas.h"
#include "macros/MacroManagerPainter.h"

namespace tarnholt {
namespace {

using namespace testing;

// The window is built on the base rig's manager, which exists first. The library member is
// initialised before the constructor body opens the window on it.
struct WindowRig : ManagerRig {
    MacroManagerWindow window{manager};
    // One macro named "a" with loop count 1, holding a press and a release of A, which is 4 bytes
    // of stream.
    std::unique_ptr<MacroLibrary> library = libraryOf({{"a", 1, streamsOf({{A, false}, {A, true}})}});
    WindowRig() { window.open(*library); }

    // Collects zoneState for every zone index in order, so the expected vectors below put new at
    // position 3 and OK at position 5.
    std::vector<int> states() const {
        std::vector<int> s;
        for (int z = 0; z < kMacroZoneCount; ++z)
            s.push_back(window.zoneState(z));
        return s;
    }
};

// A point inside each zone, and one on its bottom right corner (edges belong to the zone).
constexpr struct {
    // right and bottom are the inclusive bottom-right corner, so one pixel past right must already
    // miss the zone.
    int zone, x, y, right, bottom;
} kZonePoints[] = {
    {kMacroZoneRecord, 300, 110, 379, 124}, {kMacroZoneRecordDelays, 370, 170, 382, 182},
    {kMacroZoneLoop, 300, 320, 310, 329},   {kMacroZoneNew, 40, 380, 77, 392},
    {kMacroZoneDelete, 100, 380, 137, 392}, {kMacroZoneOk, 300, 410, 337, 424},
    {kMacroZoneCancel, 360, 410, 397, 424},
};

TEST(MacroManagerZones, HitTestIncludesEdgesAndMissesGaps) {
    for (const auto& p : kZonePoints) {
        EXPECT_EQ(hitTestMacroZone(p.x, p.y), p.zone);
        EXPECT_EQ(hitTestMacroZone(p.right, p.bottom), p.zone);
        EXPECT_EQ(hitTestMacroZone(p.right + 1, p.bottom), std::nullopt) << p.zone;
    }
    // x 78 is one past the new button's right edge of 77.
    EXPECT_EQ(hitTestMacroZone(78, 380), std::nullopt);  // between new and delete
    // The title area hits no zone, and the hover test below shows that dragsFrom accepts such a
    // point.
    EXPECT_EQ(hitTestMacroZone(10, 10), std::nullopt);   // the title: dragging
}

TEST(MacroManagerWindow, HoverLightsOneButtonAndOptionBoxesShowTheirOption) {
    WindowRig rig;
    // mouseMove returns true only when the lit button changes, which tells the caller to repaint.
    EXPECT_TRUE(rig.window.mouseMove(40, 380));  // new
    EXPECT_EQ(rig.states(), (std::vector<int>{0, 0, 0, 1, 0, 0, 0}));
    EXPECT_FALSE(rig.window.mouseMove(41, 381));  // same zone: no repaint
    EXPECT_TRUE(rig.window.mouseMove(300, 410));  // ok
    EXPECT_EQ(rig.states(), (std::vector<int>{0, 0, 0, 0, 0, 1, 0}));
    // Moving onto an option box leaves OK lit and asks for no repaint, because option boxes show
    // their setting, not hover.
    EXPECT_FALSE(rig.window.mouseMove(370, 170));  // an option box changes no hover state
    EXPECT_EQ(rig.states(), (std::vector<int>{0, 0, 0, 0, 0, 1, 0}));
    EXPECT_TRUE(rig.window.mouseMove(5, 5));  // off every zone
    EXPECT_EQ(rig.states(), (std::vector<int>{0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(rig.window.dragsFrom(5, 5));
    EXPECT_FALSE(rig.window.dragsFrom(300, 410));

    // Clicks act on button release: these toggle record delays and loop, and the boxes then report
    // 1 with the manager flags matching.
    rig.window.leftButtonUp(370, 170);
    rig.window.leftButtonUp(300, 320);
    EXPECT_EQ(rig.window.zoneState(kMacroZoneRecordDelays), 1);
    EXPECT_EQ(rig.window.zoneState(kMacroZoneLoop), 1);
    EXPECT_TRUE(rig.manager.recordDelays());
    EXPECT_TRUE(rig.manager.loopEnabled());
}

TEST(MacroManagerWindow, ZonesActOnTheManager) {
    WindowRig rig;
    // Record keeps the window open, starts recording and installs the hook. A second click stops
    // recording and removes the hook.
    EXPECT_EQ(rig.window.leftButtonUp(300, 110), MacroWindowOutcome::Stay);  // record
    EXPECT_TRUE(rig.manager.recording());
    EXPECT_TRUE(rig.hook.installed);
    rig.window.leftButtonUp(300, 110);
    EXPECT_FALSE(rig.manager.recording());
    EXPECT_FALSE(rig.hook.installed);

    rig.window.leftButtonUp(40, 380);  // new
    EXPECT_EQ(rig.manager.macroNames().size(), 2u);
    // Delete asks a question, and the rig's fake prompter confirms it, so the count drops back to
    // one.
    rig.window.leftButtonUp(100, 380);  // delete, confirmed by the fake
    EXPECT_EQ(rig.manager.macroNames().size(), 1u);
    EXPECT_EQ(rig.window.leftButtonUp(5, 5), MacroWindowOutcome::Stay);
}

TEST(MacroManagerWindow, CancelLeavesTheLibraryAndOkTakesTheWorkingCopy) {
    // A fresh rig per pass, so the cancel pass and the OK pass start from the same library.
    for (const bool ok : {false, true}) {
        WindowRig rig;
        // Snapshot of the library before any edit, to prove that Cancel leaves it untouched.
        const auto original = std::make_unique<MacroLibrary>(*rig.library);
        rig.window.leftButtonUp(40, 380);   // new
        rig.window.leftButtonUp(300, 110);  // record into it
        // The key lands only in the working copy's new macro until OK.
        rig.press(B);
        if (!ok) {
            EXPECT_EQ(rig.window.leftButtonUp(360, 410), MacroWindowOutcome::Cancelled);
            EXPECT_EQ(*rig.library, *original);
        } else {
            EXPECT_EQ(rig.window.leftButtonUp(300, 410), MacroWindowOutcome::Accepted);
            // OK copies the whole working library into the library passed to open, including the
            // new macro, so there are two named macros.
            EXPECT_EQ(*rig.library, rig.manager.workingLibrary());
            EXPECT_EQ(namedMacroCount(*rig.library), 2u);
            EXPECT_FALSE(rig.hook.installed);  // OK ends recording
        }
    }
}

TEST(MacroManagerPaint, DrawsSkinHeadingsZonesAndCaptions) {
    WindowRig rig;
    RecordingCanvas canvas;
    rig.window.mouseMove(300, 410);
    rig.window.leftButtonUp(370, 170);  // record delays on
    // "png" becomes the extension of every skin image name drawn.
    paintMacroManager(canvas, "png", rig.window);
    // Expected order: skin, headings, zone images, button captions, the byte-usage line, then the
    // record caption. The tick image shows record delays on, plain Pane shows loop off, and 4/190
    // is the one macro's two 2-byte events.
    const std::vector<std::string> expected = {
        "surface MacroManagement.png",         "text 宏管理器 16,9 #ffffff 18",
        "text 选择宏 31,60 #ffffff 17",        "text 按键系列 171,60 #ffffff 17",
        "text 录制选项 311,60 #ffffff 17",     "image Record-normal.png 290,100",
        "image PaneMakingTick.png 368,168",    "image Pane.png 296,315",
        "image button-new-normal.png 20,368",  "image button-new-normal.png 80,368",
        "image button-new-over.png 280,400",  // the pointer is over OK
        "image button-new-normal.png 340,400", "text 记录按键 290,168 #ffffff 15",
        "text 动作间的延迟 290,184 #ffffff 15",    "text 循环次数 295,300 #ffffff 15",
        "text 新建 40,372 #ffffff 15",         "text 删除 100,372 #ffffff 15",
        "text 确定 300,404 #ffffff 15",        "text 取消 360,404 #ffffff 15",
        "text 已用 4/190 字节 150,360 #ffffff 15", "text 开始录制 315,103 #ffffff 15",
    };
    EXPECT_EQ(canvas.calls, expected);
    // Every text call uses the Arial face.
    for (const auto& face : canvas.faces)
        EXPECT_EQ(face, "Arial");

    // Recording, with the pointer on the record button.
    rig.window.mouseMove(300, 110);
    // Clicking record while the pointer is on it switches to the over image, and the record
    // caption is still the last call.
    rig.window.leftButtonUp(300, 110);
    paintMacroManager(canvas, "png", rig.window);
    EXPECT_GE(canvas.indexOf("image Record-over.png 290,100"), 0);
    EXPECT_EQ(canvas.calls.back(), "text 停止录制 315,103 #ffffff 15");
}

}  // namespace
}  // namespace tarnholt
