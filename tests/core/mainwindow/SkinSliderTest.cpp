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

// The thumb goes exactly where the placement puts it, for every slider at both ends, so it stays
// centred on the point a click maps to.
TEST(ApplySlider, DrawsEveryThumbAtItsPlacement) {
    struct Case {
        int id, position, thumbX;
        const char* thumb;
    } const cases[] = {
        {kSpeedSlider, 0, 0, "copy Thumb.png 0,0 15x14 -> 28,300"},
        {kSpeedSlider, 9, 205, "copy Thumb.png 0,0 15x14 -> 233,300"},
        {kBrightnessSlider, 0, 0, "copy Thumb.png 0,0 15x14 -> 28,300"},
        {kBrightnessSlider, 50, 205, "copy Thumb.png 0,0 15x14 -> 233,300"},
        {kReportRateSlider, 0, 0, "copy Thumb.png 0,0 15x14 -> 28,300"},
        {kReportRateSlider, 3, 205, "copy Thumb.png 0,0 15x14 -> 233,300"},
    };
    const SkinFolders folders{"skin", "res"};
    for (const auto& c : cases) {
        testing::RecordingCanvas canvas;
        testing::FakeSkinSliders sliders;
        SettingsImage image;
        sliders.sliders[c.id].placement = {c.position, c.thumbX, 0, 28, 299, 220, 17};
        applySlider(c.id, canvas, folders, image, sliders);
        EXPECT_EQ(canvas.calls.back(), c.thumb) << c.id << " at " << c.position;
    }
}

}  // namespace
}  // namespace tarnholt
