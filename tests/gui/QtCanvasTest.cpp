#include "controls/QtCanvas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>
#include <chrono>
#include <thread>

namespace tarnholt {
namespace {

class QtCanvasTest : public ::testing::Test {
  protected:
    std::filesystem::path write(const QString& name, const QImage& image) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path.toStdString();
    }
    static QImage filled(int w, int h, QRgb colour, QImage::Format format = QImage::Format_RGB32) {
        QImage image(w, h, format);
        image.fill(colour);
        return image;
    }
    QTemporaryDir dir;
};

TEST_F(QtCanvasTest, CopiesAreOpaqueAndTransparentPixelsShowTheirStoredColour) {
    const auto background = write("bg.png", filled(20, 10, qRgb(10, 20, 30)));
    // A pixel with alpha 0 that stores red: an opaque copy shows red.
    QImage clear(2, 2, QImage::Format_ARGB32);
    clear.fill(qRgba(200, 0, 0, 0));
    clear.setPixel(1, 1, qRgba(0, 0, 200, 128));
    const auto overlay = write("clear.png", clear);

    UncachedSkinImages images;
    QtCanvas canvas(images);
    EXPECT_EQ(canvas.beginSurface(background), (Size{20, 10}));
    canvas.drawImage(overlay, 3, 4);
    canvas.copyImageRect(overlay, 1, 1, 1, 1, 15, 5);
    canvas.fillRect(0, 0, 2, 1, 0x000050);  // 0xBBGGRR: red 0x50
    const QImage& out = canvas.finish();
    EXPECT_EQ(out.pixel(3, 4), qRgb(200, 0, 0));
    EXPECT_EQ(out.pixel(4, 5), qRgb(0, 0, 200));
    EXPECT_EQ(out.pixel(15, 5), qRgb(0, 0, 200));
    EXPECT_EQ(out.pixel(16, 5), qRgb(10, 20, 30));
    EXPECT_EQ(out.pixel(0, 0), qRgb(0x50, 0, 0));
    EXPECT_EQ(out.pixel(1, 0), qRgb(0x50, 0, 0));
    EXPECT_EQ(out.pixel(2, 0), qRgb(10, 20, 30));  // right edge excluded
}

TEST_F(QtCanvasTest, MissingOrBrokenFilesDrawNothingAndPaintingGoesOn) {
    const auto background = write("bg.png", filled(8, 8, qRgb(1, 2, 3)));
    QFile broken(dir.filePath("broken.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    const auto dot = write("dot.png", filled(1, 1, qRgb(9, 9, 9)));

    CachedSkinImages images;
    QtCanvas canvas(images);
    EXPECT_EQ(canvas.beginSurface(dir.filePath("none.png").toStdString()), (Size{0, 0}));
    canvas.drawImage(dot, 0, 0);  // no surface: nothing, no crash
    EXPECT_TRUE(canvas.finish().isNull());

    canvas.beginSurface(background);
    canvas.drawImage(dir.filePath("none.png").toStdString(), 0, 0);
    canvas.drawImage(dir.filePath("broken.png").toStdString(), 0, 0);
    canvas.drawImage(dot, 2, 2);
    const QImage& out = canvas.finish();
    EXPECT_EQ(out.pixel(0, 0), qRgb(1, 2, 3));
    EXPECT_EQ(out.pixel(2, 2), qRgb(9, 9, 9));
}

TEST_F(QtCanvasTest, CachedPicturesFollowAFileReplacedOnDisk) {
    const auto path = write("skin.png", filled(4, 4, qRgb(0, 255, 0)));
    CachedSkinImages images;
    const QString name = QString::fromStdString(path.string());
    EXPECT_EQ(images.image(name).pixel(0, 0), qRgb(0, 255, 0));
    const QImage* first = &images.image(name);
    EXPECT_EQ(&images.image(name), first);  // served from the cache
    // Same size, later time: replaced.
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(2));
    write("skin.png", filled(4, 4, qRgb(255, 0, 0)));
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(4));
    EXPECT_EQ(images.image(name).pixel(0, 0), qRgb(255, 0, 0));
    // Removed: nothing to draw.
    QFile::remove(name);
    EXPECT_TRUE(images.image(name).isNull());
}

TEST_F(QtCanvasTest, CaptionsUseTheCellHeightAndTheCjkFont) {
    const auto background = write("bg.png", filled(120, 40, qRgb(0, 0, 0)));
    UncachedSkinImages images;
    QtCanvas canvas(images);
    canvas.beginSurface(background);
    canvas.drawText("保存", 10, 10, 0xFFFFFF, 15, "黑体");
    const QImage& out = canvas.finish();
    int top = 40, bottom = -1, lit = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 120; ++x) {
            if (qGray(out.pixel(x, y)) > 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                ++lit;
            }
        }
    }
    EXPECT_GT(lit, 20);
    EXPECT_TRUE(QFontInfo(QFont(QStringLiteral("黑体"))).family().contains(QStringLiteral("WenQuanYi")));
    EXPECT_TRUE(QFontInfo(QFont(QStringLiteral("Arial"))).family().contains(QStringLiteral("Liberation")));
    EXPECT_GE(top, 10);
    EXPECT_LE(bottom, 10 + 15);
}

// High-density screens: the logical coordinates the windows paint at stay the same, the pictures
// come from their "@2x" twins (or the 1x file scaled up), and every copy lands on whole device
// pixels of a surface that carries the density.
TEST_F(QtCanvasTest, PaintsAtTheScreensDensityFromTheDoubleDensityTwins) {
    write("bg.png", filled(20, 10, qRgb(10, 20, 30)));
    const auto background = std::filesystem::path(dir.filePath("bg.png").toStdString());
    write("bg@2x.png", filled(40, 20, qRgb(11, 21, 31)));
    // A 4 x 2 strip, left half red, right half blue; its twin is the same at 8 x 4.
    QImage strip = filled(4, 2, qRgb(200, 0, 0));
    QImage twin = filled(8, 4, qRgb(200, 0, 0));
    for (int y = 0; y < 4; ++y)
        for (int x = 4; x < 8; ++x)
            twin.setPixel(x, y, qRgb(0, 0, 200));
    const auto picture = write("strip.png", strip);
    write("strip@2x.png", twin);
    const auto lonely = write("lonely.png", filled(2, 2, qRgb(0, 200, 0)));  // no twin

    CachedSkinImages images;
    QtCanvas canvas(images);
    canvas.setDevicePixelRatio(2.0);
    EXPECT_EQ(canvas.beginSurface(background), (Size{20, 10}));  // logical
    EXPECT_EQ(canvas.imageSize(picture), (Size{4, 2}));
    canvas.drawImage(picture, 1, 1);                  // device (2, 2) to (9, 5)
    canvas.copyImageRect(picture, 2, 0, 2, 2, 14, 6);  // its blue half to device (28, 12)
    canvas.drawImage(lonely, 17, 1);                  // scaled up: device (34, 2) to (37, 5)
    canvas.fillRect(0, 8, 1, 9, 0x000050);            // device (0, 16) to (1, 17)
    const QImage& out = canvas.finish();
    EXPECT_EQ(out.size(), QSize(40, 20));
    EXPECT_EQ(out.devicePixelRatio(), 2.0);
    EXPECT_EQ(out.pixel(0, 0), qRgb(11, 21, 31));  // the twin of the background
    EXPECT_EQ(out.pixel(2, 2), qRgb(200, 0, 0));
    EXPECT_EQ(out.pixel(9, 5), qRgb(0, 0, 200));
    EXPECT_EQ(out.pixel(10, 5), qRgb(11, 21, 31));
    EXPECT_EQ(out.pixel(28, 12), qRgb(0, 0, 200));
    EXPECT_EQ(out.pixel(31, 15), qRgb(0, 0, 200));
    EXPECT_EQ(out.pixel(32, 15), qRgb(11, 21, 31));
    EXPECT_EQ(out.pixel(37, 5), qRgb(0, 200, 0));
    EXPECT_EQ(out.pixel(1, 17), qRgb(0x50, 0, 0));
    EXPECT_EQ(out.pixel(2, 17), qRgb(11, 21, 31));

    // 1.5: scaled down from the twins, the surface rounded to whole device pixels.
    canvas.setDevicePixelRatio(1.5);
    EXPECT_EQ(canvas.beginSurface(background), (Size{20, 10}));
    canvas.drawImage(picture, 2, 2);  // device (3, 3) to (8, 5)
    const QImage& mid = canvas.finish();
    EXPECT_EQ(mid.size(), QSize(30, 15));
    EXPECT_EQ(mid.pixel(3, 3), qRgb(200, 0, 0));
    EXPECT_EQ(mid.pixel(8, 5), qRgb(0, 0, 200));
    EXPECT_EQ(mid.pixel(9, 5), qRgb(11, 21, 31));
}

// A caption at 2x is rasterised at 2x: more distinct edges than the 1x caption scaled up.
TEST_F(QtCanvasTest, CaptionsAreDrawnAtTheDensityNotScaledUp) {
    const auto background = write("bg.png", filled(60, 24, qRgb(0, 0, 0)));
    UncachedSkinImages images;
    QtCanvas canvas(images);
    auto caption = [&](qreal density) {
        canvas.setDevicePixelRatio(density);
        canvas.beginSurface(background);
        canvas.drawText("保存", 4, 4, 0xFFFFFF, 15, "黑体");
        return canvas.finish().copy();
    };
    const QImage sharp = caption(2.0);
    const QImage scaled = caption(1.0).scaled(120, 48, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    ASSERT_EQ(sharp.size(), scaled.size());
    // Sum of squared horizontal and vertical steps: a sharp caption has steeper ones.
    auto steps = [](const QImage& image) {
        double sum = 0;
        for (int y = 1; y < image.height(); ++y)
            for (int x = 1; x < image.width(); ++x) {
                const int g = qGray(image.pixel(x, y));
                const int dx = g - qGray(image.pixel(x - 1, y));
                const int dy = g - qGray(image.pixel(x, y - 1));
                sum += dx * dx + dy * dy;
            }
        return sum;
    };
    EXPECT_GT(steps(sharp), 1.3 * steps(scaled));
}

}  // namespace
}  // namespace tarnholt
