// The panel's three sliders: where the panel places them, and the values they report.
#include "app/CVelmoraDlg.h"

namespace tarnholt {

CBitSlider& CVelmoraDlg::slider(int id) {
    if (id == kSpeedSlider) return speed_;
    if (id == kBrightnessSlider) return brightness_;
    return reportRate_;
}

SliderPlacement CVelmoraDlg::placement(int id) {
    CBitSlider& s = slider(id);
    s.placeThumb();
    const QRect r = s.geometry();
    return {s.value(), s.thumbX(), s.thumbY(), r.left(), r.top(), r.width(), r.height()};
}

void CVelmoraDlg::setPosition(int id, int position) {
    slider(id).setValue(position);
}

void CVelmoraDlg::setVisible(int id, bool visible) {
    slider(id).setVisible(visible);
}

void CVelmoraDlg::move(int id, int x, int y) {
    CBitSlider& s = slider(id);
    s.setGeometry(x, y, 30, 10);
    s.loadSkin(folders_);
}

void CVelmoraDlg::onSliderChanged(int id) {
    const std::size_t slot = id == kSpeedSlider ? 0 : id == kBrightnessSlider ? 1 : 2;
    const int position = slider(id).value();
    if (position == cachedPositions_[slot]) return;
    cachedPositions_[slot] = position;
    // The value is stored now; track and thumb are drawn by the repaint this schedules.
    sliderSetting(id).set(settings_->image, static_cast<std::uint8_t>(position));
    update();
}

}  // namespace tarnholt
