#pragma once
// Where the skinned windows get their decoded pictures. A picture is held in the form the
// windows draw it: an opaque 32-bit image whose colours are the file's, alpha ignored (a
// transparent pixel shows the colour stored under it). A missing or undecodable file yields a
// null image.
//
// Pictures come at a screen density (device pixels per logical pixel). At 1 it is the file
// itself. Above 1 it is the file's "@2x" twin (Qt's convention: "main.png" and "main@2x.png"),
// scaled smoothly to the density when that is not 2, or, for a skin without twins, the file
// scaled up. The image carries the density as its device pixel ratio, so a QPainter draws it at
// its logical size.

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QString>

namespace tarnholt {

// Decodes a skin file into the drawing form above, at the given density.
QImage loadSkinImage(const QString& path, qreal density = 1.0);

// The "@2x" twin's path of a skin file: "png/main.png" gives "png/main@2x.png".
QString doubleDensityPath(const QString& path);

// A logical length at a density, in device pixels (a half rounds up, as Qt's backing store does).
int deviceLength(int logical, qreal density);

class SkinImages {
  public:
    virtual ~SkinImages() = default;
    // The picture of the file at the density; the reference stays valid until the next call.
    virtual const QImage& image(const QString& path, qreal density = 1.0) = 0;
};

// Reads and decodes the file on every call.
class UncachedSkinImages : public SkinImages {
  public:
    const QImage& image(const QString& path, qreal density = 1.0) override;

  private:
    QImage last_;
};

// Keeps decoded pictures keyed by path and density and decodes again when the file's size or
// modification time changed, so a skin replaced on disk shows at the next repaint.
class CachedSkinImages : public SkinImages {
  public:
    const QImage& image(const QString& path, qreal density = 1.0) override;
    void clear() { entries_.clear(); }

  private:
    struct Entry {
        qint64 size = -1;
        QDateTime modified;
        qint64 twinSize = -1;
        QDateTime twinModified;
        QImage image;
    };
    QHash<QString, Entry> entries_;
};

}  // namespace tarnholt
