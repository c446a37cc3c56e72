#pragma once
// Where the skinned windows get their decoded pictures. A picture is held in the form the
// windows draw it: an opaque 32-bit image whose colours are the file's, alpha ignored (a
// transparent pixel shows the colour stored under it). A missing or undecodable file yields a
// null image.

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QString>

namespace tarnholt {

// Decodes a skin file into the drawing form above.
QImage loadSkinImage(const QString& path);

class SkinImages {
  public:
    virtual ~SkinImages() = default;
    // The picture of the file; the reference stays valid until the next call.
    virtual const QImage& image(const QString& path) = 0;
};

// Reads and decodes the file on every call.
class UncachedSkinImages : public SkinImages {
  public:
    const QImage& image(const QString& path) override;

  private:
    QImage last_;
};

// Keeps decoded pictures keyed by path and decodes again when the file's size or modification
// time changed, so a skin replaced on disk shows at the next repaint.
class CachedSkinImages : public SkinImages {
  public:
    const QImage& image(const QString& path) override;
    void clear() { entries_.clear(); }

  private:
    struct Entry {
        qint64 size = -1;
        QDateTime modified;
        QImage image;
    };
    QHash<QString, Entry> entries_;
};

}  // namespace tarnholt
