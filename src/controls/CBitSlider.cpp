/*
 * Drives a horizontal Qt slider drawn from skin bitmaps. Every placement of the thumb posts
 * WM_SLIDER_CHANGED with the control's id to `notify_`, when that is set. Clicks and drags set the
 * value from the x position relative to the channel. Painting and mouse moves recompute thumbX_
 * and thumbY_ and notify. The wheel is swallowed. The CBitWnd thumb window is created once, on the
 * first loadSkin, and later calls reload only the track images.
 */
#include "controls/CBitSlider.h"

#include <QMouseEvent>
#include <QWheelEvent>

#include "common/UserMessages.h"
#include "controls/SkinImages.h"
#include "controls/UserMessageEvent.h"

namespace tarnholt {

CBitWnd::CBitWnd(QWidget* parent) : QWidget(parent) {
    hide();
}

void CBitWnd::loadStrip(const QImage& strip, int frameWidth, int frameHeight) {
    strip_ = strip;
    // A size of zero or less falls back to the whole strip's size, so 15 by 14 shows one frame.
    resize(frameWidth > 0 ? frameWidth : strip.width(), frameHeight > 0 ? frameHeight : strip.height());
}

CBitSlider::CBitSlider(QWidget* parent, int controlId, QObject* notify)
    : QSlider(Qt::Horizontal, parent), controlId_(controlId), notify_(notify) {
    setObjectName(QString::number(controlId));
    setTickPosition(QSlider::NoTicks);
    setSingleStep(1);
    setPageStep(1);
    setMinimum(0);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

void CBitSlider::loadSkin(const SkinFolders& folders) {
    if (thumbWindow_ == nullptr) {
        thumbWindow_ = new CBitWnd(this);
        thumbWindow_->loadStrip(loadSkinImage(QString::fromStdString(folders.bitmap(141).string())), 15, 14);
        thumbWindow_->hide();
    }
    right_ = loadSkinImage(QString::fromStdString(folders.bitmap(139).string()));
    left_ = loadSkinImage(QString::fromStdString(folders.bitmap(140).string()));
    // Without the bitmap the slider keeps the skin's fixed track size, so it stays usable.
    resize(left_.isNull() ? QSize(kSliderTrackWidth, kSliderTrackHeight) : left_.size());
}

int CBitSlider::valuePoint() const {
    const int range = maximum() - minimum();
    const int channel = kChannelRight - kChannelLeft;
    // Maps the value linearly onto the channel: the minimum gives kChannelLeft and the maximum
    // gives kChannelRight, with integer division truncating. An empty range pins the thumb at
    // kChannelLeft.
    return kChannelLeft + (range > 0 ? (value() - minimum()) * channel / range : 0);
}

void CBitSlider::placeThumb() {
    const int thumbWindowWidth = thumbWindow_ != nullptr ? thumbWindow_->width() : 15;
    // Centres the thumb on the value's point, so a 15-pixel thumb starts 7 pixels to its left.
    thumbX_ = valuePoint() - thumbWindowWidth / 2;
    thumbY_ = offset_;
}

void CBitSlider::placeThumbAndNotify() {
    placeThumb();
    // This is sent whether or not the value changed, since painting alone also reaches here.
    if (notify_ != nullptr)
        sendUserMessage(notify_, WM_SLIDER_CHANGED, static_cast<std::uintptr_t>(controlId_), 0);
    if (thumbWindow_ != nullptr) thumbWindow_->hide();
}

void CBitSlider::paintEvent(QPaintEvent*) {
    placeThumbAndNotify();
}

void CBitSlider::positionFromClick(int x) {
    // The x position is taken relative to the channel's left end before it is turned into a value.
    const int offset = x - kChannelLeft;
    setValue(minimum() + sliderPositionForClick(offset, maximum() - minimum(), kChannelRight - kChannelLeft));
}

void CBitSlider::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    dragging_ = true;
    positionFromClick(qRound(event->position().x()));
    // The window stores the value now, not at the next paint: a click on 保存 queued right
    // behind this press is handled before any paint and must save the new value.
    placeThumbAndNotify();
    update();
}

void CBitSlider::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_) positionFromClick(qRound(event->position().x()));
    // Moves without a drag still place the thumb and notify the window.
    placeThumbAndNotify();
}

void CBitSlider::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing any other button leaves a drag running.
    if (event->button() == Qt::LeftButton) dragging_ = false;
}

void CBitSlider::wheelEvent(QWheelEvent* event) {
    // Accepting the event without passing it to QSlider means the wheel neither changes the value
    // nor reaches the parent.
    event->accept();
}

}  // namespace tarnholt
