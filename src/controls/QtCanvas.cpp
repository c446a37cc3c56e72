/*
 * Implements the skin Canvas on a QImage surface that a QPainter paints. beginSurface loads the
 * background, allocates or reuses an RGB32 surface and opens the painter. drawImage,
 * copyImageRect, fillRect and drawText paint only while that painter exists, and finish closes it
 * and stamps the density on the surface. Callers pass logical coordinates, which device()
 * converts, so pictures that SkinImages delivers at the same density land on whole device pixels.
 * Fonts are built once per face and height and kept in fonts_.
 */
#include "controls/QtCanvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QWidget>
#include <algorithm>

#include "controls/SkinFonts.h"

namespace tarnholt {

// The low byte is red, the next green and the third blue, so 0x0000FF gives pure red; any bits
// above the third byte are dropped.
QColor toQColor(Colour colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

QtCanvas::~QtCanvas() {
    // Ends any paint still open on surface_ explicitly.
    painter_.reset();
}

void QtCanvas::followScreenOf(const QWidget& widget) {
    setDevicePixelRatio(widget.devicePixelRatioF());
}

const QImage& QtCanvas::load(const std::filesystem::path& path) {
    // The reference belongs to the SkinImages and holds only until its next image call, so each
    // caller uses the picture before loading another.
    return images_.image(QString::fromStdString(path.string()), density_);
}

// Each edge is rounded on its own, not the size, so neighbouring rectangles share an edge: at
// density 1.5, left 1 and right 2 give device 2 and 3, width 1.
QRect QtCanvas::device(int left, int top, int right, int bottom) const {
    const int l = device(left);
    const int t = device(top);
    return QRect(l, t, device(right) - l, device(bottom) - t);
}

Size QtCanvas::beginSurface(const std::filesystem::path& background) {
    // Closes a paint left open by an earlier call before the surface may be reallocated below.
    painter_.reset();
    const QImage& picture = load(background);
    // A missing or undecodable background leaves a null surface and a zero size; with no painter,
    // every later draw call returns at once.
    if (picture.isNull()) {
        surface_ = QImage();
        logicalSize_ = {};
        return {};
    }
    // Reuse the surface's memory from paint to paint; the copy is an opaque block transfer.
    if (surface_.size() != picture.size() || surface_.format() != QImage::Format_RGB32) {
        surface_ = QImage(picture.size(), QImage::Format_RGB32);
    }
    // Device pixels while painting; the density is put on the finished surface.
    surface_.setDevicePixelRatio(1.0);
    painter_ = std::make_unique<QPainter>(&surface_);
    // Source mode copies the pixels as they are, so nothing of the previous paint blends in.
    painter_->setCompositionMode(QPainter::CompositionMode_Source);
    painter_->drawImage(QRect(QPoint(0, 0), picture.size()), picture, picture.rect());
    // The logical size is the device size divided by the density, rounded: a 300-pixel-wide
    // picture at 1.5 gives 200.
    logicalSize_ = {qRound(picture.width() / density_), qRound(picture.height() / density_)};
    return logicalSize_;
}

Size QtCanvas::imageSize(const std::filesystem::path& image) {
    const QImage& picture = load(image);
    // A missing picture gives 0 by 0.
    return {qRound(picture.width() / density_), qRound(picture.height() / density_)};
}

void QtCanvas::drawImage(const std::filesystem::path& image, int x, int y) {
    if (!painter_) return;
    const QImage& picture = load(image);
    if (picture.isNull()) return;
    painter_->setCompositionMode(QPainter::CompositionMode_Source);
    // Source and target in device pixels, so nothing is resampled.
    painter_->drawImage(QRect(QPoint(device(x), device(y)), picture.size()), picture, picture.rect());
}

void QtCanvas::copyImageRect(const std::filesystem::path& image, int sourceX, int sourceY, int width,
                             int height, int x, int y) {
    // Zero or negative extents draw nothing.
    if (!painter_ || width <= 0 || height <= 0) return;
    const QImage& picture = load(image);
    if (picture.isNull()) return;
    painter_->setCompositionMode(QPainter::CompositionMode_Source);
    // The target takes the source's device size, so the copy is 1:1 with no resampling.
    const QRect source = device(sourceX, sourceY, sourceX + width, sourceY + height);
    painter_->drawImage(QRect(QPoint(device(x), device(y)), source.size()), picture, source);
}

void QtCanvas::fillRect(int left, int top, int right, int bottom, Colour colour) {
    // Right and bottom are exclusive edges; an empty or inverted rectangle is skipped.
    if (!painter_ || right <= left || bottom <= top) return;
    painter_->setCompositionMode(QPainter::CompositionMode_Source);
    painter_->fillRect(device(left, top, right, bottom), toQColor(colour));
}

const QFont& QtCanvas::font(std::string_view face, int height) {
    const QString name = QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size()));
    // The key joins face and height, so each pair is sized once through cellHeightFont, always at
    // Light weight, and reused.
    const QString key = name + QLatin1Char('/') + QString::number(height);
    auto it = fonts_.find(key);
    if (it == fonts_.end()) it = fonts_.insert(key, cellHeightFont(name, height, QFont::Light));
    return *it;
}

void QtCanvas::drawText(std::string_view text, int x, int y, Colour colour, int height,
                        std::string_view face) {
    if (!painter_ || height <= 0) return;
    const QFont& font = this->font(face, height);
    // Unlike the image calls, text blends with SourceOver so the glyph edges mix with what is
    // already drawn.
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_->setFont(font);
    painter_->setPen(toQColor(colour));
    const QString line = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // In logical pixels: the glyphs are rasterised at the density, not scaled up afterwards.
    painter_->save();
    painter_->scale(density_, density_);
    // The box runs from x to the surface's right edge, at least 1 pixel wide, and twice the cell
    // height tall, leaving room below the cell.
    painter_->drawText(QRect(x, y, std::max(1, logicalSize_.width - x), height * 2),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, line);
    painter_->restore();
}

int QtCanvas::textWidth(std::string_view text, int height, std::string_view face) {
    if (height <= 0) return 0;
    // Measured in logical pixels, the unit of the font's pixel size and of drawText's scaled
    // coordinates.
    return QFontMetrics(font(face, height))
        .horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

const QImage& QtCanvas::finish() {
    painter_.reset();
    // With the density as its device pixel ratio, a painter draws the surface at its logical size.
    if (!surface_.isNull()) surface_.setDevicePixelRatio(density_);
    return surface_;
}

}  // namespace tarnholt
