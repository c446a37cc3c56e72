#include "mainwindow/SkinSlider.h"

namespace tarnholt {

const SettingDescriptor& sliderSetting(int id) {
    if (id == kSpeedSlider) return kSpeedSetting;
    if (id == kBrightnessSlider) return kBrightnessSetting;
    return kReportRateSetting;
}

void applySlider(int id, Canvas& canvas, const SkinFolders& folders, SettingsImage& image,
                 SkinSliders& sliders) {
    const SliderPlacement p = sliders.placement(id);
    const int x = p.thumbX;
    sliderSetting(id).set(image, static_cast<std::uint8_t>(p.position));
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
    for (const int id : {kBrightnessSlider, kSpeedSlider, kReportRateSlider})
        sliders.setPosition(id, sliderSetting(id).get(image));
}

}  // namespace tarnholt
