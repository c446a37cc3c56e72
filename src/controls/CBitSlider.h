#pragma once
// A slider that takes input like any slider but never paints itself. It works out where its
// thumb goes and tells the main window (message 0x779) whenever it may have moved; the window
// stores the value and draws track and thumb (applySlider).

#include <QImage>
#include <QSlider>
#include <QWidget>

#include "mainwindow/SkinFolders.h"
#include "mainwindow/SkinSlider.h"

namespace tarnholt {

// The thumb's size reference: a hidden child the size of the thumb bitmap.
class CBitWnd : public QWidget {
    Q_OBJECT
  public:
    explicit CBitWnd(QWidget* parent);
    void loadStrip(const QImage& strip, int frameWidth, int frameHeight);
    const QImage& strip() const { return strip_; }

  private:
    QImage strip_;
};

class CBitSlider : public QSlider {
    Q_OBJECT
  public:
    // The channel the thumb's middle travels along, in slider pixels: a click maps to a value
    // along it, and the thumb picture (15 pixels) is drawn centred on the value's point, so a
    // press on the thumb keeps the value and the thumb stays inside the 220-pixel track.
    static constexpr int kChannelLeft = 7;
    static constexpr int kChannelRight = 212;

    CBitSlider(QWidget* parent, int controlId, QObject* notify);

    int controlId() const { return controlId_; }
    // Creates the thumb window once, loads the track bitmaps and takes their size.
    void loadSkin(const SkinFolders& folders);
    // Thumb placement: x = the thumb picture's left edge, centred on the point of the current
    // value; y = the vertical offset.
    void placeThumb();
    int thumbX() const { return thumbX_; }
    int thumbY() const { return thumbY_; }
    void setThumbOffset(int offset) { offset_ = offset; }
    // The point of the current value along the channel, in slider pixels.
    int valuePoint() const;
    const QImage& leftTrack() const { return left_; }
    const QImage& rightTrack() const { return right_; }
    CBitWnd* thumbWindow() const { return thumbWindow_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    void placeThumbAndNotify();
    void positionFromClick(int x);

    int controlId_;
    QObject* notify_;
    CBitWnd* thumbWindow_ = nullptr;
    QImage left_;   // bitmap 140, drawn left of the thumb
    QImage right_;  // bitmap 139, drawn right of it
    int thumbX_ = 0;
    int thumbY_ = 0;
    int offset_ = 0;
    bool dragging_ = false;
};

}  // namespace tarnholt
