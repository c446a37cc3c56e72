#pragma once
// The three value sliders of the panel take input as ordinary sliders but never paint
// themselves: the main window stores their position and draws their track and thumb.

#include "common/Canvas.h"
#include "mainwindow/SkinFolders.h"
#include "settings/SettingDescriptors.h"
#include "settings/SettingsImage.h"

namespace tarnholt {

enum SliderId : int { kSpeedSlider = 1007, kReportRateSlider = 1010, kBrightnessSlider = 1017 };

// The setting a slider changes; its range is the slider's.
const SettingDescriptor& sliderSetting(int id);

inline constexpr int kSliderTrackWidth = 220;
inline constexpr int kSliderTrackHeight = 17;

// Where a slider is and where its thumb goes, in main-window client pixels.
struct SliderPlacement {
    int position = 0;
    int thumbX = 0;  // the thumb picture's left edge, in slider pixels
    int thumbY = 0;
    int left = 0;  // the slider window's rectangle
    int top = 0;
    int width = 0;
    int height = 0;
};

// The sliders as the main window's logic sees them; the Qt window implements it.
class SkinSliders {
  public:
    virtual ~SkinSliders() = default;
    virtual SliderPlacement placement(int id) = 0;
    virtual void setPosition(int id, int position) = 0;  // clamped to the slider's range
    virtual void setVisible(int id, bool visible) = 0;
    // Moves the slider's window to (x, y) and gives it its skin size again.
    virtual void move(int id, int x, int y) = 0;
};

// Stores the slider's position in its field of the image and draws the slider: the filled track
// left of the thumb, the empty track right of it, and "Thumb.png" where the placement puts it.
void applySlider(int id, Canvas& canvas, const SkinFolders& folders, SettingsImage& image,
                 SkinSliders& sliders);

// Click-to-position: the slider position for a click `offset` pixels right of the channel's
// left end, on a channel `channelWidth` pixels wide spanning `range` positions; the exact
// quotient rounds half up. The caller clamps the result to the range.
int sliderPositionForClick(int offset, int range, int channelWidth);

// Sets the three slider positions from the image, after it changed from outside.
void setSlidersFromImage(const SettingsImage& image, SkinSliders& sliders);

}  // namespace tarnholt
