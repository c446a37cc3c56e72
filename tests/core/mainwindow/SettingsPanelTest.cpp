/*
 * Tests the settings panel's layout and painting. layoutSettingsPanel turns the folded state of
 * the sections into the tops of the panel's parts. paintSettingsPanel draws the panel onto a
 * recording canvas, shows, hides and moves the fake sliders, and writes the slider positions back
 * into the settings image. Each test sets image fields and the folded or open state, paints, and
 * compares the recorded calls and the slider log.
 */
#include "mainwindow/SettingsPanel.h"

#include <gtest/gtest.h>

#include "fakes/FakeSkinSliders.h"
#include "fakes/RecordingCanvas.h"

namespace tarnholt {
namespace {

// Takes whether each section is expanded and stores the inverse as that section's collapsed flag.
MainWindowState withSections(bool lighting, bool game, bool response, bool report) {
    MainWindowState state;
    state.lightingCollapsed = !lighting;
    state.gameCollapsed = !game;
    state.responseCollapsed = !response;
    state.reportCollapsed = !report;
    return state;
}

TEST(LayoutSettingsPanel, SectionTopsFollowTheFoldedSections) {
    // Start from all folded, {140,188,236,276,63}. Expanding lighting adds 170 to every value, and
    // expanding game adds 32 to all but the first two. Expanding response adds 40 to the fourth
    // only. With all expanded, 236+170+32 gives 438 and 276+170+32+40 gives 518.
    struct Case {
        bool lighting, game, response;
        PanelLayout layout;
    } const cases[] = {
        {false, false, false, {140, 188, 236, 276, 63}}, {true, true, true, {310, 358, 438, 518, 265}},
        {true, false, false, {310, 358, 406, 446, 233}}, {false, true, false, {140, 188, 268, 308, 95}},
        {false, false, true, {140, 188, 236, 316, 63}},
    };
    for (const auto& c : cases) {
        const PanelLayout layout = layoutSettingsPanel(withSections(c.lighting, c.game, c.response, true));
        EXPECT_EQ(layout, c.layout) << c.lighting << c.game << c.response;
        // The response list ends just above the response bar.
        EXPECT_EQ(layout.T + 199, layout.R + 26);
    }
}

class PanelPaint : public ::testing::Test {
  protected:
    // The call log is cleared before each paint so calls are checked per paint. Slider moves are
    // not cleared and build up across paints.
    void paint() {
        canvas.calls.clear();
        paintSettingsPanel(canvas, folders, state, image, sliders);
    }
    testing::RecordingCanvas canvas;
    testing::FakeSkinSliders sliders;
    SettingsImage image;
    // Every section starts expanded.
    MainWindowState state = withSections(true, true, true, true);
    SkinFolders folders{"png", "resources"};
};

TEST_F(PanelPaint, AllExpandedDrawsEverySectionInOrderAtItsPlace) {
    // Effect 3 is drawn as 波浪 and brings the direction row. Direction 2 draws the R arrow enabled
    // over the four disabled arrows.
    image.lightEffect() = 3;
    image.lightDirection() = 2;
    image.gameMode() = 1;
    image.winLock() = 0;
    image.keyResponse() = 10;
    paint();
    const std::vector<std::string> images = canvas.starting("image ");
    EXPECT_EQ(images,
              (std::vector<std::string>{
                  "image itemBK.png 19,110", "image LEDEffect_open.png 19,130", "image 灯光选项条.png 28,158",
                  "image Direction-T-Disable.png 29,197", "image Direction-B-Disable.png 79,197",
                  "image Direction-R-Disable.png 129,197", "image Direction-L-Disable.png 179,197",
                  "image Direction-R-Enable.png 129,197", "image MacroManagementBK.png 19,310",
                  "image 宏管理器按钮-3.png 28,320", "image gamemode_open.png 19,358",
                  "image Enable.png 27,391", "image Disable.png 78,391", "image Disable.png 144,391",
                  "image Enable.png 198,391", "image responsetime_open.png 19,438",
                  "image 灯光选项条.png 28,466", "image reportrate_Open.png 19,518"}));
    EXPECT_GE(canvas.indexOf("text 20 ms 100,466 #ffffff 15"), 0);
    EXPECT_GE(canvas.indexOf("text 波浪 28,158 #ffffff 14"), 0);
    EXPECT_GE(canvas.indexOf("text 游戏模式      Win Lock模式 28,361 #ffffff 15"), 0);
    // Only one slider move is logged, the report-rate slider's, to 28,541 with every section
    // expanded.
    EXPECT_EQ(sliders.moves, (std::vector<std::string>{"1010 28,541"}));
    // The effect name comes after the bar it sits on.
    EXPECT_LT(canvas.indexOf("image 灯光选项条.png 28,158"), canvas.indexOf("text 波浪 28,158 #ffffff 14"));
}

TEST_F(PanelPaint, AllCollapsedDrawsHeadersOnly) {
    // With every section folded only the headers draw, all three sliders are hidden, and none is
    // moved.
    state = withSections(false, false, false, false);
    paint();
    EXPECT_EQ(canvas.starting("image "),
              (std::vector<std::string>{"image itemBK.png 19,110", "image MacroManagementBK.png 19,140",
                                        "image 宏管理器按钮-3.png 28,150", "image gamemode_Close.png 19,188",
                                        "image responsetime_close.png 19,236",
                                        "image reportrate_Close.png 19,276"}));
    EXPECT_FALSE(sliders.visible(kSpeedSlider));
    EXPECT_FALSE(sliders.visible(kBrightnessSlider));
    EXPECT_FALSE(sliders.visible(kReportRateSlider));
    EXPECT_TRUE(sliders.moves.empty());
}

TEST_F(PanelPaint, SliderVisibilityFollowsTheEffect) {
    // The speed slider and its 频率 label hide for effects 1 and 50 and show for the other values
    // tried. Values 0, 7 and 49 show it yet draw no effect name.
    struct Case {
        std::uint8_t effect;
        bool speed;
        const char* name;  // nullptr: no name drawn
    } const cases[] = {{1, false, "全亮"}, {3, true, "波浪"},   {0, true, nullptr},  {6, true, "涟漪"},
                       {7, true, nullptr}, {49, true, nullptr}, {50, false, nullptr}};
    for (const auto& c : cases) {
        image.lightEffect() = c.effect;
        paint();
        EXPECT_EQ(sliders.visible(kSpeedSlider), c.speed) << int(c.effect);
        EXPECT_EQ(canvas.indexOf("text 频率 28,265 #ffffff 13") >= 0, c.speed) << int(c.effect);
        EXPECT_TRUE(sliders.visible(kBrightnessSlider)) << int(c.effect);
        EXPECT_TRUE(sliders.visible(kReportRateSlider)) << int(c.effect);
        int drawnNames = 0;
        // Counts how many effect names from kEffectSetting land on the bar. An effect without a
        // name must draw none, and a named one exactly its own.
        for (const auto& choice : kEffectSetting.choices) {
            const char* name = text(choice.label);
            drawnNames += canvas.indexOf(std::string("text ") + name + " 28,158 #ffffff 14") >= 0;
        }
        EXPECT_EQ(drawnNames, c.name ? 1 : 0) << int(c.effect);
        if (c.name) {
            EXPECT_GE(canvas.indexOf(std::string("text ") + c.name + " 28,158 #ffffff 14"), 0);
        }
        // Only effect 3 draws the 方向 heading.
        EXPECT_EQ(canvas.indexOf("text 方向 29,177 #ffffff 15") >= 0, c.effect == 3) << int(c.effect);
    }
}

TEST_F(PanelPaint, SlidersWriteTheirValuesOnEveryPaint) {
    image.lightEffect() = 2;
    // Each paint copies the three slider positions into the image fields, whatever the image held
    // before.
    sliders.setPosition(kSpeedSlider, 7);
    sliders.setPosition(kBrightnessSlider, 33);
    sliders.setPosition(kReportRateSlider, 2);
    paint();
    EXPECT_EQ(image.lightSpeed(), 7);
    EXPECT_EQ(image.lightBrightness(), 33);
    EXPECT_EQ(image.reportRate(), 2);
}

TEST_F(PanelPaint, OpenListsHideTheLightingSlidersAndHighlightTheHoverLine) {
    image.lightEffect() = 2;
    state.effectListOpen = true;
    state.effectHover = 1;
    paint();
    EXPECT_FALSE(sliders.visible(kSpeedSlider));
    EXPECT_FALSE(sliders.visible(kBrightnessSlider));
    EXPECT_EQ(canvas.starting("fill "),
              (std::vector<std::string>{"fill 28,173 248,193 #3b3b3b", "fill 28,193 248,213 #000050",
                                        "fill 28,213 248,233 #3b3b3b", "fill 28,233 248,253 #3b3b3b",
                                        "fill 28,253 248,273 #3b3b3b", "fill 28,273 248,293 #3b3b3b"}));
    EXPECT_EQ(canvas.calls.back(), "text 涟漪 28,273 #ffffff 15");

    state.effectListOpen = false;
    state.responseListOpen = true;
    // kNoLine hovers no line. The response list fills ten lines, the first in the plain colour,
    // and hides the brightness slider too.
    state.responseHover = kNoLine;
    paint();
    const auto fills = canvas.starting("fill ");
    ASSERT_EQ(fills.size(), 10u);
    EXPECT_EQ(fills.front(), "fill 27,265 247,285 #3b3b3b");
    EXPECT_EQ(canvas.calls.back(), "text 20ms 97,445 #ffffff 16");
    EXPECT_FALSE(sliders.visible(kBrightnessSlider));
}

// A move is logged only when the slider's place changes. Two identical paints log one move, and
// folding game moves it up 32, to 509. Folding then unfolding report rate brings it back to 509,
// which logs nothing.
TEST_F(PanelPaint, ReportRateSliderMovesOnlyWhenItsSectionMoves) {
    paint();
    paint();
    state.gameCollapsed = true;
    paint();
    state.reportCollapsed = true;
    paint();
    state.reportCollapsed = false;
    paint();
    EXPECT_EQ(sliders.moves, (std::vector<std::string>{"1010 28,541", "1010 28,509"}));
}

TEST_F(PanelPaint, ResponseTimeShowsTwiceTheStoredValue) {
    // The stored value is shown doubled: 10 reads as 20 ms, 1 as 2 ms, 0 as 0 ms.
    for (const auto& [value, text] : {std::pair{10, "20 ms"}, std::pair{0, "0 ms"}, std::pair{1, "2 ms"}}) {
        image.keyResponse() = static_cast<std::uint8_t>(value);
        paint();
        EXPECT_GE(canvas.indexOf(std::string("text ") + text + " 100,466 #ffffff 15"), 0) << value;
    }
}

}  // namespace
}  // namespace tarnholt
