/*
 * Decodes skin pictures into opaque RGB32 images at a screen density, preferring the @2x twin
 * above density 1, and serves them through an uncached and a caching SkinImages. loadSkinImage
 * picks the source file, decode reads it, and toDensity rescales it and stamps the density. The
 * cache decodes again when the file or its twin changes size or modification time.
 */
#include "controls/SkinImages.h"

#include <QFileInfo>
#include <QImageReader>
#include <cmath>

namespace tarnholt {

namespace {

QImage decode(const QString& path) {
    QImageReader reader(path);
    QImage decoded = reader.read();
    // Any read failure gives a null image, which callers treat as a missing picture.
    if (decoded.isNull()) return {};
    if (decoded.hasAlphaChannel()) {
        // Straight (not premultiplied) alpha keeps the stored colours; then read as opaque.
        decoded = decoded.convertToFormat(QImage::Format_ARGB32);
        // Only the format tag changes, so the alpha byte stays in memory but is ignored and each
        // pixel shows its stored colour.
        decoded.reinterpretAsFormat(QImage::Format_RGB32);
        return decoded;
    }
    return decoded.convertToFormat(QImage::Format_RGB32);
}

// The picture at `density`, from a decoded picture of `from` device pixels per logical pixel.
QImage toDensity(QImage picture, qreal from, qreal density) {
    if (picture.isNull()) return picture;
    if (!qFuzzyCompare(from, density)) {
        // Back to logical size, then to device pixels at the target: a 200-pixel twin at density
        // 1.5 gives 100 logical and 150 device pixels.
        const int width = deviceLength(qRound(picture.width() / from), density);
        const int height = deviceLength(qRound(picture.height() / from), density);
        picture = picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_RGB32);
    }
    picture.setDevicePixelRatio(density);
    return picture;
}

}  // namespace

QString doubleDensityPath(const QString& path) {
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    // With no dot after the last slash, as in "png/main", the suffix goes at the end, giving
    // "png/main@2x".
    if (dot <= slash) return path + QStringLiteral("@2x");
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

int deviceLength(int logical, qreal density) {
    // Adds a half and floors: a length of 3 at density 1.5 is 4.5, which gives 5.
    return static_cast<int>(std::floor(logical * density + 0.5));
}

QImage loadSkinImage(const QString& path, qreal density) {
    // At density 1 or below the file is decoded as it is, with no ratio set.
    if (density <= 1.0) return decode(path);
    QImage twin = decode(doubleDensityPath(path));
    if (!twin.isNull()) return toDensity(std::move(twin), 2.0, density);
    return toDensity(decode(path), 1.0, density);
}

const QImage& UncachedSkinImages::image(const QString& path, qreal density) {
    last_ = loadSkinImage(path, density);
    return last_;
}

const QImage& CachedSkinImages::image(const QString& path, qreal density) {
    const QFileInfo info(path);
    // -1 marks a missing file, so a file that appears or vanishes also counts as a change.
    const qint64 size = info.exists() ? info.size() : -1;
    const QDateTime modified = info.exists() ? info.lastModified() : QDateTime();
    qint64 twinSize = -1;
    QDateTime twinModified;
    if (density > 1.0) {
        const QFileInfo twin(doubleDensityPath(path));
        if (twin.exists()) {
            twinSize = twin.size();
            twinModified = twin.lastModified();
        }
    }
    // The density enters the key only above 1, so every density up to 1 shares the plain path's
    // entry.
    const QString key = density > 1.0 ? path + QLatin1Char('@') + QString::number(density) : path;
    auto it = entries_.find(key);
    if (it == entries_.end() || it->size != size || it->modified != modified || it->twinSize != twinSize ||
        it->twinModified != twinModified) {
        it = entries_.insert(key, Entry{size, modified, twinSize, twinModified,
                                        size >= 0 || twinSize >= 0 ? loadSkinImage(path, density) : QImage()});
    }
    return it->image;
}

}  // namespace tarnholt
