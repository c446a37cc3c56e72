// The captions baked into the skin pictures: each fits the box its picture leaves it in both
// languages (the Chinese at its own size, as it was always drawn), and the two languages' sets of
// pictures differ exactly in the pictures that carry a caption.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QImage>
#include <QSet>
#include <QString>

#include "controls/SkinImages.h"
#include "mainwindow/SkinFolders.h"
#include "skins/SkinCaptions.h"

namespace tarnholt::skins {
namespace {

QString skinFolder(Language language) {
    return QString::fromUtf8(TARNHOLT_PROGRAM_FOLDER "/") + QString::fromUtf8(skinFolderName(language));
}

TEST(SkinCaptions, EveryCaptionFitsItsBoxInBothLanguages) {
    for (const BakedCaption* caption : kBakedCaptions) {
        const char* chinese = caption->text.in(Language::Chinese);
        const char* english = caption->text.in(Language::English);
        EXPECT_TRUE(fitsAt(*caption, chinese, caption->pixels))
            << "\"" << chinese << "\" overflows its box at its own " << caption->pixels << " px";
        EXPECT_NE(fittedPixels(*caption, Language::English), 0)
            << "\"" << english << "\" overflows its box of " << caption->box.width() << " x "
            << caption->box.height() << " px even at " << caption->floorPixels << " px";
        // Shrinking stays legible, and the box is the picture's room, not more.
        EXPECT_GE(caption->floorPixels, 9) << english;
        EXPECT_LE(caption->floorPixels, caption->pixels) << english;
        for (const char* picture : caption->pictures) {
            const QImage image = loadSkinImage(skinFolder(Language::English) + "/" + QString::fromUtf8(picture));
            ASSERT_FALSE(image.isNull()) << picture;
            EXPECT_TRUE(QRectF(image.rect()).contains(caption->box))
                << "the box of \"" << english << "\" reaches outside " << picture;
        }
    }
}

// The width `text` takes in the caption font at `pixels`.
qreal advance(const char* text, int pixels) {
    BakedCaption probe{{"x.png"}, {"x", "x"}, {}, kCentre, pixels, pixels};
    return QFontMetricsF(captionFont(probe, pixels)).horizontalAdvance(QString::fromUtf8(text));
}

TEST(SkinCaptions, ACaptionShrinksToFitAndFailsBelowItsFloor) {
    enum Fit { Own, Smaller, None };
    // The box of the shrinking case takes the English at 9 px, not at 11.
    const qreal shrunk = advance("Browse all", 9) + 0.5;
    ASSERT_GT(advance("Browse all", 11), shrunk);
    struct Case {
        BakedCaption caption;
        Fit chinese, english;
    } const cases[] = {
        {{{"x.png"}, {"浏览", "Go"}, {0, 0, 40, 18}, kCentre, 11, 9}, Own, Own},
        {{{"x.png"}, {"浏", "Browse all"}, {0, 0, shrunk, 18}, kCentre, 11, 7}, Own, Smaller},
        // Neither language may overflow: too long even at the floor, or too tall for the box.
        {{{"x.png"}, {"浏览", "Browse every folder"}, {0, 0, 40, 18}, kCentre, 11, 9}, Own, None},
        {{{"x.png"}, {"保存、载入最多六套完整的键盘设置", "Save"}, {0, 0, 60, 18}, kCentre, 11, 9}, None, Own},
        {{{"x.png"}, {"浏览", "Go"}, {0, 0, 40, 8}, kCentre, 11, 9}, None, None},
    };
    for (const Case& c : cases) {
        for (Language language : {Language::Chinese, Language::English}) {
            const char* text = c.caption.text.in(language);
            const int pixels = fittedPixels(c.caption, language);
            switch (language == Language::Chinese ? c.chinese : c.english) {
                case Own:
                    EXPECT_EQ(pixels, c.caption.pixels) << text;
                    break;
                case Smaller:
                    // The largest size that fits, not the floor.
                    EXPECT_GE(pixels, 9) << text;
                    EXPECT_LT(pixels, c.caption.pixels) << text;
                    EXPECT_TRUE(fitsAt(c.caption, text, pixels)) << text;
                    EXPECT_FALSE(fitsAt(c.caption, text, pixels + 1)) << text;
                    break;
                case None:
                    EXPECT_EQ(pixels, 0) << text;
                    break;
            }
        }
    }
}

// A picture name without its density: "main@2x.png" is "main.png".
QString singleDensityName(QString relative) {
    return relative.replace(QStringLiteral("@2x.png"), QStringLiteral(".png"));
}

TEST(SkinCaptions, TheLanguagesPicturesDifferExactlyWhereACaptionIs) {
    QSet<QString> captioned;
    for (const BakedCaption* caption : kBakedCaptions) {
        for (const char* picture : caption->pictures) captioned.insert(QString::fromUtf8(picture));
    }
    const QString chinese = skinFolder(Language::Chinese);
    const QString english = skinFolder(Language::English);
    QSet<QString> differing;
    int pictures = 0;
    QDirIterator it(chinese, {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = it.next().mid(chinese.size() + 1);
        const QImage ours = QImage(chinese + "/" + relative);
        const QImage theirs = QImage(english + "/" + relative);
        ASSERT_FALSE(theirs.isNull()) << "no English twin of " << relative.toStdString();
        ASSERT_EQ(ours.size(), theirs.size()) << relative.toStdString();
        if (ours != theirs) differing.insert(singleDensityName(relative));
        ++pictures;
    }
    EXPECT_GT(pictures, 100);
    // A picture that differs without a listed caption carries text no fit check measures.
    EXPECT_EQ(differing, captioned);
}

}  // namespace
}  // namespace tarnholt::skins
