#pragma once
// The Canvas of the skinned windows on a QImage: the background picture becomes the surface,
// images are opaque copies, captions are drawn with a font made for the call.

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <memory>

#include "common/Canvas.h"
#include "controls/SkinImages.h"

namespace tarnholt {

class QtCanvas : public Canvas {
  public:
    explicit QtCanvas(SkinImages& images) : images_(images) {}
    ~QtCanvas() override;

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
    SkinImages& images_;
    QImage surface_;
    std::unique_ptr<QPainter> painter_;
    QHash<QString, QFont> fonts_;
};

// 0xBBGGRR as a Qt colour.
QColor toQColor(Colour colour);

}  // namespace tarnholt
