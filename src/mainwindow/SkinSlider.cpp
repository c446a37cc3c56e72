#include "mainwindow/SkinSlider.h"

namespace tarnholt {

void applySlider(int id, Canvas& canvas, const SkinFolders& folders, SettingsImage& image,
                 SkinSliders& sliders) {
    const SliderPlacement p = sliders.placement(id);
    const int x = p.thumbX;
    const auto value = static_cast<std::uint8_t>(p.position);
    if (id == kSpeedSlider) {
        image.lightSpeed() = value;
    } else if (id == kBrightnessSlider) {
        image.lightBrightness() = value;
    } else {
        image.reportRate() = value;
    }
    canvas.copyImageRect(folders.bitmap(140), 0, 0, x, p.height, p.left, p.top);
    canvas.copyImageRect(folders.bitmap(139), x, 0, p.width - x, p.height, p.left + x, p.top);
    canvas.copyImageRect(folders.image("Thumb.png"), 0, 0, 15, 14, p.left + x, p.top + p.thumbY + 1);
}

int sliderPositionForClick(int offset, int range, int channelWidth) {
    if (channelWidth <= 0) return 0;
    const int scaled = offset * range;
    int position = scaled / channelWidth;
    if (2 * (scaled - position * channelWidth) >= channelWidth) ++position;
    return position;
}

void setSlidersFromImage(const SettingsImage& image, SkinSliders& sliders) {
    sliders.setPosition(kBrightnessSlider, image.lightBrightness());
    sliders.setPosition(kSpeedSlider, image.lightSpeed());
    sliders.setPosition(kReportRateSlider, image.reportRate());
}

}  // namespace tarnholt
