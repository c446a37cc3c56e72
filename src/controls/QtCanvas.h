#pragma once
// The Canvas of the skinned windows on a QImage: the background picture becomes the surface,
// images are opaque copies, captions are drawn with a font made for the call.
//
// The canvas paints at a screen density (device pixels per logical pixel): every coordinate it
// is given stays logical, pictures come at the density (SkinImages), copies land on whole
// device pixels, and captions are drawn at the density rather than scaled up. The finished
// surface carries the density as its device pixel ratio, so a window draws it 1:1.

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <memory>

#include "common/Canvas.h"
#include "controls/SkinImages.h"

class QWidget;

namespace tarnholt {

class QtCanvas : public Canvas {
  public:
    explicit QtCanvas(SkinImages& images) : images_(images) {}
    ~QtCanvas() override;

    // The density of the next paints (1 until set).
    void setDevicePixelRatio(qreal density) { density_ = density > 0 ? density : 1.0; }
    // The density of the screen the widget is on.
    void followScreenOf(const QWidget& widget);
    qreal devicePixelRatio() const { return density_; }

    Size beginSurface(const std::filesystem::path& background) override;
    Size imageSize(const std::filesystem::path& image) override;
    void drawImage(const std::filesystem::path& image, int x, int y) override;
    void copyImageRect(const std::filesystem::path& image, int sourceX, int sourceY, int width, int height,
                       int x, int y) override;
    void fillRect(int left, int top, int right, int bottom, Colour colour) override;
    void drawText(std::string_view text, int x, int y, Colour colour, int height,
                  std::string_view face) override;
    int textWidth(std::string_view text, int height, std::string_view face) override;

    // Ends the paint and returns the finished surface (null when the background was missing).
    const QImage& finish();

  private:
    const QImage& load(const std::filesystem::path& path);
    const QFont& font(std::string_view face, int height);
    // A logical rectangle's edges on the device pixel grid.
    QRect device(int left, int top, int right, int bottom) const;
    int device(int logical) const { return deviceLength(logical, density_); }
    SkinImages& images_;
    qreal density_ = 1.0;
    QImage surface_;
    Size logicalSize_;
    std::unique_ptr<QPainter> painter_;
    QHash<QString, QFont> fonts_;
};

// 0xBBGGRR as a Qt colour.
QColor toQColor(Colour colour);

}  // namespace tarnholt
