#include "mainwindow/SkinSlider.h"

#include <gtest/gtest.h>

#include "fakes/FakeSkinSliders.h"
#include "fakes/RecordingCanvas.h"

namespace tarnholt {
namespace {

TEST(SliderPositionForClick, RoundsTheExactQuotientHalfUp) {
    struct Case {
        int offset, range, width, position;
    } const cases[] = {
        {0, 3, 200, 0},   {33, 3, 200, 0},                      // 0.495
        {34, 3, 200, 1},                                        // 0.51
        {100, 1, 200, 1},                                       // exactly half: up
        {99, 1, 200, 0},  {200, 9, 200, 9}, {250, 9, 200, 11},  // beyond the end: caller clamps
        {-5, 9, 200, 0},  {10, 5, 0, 0},                        // no channel
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sliderPositionForClick(c.offset, c.range, c.width), c.position)
            << c.offset << " of " << c.width << " over " << c.range;
    }
}

TEST(ApplySlider, StoresTheValueAndDrawsTrackAndThumb) {
    testing::RecordingCanvas canvas;
    testing::FakeSkinSliders sliders;
    SettingsImage image;
    const SkinFolders folders{"skin", "res"};
    sliders.sliders[kBrightnessSlider].placement = {20, 64, 0, 28, 230, 220, 17};
    applySlider(kBrightnessSlider, canvas, folders, image, sliders);
    EXPECT_EQ(image.lightBrightness(), 20);
    EXPECT_EQ(canvas.calls, (std::vector<std::string>{"copy 140.png 0,0 64x17 -> 28,230",
                                                      "copy 139.png 64,0 156x17 -> 92,230",
                                                      "copy Thumb.png 0,0 15x14 -> 92,231"}));
}

TEST(ApplySlider, ReportRateAtZeroDrawsItsThumbTwoPixelsRight) {
    testing::RecordingCanvas canvas;
    testing::FakeSkinSliders sliders;
    SettingsImage image;
    image.reportRate() = 3;
    const SkinFolders folders{"skin", "res"};
    sliders.sliders[kReportRateSlider].placement = {0, 0, 0, 28, 299, 220, 17};
    applySlider(kReportRateSlider, canvas, folders, image, sliders);
    EXPECT_EQ(image.reportRate(), 0);
    EXPECT_EQ(canvas.calls.back(), "copy Thumb.png 0,0 15x14 -> 30,300");
    // The speed slider at zero keeps its place.
    sliders.sliders[kSpeedSlider].placement = {0, 0, 0, 28, 278, 220, 17};
    applySlider(kSpeedSlider, canvas, folders, image, sliders);
    EXPECT_EQ(canvas.calls.back(), "copy Thumb.png 0,0 15x14 -> 28,279");
}

}  // namespace
}  // namespace tarnholt
