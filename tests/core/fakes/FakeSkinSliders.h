/*
 * Keeps the state of three sliders in a map keyed by slider id. Window logic can place, show and
 * set them in tests, and the test reads the result back through visible, position and the moves
 * log.
 */
#pragma once
// The three panel sliders without a window: position, placement and visibility, with every
// move recorded.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "mainwindow/SkinSlider.h"

namespace tarnholt::testing {

class FakeSkinSliders : public SkinSliders {
  public:
    struct Slider {
        int maximum = 0;
        SliderPlacement placement;
        bool visible = false;
    };
    // Each slider starts hidden, with its maximum taken from its setting; any id not in this map
    // makes at() throw std::out_of_range.
    std::map<int, Slider> sliders = {
        {kSpeedSlider, {kSpeedSetting.max, {0, 0, 0, 28, 278, 220, 17}, false}},
        {kBrightnessSlider, {kBrightnessSetting.max, {1, 0, 0, 28, 230, 220, 17}, false}},
        {kReportRateSlider, {kReportRateSetting.max, {1, 0, 0, 28, 530, 220, 17}, false}},
    };
    std::vector<std::string> moves;

    SliderPlacement placement(int id) override { return sliders.at(id).placement; }
    void setPosition(int id, int position) override {
        Slider& s = sliders.at(id);
        // Clamped to 0..maximum: with a maximum of 4, a position of 9 is kept as 4 and -1 as 0.
        s.placement.position = std::clamp(position, 0, s.maximum);
    }
    void setVisible(int id, bool visible) override { sliders.at(id).visible = visible; }
    void move(int id, int x, int y) override {
        sliders.at(id).placement.left = x;
        sliders.at(id).placement.top = y;
        // Logged as "id x,y", so moving slider 2 to 28,230 adds "2 28,230"; setPosition and
        // setVisible leave no log entry.
        moves.push_back(std::to_string(id) + " " + std::to_string(x) + "," + std::to_string(y));
    }
    bool visible(int id) const { return sliders.at(id).visible; }
    int position(int id) const { return sliders.at(id).placement.position; }
};

}  // namespace tarnholt::testing
