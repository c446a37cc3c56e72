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

}  // namespace
}  // namespace tarnholt
