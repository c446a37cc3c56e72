// Draws the whole skin of the tool: every picture the windows load from png/, the bitmaps of the
// controls in resources/ and the desktop icon in icons/, into the folder given on the command line
// (the executable's). The pictures the windows load are drawn once per interface language: the
// Chinese set in png/, the English one in png-en/, the same files at the same sizes; only the
// captions baked into them differ (SkinCaptions.h). A caption that does not fit its box ends the
// generator with exit status 1, naming it.
// Sizes follow the fixed coordinates the windows draw and hit-test at; the look is one dark
// palette with a single red accent. Every picture is drawn twice: at its own size and, for
// high-density screens, at twice its size under the same name with "@2x" before the extension
// (Qt's convention), both from the same drawing code in logical pixels.

#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cstdio>

#include "SkinCaptions.h"
#include "controls/SkinFonts.h"
#include "controls/SkinPalette.h"
#include "mainwindow/KeyRects.h"
#include "mainwindow/SkinFolders.h"

namespace {

using tarnholt::keyRects;
using tarnholt::Language;
using namespace tarnholt::skins;

// The palette (controls/SkinPalette.h).
using namespace tarnholt::skin;

QString gRoot;
int gWritten = 0;
// The density being drawn: 1, or 2 for the "@2x" pictures.
int gScale = 1;
// The language whose set of window pictures is being drawn.
Language gLanguage = Language::Chinese;

// A window picture's path in the set being drawn: "main.png" is "png/main.png" or
// "png-en/main.png".
QString skin(const QString& name) {
    return QString::fromUtf8(tarnholt::skinFolderName(gLanguage)) + "/" + name;
}

// A picture of width x height logical pixels at the density being drawn; a painter on it works
// in logical pixels.
QImage blank(int width, int height, const QColor& fill) {
    QImage image(width * gScale, height * gScale, QImage::Format_ARGB32);
    image.setDevicePixelRatio(gScale);
    image.fill(fill);
    return image;
}

// "png/main.png" at 2x is "png/main@2x.png".
QString densityName(const QString& relative) {
    if (gScale == 1) return relative;
    const int dot = relative.lastIndexOf('.');
    return relative.left(dot) + QString("@%1x").arg(gScale) + relative.mid(dot);
}

void save(const QImage& image, const QString& relative) {
    const QString path = gRoot + "/" + densityName(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    ++gWritten;
}

struct Painter : QPainter {
    explicit Painter(QImage* image) : QPainter(image) {
        setRenderHint(QPainter::Antialiasing);
        setRenderHint(QPainter::TextAntialiasing);
    }
    void round(const QRectF& rect, qreal radius, const QBrush& fill, const QColor& border = Qt::transparent) {
        setPen(border == Qt::transparent ? QPen(Qt::NoPen) : QPen(border, 1));
        setBrush(fill);
        drawRoundedRect(rect, radius, radius);
    }
    void text(const QRectF& rect, const QString& line, const QColor& colour, int pixels,
              const char* face = kCjk, int flags = Qt::AlignCenter, QFont::Weight weight = QFont::Normal) {
        QFont font(QString::fromUtf8(face));
        font.setPixelSize(pixels);
        font.setWeight(weight);
        setFont(font);
        setPen(colour);
        drawText(rect, flags, line);
    }
    // A baked caption in the language being drawn, at the size that fits its box.
    void caption(const BakedCaption& caption, const QColor& colour) {
        const int pixels = fittedPixels(caption, gLanguage);
        const char* line = caption.text.in(gLanguage);
        if (pixels == 0) {
            const QFontMetricsF metrics(captionFont(caption, caption.floorPixels));
            std::fprintf(stderr,
                         "skin: the %s caption \"%s\" of %s does not fit its box of %g x %g pixels: at %d "
                         "pixels it takes %g x %g\n",
                         gLanguage == Language::English ? "English" : "Chinese", line,
                         qPrintable(skin(QString::fromUtf8(caption.pictures.front()))), caption.box.width(),
                         caption.box.height(),
                         gLanguage == Language::English ? caption.floorPixels : caption.pixels,
                         metrics.horizontalAdvance(QString::fromUtf8(line)), metrics.height());
            std::exit(1);
        }
        text(caption.box, QString::fromUtf8(line), colour, pixels, caption.face, caption.alignment);
    }
};

QLinearGradient vertical(qreal top, qreal bottom, const QColor& from, const QColor& to) {
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    return gradient;
}

// --- Keyboard picture -----------------------------------------------------------------------

constexpr int kPictureWidth = 580;
constexpr int kPictureHeight = 250;

const std::array<const char*, 108> kLegends = {
    "Esc", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "PrtSc", "ScrLk",
    "Pause", "", "", "", "",  // media keys: not on the
                              // picture
    "`", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "=", "Backspace", "Ins", "Home", "PgUp",
    "Num", "/", "*", "-", "Tab", "Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", "[", "]", "\\", "Del",
    "End", "PgDn", "7", "8", "9", "+", "Caps", "A", "S", "D", "F", "G", "H", "J", "K", "L", ";", "'", "Enter",
    "4", "5", "6", "Shift", "Z", "X", "C", "V", "B", "N", "M", ",", ".", "/", "Shift", "\u2191", "1", "2",
    "3", "Enter", "Ctrl", "Win", "Alt", "", "Alt", "Fn", "Menu", "Ctrl", "\u2190", "\u2193", "\u2192", "0",
    "."};

// How a key cap looks: unlit (factory function), lit (changed) or disabled.
enum class KeyLook { Unlit, Lit, Disabled };

// One key cap with its legend at the largest size up to 10 pixels that fits.
void drawKeyCap(Painter& p, const QRectF& cap, const QString& legend, KeyLook look) {
    const bool lit = look == KeyLook::Lit;
    if (lit) {
        p.round(cap, 3, vertical(cap.top(), cap.bottom(), QColor(0xFF, 0x5C, 0x60), QColor(0xB8, 0x24, 0x2A)),
                QColor(0xFF, 0x8A, 0x8D));
    } else if (look == KeyLook::Disabled) {
        // Sunk and dark, crossed out: the key does nothing.
        p.round(cap, 3, QColor(0x16, 0x17, 0x1A), QColor(0x6A, 0x6D, 0x74));
    } else {
        p.round(cap, 3, vertical(cap.top(), cap.bottom(), kKeyCap, kKeyCapLow), QColor(0x3C, 0x3F, 0x45));
    }
    int size = 10;
    while (size > 6) {
        QFont font(kSans);
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(legend) <= cap.width() - 4) break;
        --size;
    }
    const QColor legendColour = lit ? QColor(Qt::white)
                                    : look == KeyLook::Disabled ? QColor(0x6A, 0x6D, 0x74) : QColor(0xB4, 0xB7, 0xBE);
    p.text(cap.adjusted(1, 1, -1, -1), legend, legendColour, size, kSans, Qt::AlignCenter,
           lit ? QFont::Bold : QFont::Normal);
    if (look == KeyLook::Disabled) {
        p.setPen(QPen(QColor(0xE0, 0x40, 0x46), 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(cap.topLeft() + QPointF(3, cap.height() - 3), cap.topLeft() + QPointF(cap.width() - 3, 3));
    }
}

void drawKeyboard(KeyLook look) {
    QImage image = blank(kPictureWidth, kPictureHeight, kPanel);
    Painter p(&image);
    // The case, with a thin accent line along its top edge and three indicator lights.
    p.round(QRectF(8.5, 62.5, 567, 175), 8, vertical(62, 238, QColor(0x22, 0x23, 0x27), kCase), kLine);
    p.setPen(QPen(kAccentDark, 2));
    p.drawLine(QPointF(30, 63.5), QPointF(554, 63.5));
    for (int i = 0; i < 3; ++i) {
        const QRectF light(486 + 24 * i, 84, 8, 8);
        p.round(light, 4, i == 1 ? kAccent : QColor(0x3A, 0x3C, 0x42));
    }
    p.text(QRectF(470, 94, 100, 10), "NUM  CAPS  SCR", kMuted, 7, kSans);
    p.caption(kKeyboardTitle, kText);
    p.caption(kKeyboardHint, kMuted);

    for (std::size_t i = 0; i < keyRects.size(); ++i) {
        const auto& r = keyRects[i];
        if (r.empty()) continue;
        drawKeyCap(p, QRectF(r.left + 1, r.top + 1, r.right - r.left - 1, r.bottom - r.top - 1),
                   QString::fromUtf8(kLegends[i]), look);
    }
    save(image, skin(look == KeyLook::Lit        ? "kb_hl.png"
                     : look == KeyLook::Disabled ? "kb_off.png"
                                                 : "kb_BK.png"));
}

// The brand's slanted T, 40 x 36 pixels.
QPainterPath brandMark() {
    QPainterPath mark;
    mark.moveTo(4, 0);
    mark.lineTo(40, 0);
    mark.lineTo(34, 10);
    mark.lineTo(27, 10);
    mark.lineTo(19, 36);
    mark.lineTo(9, 36);
    mark.lineTo(17, 10);
    mark.lineTo(0, 10);
    mark.closeSubpath();
    return mark;
}

// --- Main window --------------------------------------------------------------------------

void drawGlyphButton(const QString& name, int glyph, const QColor& back) {
    QImage image = blank(17, 16, kTitle);
    Painter p(&image);
    p.round(QRectF(0.5, 0.5, 16, 15), 3, back);
    p.setPen(QPen(kText, 1.4, Qt::SolidLine, Qt::RoundCap));
    switch (glyph) {
        case 0:  // help
            p.text(QRectF(0, 0, 17, 16), "?", kText, 12, kSans, Qt::AlignCenter, QFont::Bold);
            break;
        case 1:  // minimise
            p.drawLine(QPointF(5, 10.5), QPointF(12, 10.5));
            break;
        default:  // close
            p.drawLine(QPointF(5, 4.5), QPointF(12, 11.5));
            p.drawLine(QPointF(12, 4.5), QPointF(5, 11.5));
    }
    save(image, skin(name));
}

void drawMain() {
    QImage image = blank(1000, 645, kWindow);
    Painter p(&image);
    p.fillRect(QRect(0, 0, 1000, 26), kTitle);
    p.fillRect(QRect(0, 26, 1000, 1), kLine);
    p.round(QRectF(8, 6, 14, 14), 3, kAccent);
    p.caption(kWindowTitle, kMuted);
    // Left column behind the panel sections, right card behind the keyboard picture.
    p.round(QRectF(11.5, 102.5, 257, 491), 6, kPanel, QColor(0x2A, 0x2C, 0x31));
    p.round(QRectF(300.5, 102.5, 688, 491), 6, kPanel, QColor(0x2A, 0x2C, 0x31));
    // Hints below the keyboard picture.
    p.caption(kTipsHeading, kText);
    p.fillRect(QRectF(330, 434, 28, 2), kAccent);
    for (int i = 0; i < 3; ++i) {
        p.round(QRectF(332, 451 + 26 * i, 5, 5), 2.5, kAccent);
        p.caption(kTips[i], kMuted);
    }
    // Legend right of the keyboard picture: what an unlit and a lit key mean.
    p.caption(kLegendHeading, kText);
    drawKeyCap(p, QRectF(936, 232, 24, 24), "A", KeyLook::Unlit);
    p.caption(kLegendUnlit, kMuted);
    drawKeyCap(p, QRectF(936, 290, 24, 24), "A", KeyLook::Lit);
    p.caption(kLegendLit, kMuted);
    drawKeyCap(p, QRectF(936, 348, 24, 24), "A", KeyLook::Disabled);
    p.caption(kLegendDisabled, kMuted);
    // Footer rule.
    p.fillRect(QRect(0, 597, 1000, 1), kLine);
    save(image, skin("main.png"));

    drawGlyphButton("button-help-normal.png", 0, QColor(0x33, 0x35, 0x3B));
    drawGlyphButton("button-min-normal.png", 1, QColor(0x33, 0x35, 0x3B));
    drawGlyphButton("button-close-normal.png", 2, kAccentDark);

    QImage help = blank(167, 78, kTitle);
    {
        Painter h(&help);
        h.round(QRectF(0.5, 0.5, 166, 77), 5, kPaper, QColor(0xC8, 0xCB, 0xD1));
        for (int row = 0; row < 3; ++row)
            h.round(QRectF(8, 8 + 25 * row, 4, 10), 2, kAccent);
        h.fillRect(QRectF(10, 27, 148, 1), QColor(0xCF, 0xD2, 0xD8));
        h.fillRect(QRectF(10, 52, 148, 1), QColor(0xCF, 0xD2, 0xD8));
    }
    save(help, skin("HelpWindow.png"));

    QImage logo = blank(240, 56, kWindow);
    {
        Painter l(&logo);
        l.setPen(Qt::NoPen);
        l.setBrush(kAccent);
        l.drawPath(brandMark().translated(0, 10));
        l.text(QRectF(50, 6, 190, 28), "TARNHOLT", kText, 24, kSans, Qt::AlignLeft | Qt::AlignVCenter,
               QFont::Bold);
        l.caption(kLogoLine, kMuted);
    }
    save(logo, skin("logo.png"));

    drawKeyboard(KeyLook::Unlit);
    drawKeyboard(KeyLook::Lit);
    drawKeyboard(KeyLook::Disabled);

    // Footer: restore and cancel share a picture; save carries the accent.
    auto footerButton = [](const QString& name, bool primary) {
        QImage button = blank(56, 30, kWindow);
        Painter b(&button);
        if (primary) {
            b.round(QRectF(0.5, 0.5, 55, 29), 4,
                    vertical(0, 30, QColor(0xE8, 0x45, 0x4A), QColor(0xBF, 0x2B, 0x31)));
        } else {
            b.round(QRectF(0.5, 0.5, 55, 29), 4,
                    vertical(0, 30, QColor(0x36, 0x38, 0x3E), QColor(0x2C, 0x2E, 0x33)),
                    QColor(0x46, 0x49, 0x50));
        }
        save(button, skin(name));
    };
    footerButton("button-cancel-normal.png", false);
    footerButton("button-save-normal.png", true);

    QImage profile = blank(72, 32, kWindow);
    {
        Painter b(&profile);
        b.round(QRectF(2.5, 2.5, 68, 27), 4,
                vertical(0, 30, QColor(0x36, 0x38, 0x3E), QColor(0x2C, 0x2E, 0x33)),
                QColor(0x46, 0x49, 0x50));
        b.caption(kProfilesButton, kText);
    }
    save(profile, skin("Config.png"));
    QImage hint = blank(300, 20, kWindow);
    {
        Painter t(&hint);
        t.caption(kProfilesLine, kMuted);
    }
    save(hint, skin("text.png"));
}

// --- Panel --------------------------------------------------------------------------------

constexpr int kSectionWidth = 243;

// A section picture: a header bar with a fold marker, and an optional body below it.
QImage section(int height, bool open) {
    QImage image = blank(kSectionWidth, height, kPanel);
    Painter p(&image);
    if (height > 20) p.round(QRectF(0.5, 10.5, kSectionWidth - 1, height - 11.5), 4, kBody, kLine);
    p.round(QRectF(0.5, 0.5, kSectionWidth - 1, 19), 4, vertical(0, 20, QColor(0x33, 0x35, 0x3B), kHeader));
    p.fillRect(QRectF(0, 3, 3, 14), kAccent);
    p.setPen(QPen(kMuted, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (open) {
        p.drawPolyline(QPolygonF({QPointF(224, 8), QPointF(228, 12), QPointF(232, 8)}));
    } else {
        p.drawPolyline(QPolygonF({QPointF(226, 6), QPointF(230, 10), QPointF(226, 14)}));
    }
    return image;
}

// A drop-down bar: the panel writes its value over the left part.
QImage optionBar() {
    QImage image = blank(221, 16, kBody);
    Painter p(&image);
    p.round(QRectF(0.5, 0.5, 220, 15), 3, kControl, QColor(0x4A, 0x4C, 0x52));
    p.setPen(Qt::NoPen);
    p.setBrush(kMuted);
    p.drawPolygon(QPolygonF({QPointF(205, 6), QPointF(213, 6), QPointF(209, 11)}));
    return image;
}

void drawDirection(const char* side, bool enabled) {
    QImage image = blank(36, 16, kBody);
    Painter p(&image);
    p.round(QRectF(0.5, 0.5, 35, 15), 3, enabled ? QBrush(kAccent) : QBrush(kControl),
            enabled ? QColor(0xFF, 0x7A, 0x7E) : QColor(0x4A, 0x4C, 0x52));
    p.setPen(Qt::NoPen);
    p.setBrush(enabled ? Qt::white : kMuted);
    const QPointF c(18, 8);
    QPolygonF arrow;
    switch (side[0]) {
        case 'T':
            arrow = {c + QPointF(0, -4), c + QPointF(5, 3), c + QPointF(-5, 3)};
            break;
        case 'B':
            arrow = {c + QPointF(0, 4), c + QPointF(5, -3), c + QPointF(-5, -3)};
            break;
        case 'L':
            arrow = {c + QPointF(-5, 0), c + QPointF(3, -5), c + QPointF(3, 5)};
            break;
        default:
            arrow = {c + QPointF(5, 0), c + QPointF(-3, -5), c + QPointF(-3, 5)};
            break;
    }
    p.drawPolygon(arrow);
    save(image, skin(QString("Direction-%1-%2.png").arg(side, enabled ? "Enable" : "Disable")));
}

// An 11 x 10 radio mark on the given background.
QImage radio(bool on, const QColor& back) {
    QImage image = blank(11, 10, back);
    Painter p(&image);
    p.round(QRectF(0.5, 0.5, 9.5, 9), 4.5, kControl, on ? kAccent : QColor(0x6A, 0x6C, 0x72));
    if (on) p.round(QRectF(3, 2.75, 4.5, 4.5), 2.25, kAccent);
    return image;
}

void drawPanel() {
    save(section(20, true), skin("itemBK.png"));
    // The lighting body starts right under its header, so it has no header of its own. Its
    // border runs below the speed slider's end captions (y 295 to 307) and above the next
    // section at y 310.
    QImage lighting = blank(kSectionWidth, 179, kPanel);
    {
        Painter p(&lighting);
        p.round(QRectF(0.5, -4.5, kSectionWidth - 1, 183), 4, kBody, kLine);
    }
    save(lighting, skin("LEDEffect_open.png"));
    save(optionBar(), skin("灯光选项条.png"));
    for (const char* side : {"T", "B", "L", "R"}) {
        drawDirection(side, false);
        drawDirection(side, true);
    }

    QImage macro = blank(kSectionWidth, 44, kPanel);
    {
        Painter p(&macro);
        p.round(QRectF(0.5, 0.5, kSectionWidth - 1, 43), 4, kBody, kLine);
    }
    save(macro, skin("MacroManagementBK.png"));
    QImage macroButton = blank(223, 19, kBody);
    {
        Painter p(&macroButton);
        p.round(QRectF(0.5, 0.5, 222, 18), 3,
                vertical(0, 19, QColor(0x3A, 0x3C, 0x42), QColor(0x30, 0x32, 0x37)),
                QColor(0x4A, 0x4C, 0x52));
        p.setPen(QPen(kAccent, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(204, 5), QPointF(209, 9.5), QPointF(204, 14)}));
    }
    save(macroButton, skin("宏管理器按钮-3.png"));

    save(section(20, false), skin("gamemode_Close.png"));
    save(section(76, true), skin("gamemode_open.png"));
    save(radio(true, kBody), skin("Enable.png"));
    save(radio(false, kBody), skin("Disable.png"));
    save(section(20, false), skin("responsetime_close.png"));
    save(section(76, true), skin("responsetime_open.png"));
    save(section(20, false), skin("reportrate_Close.png"));

    // The report rate labels sit under the slider's four thumb places (see CBitSlider).
    QImage report = section(64, true);
    {
        Painter p(&report);
        const char* rates[] = {"125Hz", "250Hz", "500Hz", "1000Hz"};
        for (int i = 0; i < 4; ++i) {
            // Thumb centre, in section pixels: slider at +9, the value's point along the
            // channel (7 to 212, see CBitSlider).
            const int centre = 9 + 7 + (205 * i) / 3;
            p.text(QRectF(centre - 24, 43, 48, 14), rates[i], kMuted, 10, kSans);
        }
    }
    save(report, skin("reportrate_Open.png"));

    QImage thumb = blank(15, 14, kBody);
    {
        Painter p(&thumb);
        p.round(QRectF(1.5, 0.5, 12, 12), 6, QColor(0xF4, 0xF5, 0xF7), kAccent);
        p.round(QRectF(5.5, 4.5, 4, 4), 2, kAccent);
    }
    save(thumb, skin("Thumb.png"));
}

// --- Slider, tree and list box bitmaps, icon ----------------------------------------------

// The application icon, drawn on a 64-pixel grid and scaled to `size`.
QImage appIcon(int size) {
    QImage icon = blank(size, size, Qt::transparent);
    Painter p(&icon);
    p.scale(size / 64.0, size / 64.0);
    p.round(QRectF(2, 2, 60, 60), 12, vertical(0, 64, QColor(0x2B, 0x2D, 0x32), kCase));
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawPath(brandMark().translated(12, 16));
    return icon;
}

QImage track(bool filled) {
    QImage image = blank(220, 17, kBody);
    Painter p(&image);
    p.round(QRectF(0, 6.5, 220, 4), 2, filled ? kAccent : QColor(0x44, 0x46, 0x4C));
    return image;
}

void drawControlBitmaps() {
    save(track(false), "resources/139.png");
    save(track(true), "resources/140.png");
    QImage thumbStrip = blank(15, 14, kBody);
    {
        Painter p(&thumbStrip);
        p.round(QRectF(1.5, 0.5, 12, 12), 6, QColor(0xF4, 0xF5, 0xF7), kAccent);
    }
    save(thumbStrip, "resources/141.png");

    auto glyph = [](bool plus) {
        QImage image = blank(9, 9, kBody);
        QPainter p(&image);
        p.setPen(kMuted);
        p.drawRect(0, 0, 8, 8);
        p.setPen(kText);
        p.drawLine(2, 4, 6, 4);
        if (plus) p.drawLine(4, 2, 4, 6);
        return image;
    };
    save(glyph(true), "resources/133.png");
    save(glyph(false), "resources/134.png");

    auto arrow = [](bool down) {
        QImage image = blank(10, 14, kBody);
        Painter p(&image);
        p.setPen(Qt::NoPen);
        p.setBrush(down ? kAccent : QColor(0x5B, 0xC0, 0xEB));
        p.drawPolygon(down ? QPolygonF({QPointF(1, 5), QPointF(9, 5), QPointF(5, 11)})
                           : QPolygonF({QPointF(1, 9), QPointF(9, 9), QPointF(5, 3)}));
        return image;
    };
    save(arrow(true), "resources/131.png");
    save(arrow(false), "resources/138.png");
    QImage clock = blank(14, 14, kBody);
    {
        Painter p(&clock);
        p.setPen(QPen(kMuted, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(1.5, 1.5, 11, 11));
        p.drawLine(QPointF(7, 7), QPointF(7, 4));
        p.drawLine(QPointF(7, 7), QPointF(9.5, 8));
    }
    save(clock, "resources/137.png");

    QImage listBack = blank(127, 305, kBody);
    {
        Painter p(&listBack);
        p.round(QRectF(0.5, 0.5, 126, 304), 4, QColor(0x2A, 0x2A, 0x2A), kLine);
    }
    save(listBack, "resources/145.png");

    save(appIcon(64), "resources/icon128.png");
    // The desktop menu's icon, in the sizes the icon theme looks for (each size is its own file).
    if (gScale == 1) {
        for (int size : {48, 128, 256})
            save(appIcon(size), QString("icons/hicolor/%1x%1/apps/tarnholt.png").arg(size));
    }
}

// --- Splash --------------------------------------------------------------------------------

void drawSplash() {
    QImage image = blank(480, 270, kWindow);
    Painter p(&image);
    QRadialGradient glow(240, 120, 220);
    glow.setColorAt(0, QColor(0x3A, 0x16, 0x18));
    glow.setColorAt(1, kWindow);
    p.fillRect(QRectF(0, 0, 480, 270), glow);
    p.setPen(QPen(kLine, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 479, 269));
    p.text(QRectF(0, 86, 480, 48), "TARNHOLT", kText, 40, kSans, Qt::AlignCenter, QFont::Bold);
    p.fillRect(QRectF(210, 138, 60, 3), kAccent);
    p.caption(kSplashLine, kMuted);
    p.caption(kSplashConnecting, kMuted);
    save(image, skin("SplashScreen.png"));
}

// --- Dialogs -------------------------------------------------------------------------------

// `accentLeft`: where the title's accent mark goes, left of the caption the dialog draws.
QImage dialogFrame(int width, int height, const QString& title, qreal accentLeft = 8) {
    QImage image = blank(width, height, kBody);
    Painter p(&image);
    p.fillRect(QRect(0, 0, width, 24), kTitle);
    p.fillRect(QRect(0, 24, width, 1), kLine);
    p.setPen(QPen(kLine, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, width - 1, height - 1));
    if (!title.isEmpty()) p.fillRect(QRectF(accentLeft, 7, 3, 11), kAccent);
    return image;
}

QImage smallButton(int width, int height, bool over, bool primary, const QColor& back = kBody) {
    QImage image = blank(width, height, back);
    Painter p(&image);
    QColor top = primary ? QColor(0xE8, 0x45, 0x4A) : QColor(0x3A, 0x3C, 0x42);
    QColor bottom = primary ? QColor(0xBF, 0x2B, 0x31) : QColor(0x2E, 0x30, 0x35);
    if (over) {
        top = top.lighter(125);
        bottom = bottom.lighter(125);
    }
    p.round(QRectF(0.5, 0.5, width - 1, height - 1), 3, vertical(0, height, top, bottom),
            primary ? QColor(0xFF, 0x7A, 0x7E) : QColor(0x4E, 0x51, 0x58));
    return image;
}

QImage closeGlyph(bool over, const QColor& back) {
    QImage image = blank(16, 16, back);
    Painter p(&image);
    p.round(QRectF(0.5, 0.5, 15, 15), 3, over ? kAccent : QColor(0x33, 0x35, 0x3B));
    p.setPen(QPen(kText, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5, 5), QPointF(11, 11));
    p.drawLine(QPointF(11, 5), QPointF(5, 11));
    return image;
}

void drawKeyDialog() {
    const QString folder = skin("Custom/");
    // No accent mark: the dialog writes the current key at the top left corner.
    QImage back = dialogFrame(326, 280, "");
    {
        Painter p(&back);
        p.round(QRectF(10.5, 62.5, 304, 170), 4, QColor(0x2A, 0x2A, 0x2A), kLine);
    }
    save(back, folder + "自定义底.png");
    save(closeGlyph(false, kTitle), folder + "button-close-normal.png");
    save(closeGlyph(true, kTitle), folder + "button-close-over.png");
    QImage tab = blank(82, 27, kTitle);
    {
        Painter p(&tab);
        p.fillRect(QRect(81, 6, 1, 15), kLine);
    }
    save(tab, folder + "large_button.png");
    QImage strip = blank(326, 7, kTitle);
    {
        Painter p(&strip);
        p.fillRect(QRect(0, 6, 326, 1), kLine);
    }
    save(strip, folder + "单键-组合键-功能选项.png");
    QImage cursor = blank(24, 3, kTitle);
    cursor.fill(kAccent);
    save(cursor, folder + "cursor.png");
    save(radio(false, kBody), folder + "Disable.png");
    save(radio(true, kBody), folder + "Enable.png");
    save(radio(false, QColor(0x2A, 0x2A, 0x2A)), folder + "disable.png");
    save(radio(true, QColor(0x2A, 0x2A, 0x2A)), folder + "enable.png");
    save(smallButton(42, 23, false, false), folder + "button-cancel-normal.png");
    save(smallButton(42, 23, true, false), folder + "button-cancel-over.png");
    save(smallButton(42, 23, false, true), folder + "button-save-normal.png");
    save(smallButton(42, 23, true, true), folder + "button-save-over.png");
    QImage rows = blank(295, 120, QColor(0x2A, 0x2A, 0x2A));
    {
        Painter p(&rows);
        for (int r = 1; r < 4; ++r)
            p.fillRect(QRect(0, 30 * r - 1, 295, 1), kLine);
    }
    save(rows, folder + "宏-底.png");
    QImage field = blank(170, 18, QColor(0x2A, 0x2A, 0x2A));
    {
        Painter p(&field);
        p.round(QRectF(0.5, 0.5, 169, 17), 2, QColor(0x35, 0x35, 0x35), kLine);
    }
    save(field, folder + "高级功能.png");
    for (bool over : {false, true}) {
        QImage browse = smallButton(40, 18, over, false, QColor(0x2A, 0x2A, 0x2A));
        {
            Painter p(&browse);
            p.caption(kBrowseButton, kText);
        }
        save(browse, folder + (over ? "浏览02.png" : "浏览.png"));
    }
}

void drawMacroDialog() {
    const QString folder = skin("MacroManagement/");
    QImage back = dialogFrame(410, 436, "macro");
    {
        Painter p(&back);
        for (int column = 0; column < 2; ++column) {
            p.round(QRectF(17.5 + 130 * column, 77.5, 119, 281), 4, QColor(0x2A, 0x2A, 0x2A), kLine);
        }
        p.round(QRectF(282.5, 77.5, 116, 281), 4, QColor(0x2A, 0x2A, 0x2A), kLine);
        p.fillRect(QRect(0, 360, 410, 1), kLine);
    }
    save(back, folder + "MacroManagement.png");
    for (bool over : {false, true}) {
        save(smallButton(90, 25, over, true, QColor(0x2A, 0x2A, 0x2A)),
             folder + (over ? "Record-over.png" : "Record-normal.png"));
        save(smallButton(58, 25, over, false),
             folder + (over ? "button-new-over.png" : "button-new-normal.png"));
    }
    auto pane = [](bool ticked) {
        QImage image = blank(15, 15, QColor(0x2A, 0x2A, 0x2A));
        Painter p(&image);
        p.round(QRectF(0.5, 0.5, 14, 14), 3, ticked ? kAccent : kControl,
                ticked ? kAccent : QColor(0x6A, 0x6C, 0x72));
        if (ticked) {
            p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF({QPointF(3.5, 7.5), QPointF(6.5, 10.5), QPointF(11.5, 4.5)}));
        }
        return image;
    };
    save(pane(false), folder + "Pane.png");
    save(pane(true), folder + "PaneMakingTick.png");
}

void drawProfileDialog() {
    const QString folder = skin("Config/");
    // The caption "配置" starts at x = 10: the accent mark stays left of it.
    QImage back = dialogFrame(262, 606, "profiles", 4);
    {
        Painter p(&back);
        p.fillRect(QRect(1, 34, 260, 540), QColor(0x2A, 0x2A, 0x2A));
        p.fillRect(QRect(0, 574, 262, 1), kLine);
    }
    save(back, folder + "Config.png");
    save(closeGlyph(false, kTitle), folder + "button-close-normal.png");
    save(smallButton(66, 24, false, false), folder + "New.png");
    save(smallButton(66, 24, false, false), folder + "Delete.png");
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    tarnholt::registerSkinFonts();
    gRoot = QString::fromLocal8Bit(argv[1]);
    for (int scale : {1, 2}) {
        gScale = scale;
        for (Language language : {Language::Chinese, Language::English}) {
            gLanguage = language;
            drawMain();
            drawPanel();
            drawSplash();
            drawKeyDialog();
            drawMacroDialog();
            drawProfileDialog();
        }
        drawControlBitmaps();
    }
    std::printf("skin: %d pictures written to %s\n", gWritten, argv[1]);
    return 0;
}
