#include "controls/SkinImages.h"

#include <QFileInfo>
#include <QImageReader>

namespace tarnholt {

QImage loadSkinImage(const QString& path) {
    QImageReader reader(path);
    QImage decoded = reader.read();
    if (decoded.isNull()) return {};
    if (decoded.hasAlphaChannel()) {
        // Straight (not premultiplied) alpha keeps the stored colours; then read as opaque.
        decoded = decoded.convertToFormat(QImage::Format_ARGB32);
        decoded.reinterpretAsFormat(QImage::Format_RGB32);
        return decoded;
    }
    return decoded.convertToFormat(QImage::Format_RGB32);
}

const QImage& UncachedSkinImages::image(const QString& path) {
    last_ = loadSkinImage(path);
    return last_;
}

const QImage& CachedSkinImages::image(const QString& path) {
    const QFileInfo info(path);
    const qint64 size = info.exists() ? info.size() : -1;
    const QDateTime modified = info.exists() ? info.lastModified() : QDateTime();
    auto it = entries_.find(path);
    if (it == entries_.end() || it->size != size || it->modified != modified) {
        it = entries_.insert(path, Entry{size, modified, size >= 0 ? loadSkinImage(path) : QImage()});
    }
    return it->image;
}

}  // namespace tarnholt
