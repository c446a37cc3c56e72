#pragma once
// The captions baked into the skin pictures, each in Chinese and in English, with the box its
// picture leaves it. The generator draws every caption from this table, the Chinese at the
// caption's own size (so the Chinese set stays as it always was) and the English at the largest
// size down to the caption's floor at which it fits; a caption that fits at none stops the
// generator, so an overflowing caption fails the build. The widget tests measure the same table.

#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <QString>
#include <vector>

#include "common/InterfaceText.h"
#include "keys/KeyFunctionText.h"
#include "keys/KeyMapLogic.h"
#include "mainwindow/AccessibleAreas.h"
#include "mainwindow/EmulatorNote.h"

namespace tarnholt::skins {

inline constexpr const char* kSans = "Liberation Sans";
inline constexpr const char* kCjk = "WenQuanYi Zen Hei";

struct BakedCaption {
    std::vector<const char*> pictures;  // the files it is drawn into, in the skin folder
    Text text;
    QRectF box;       // where it may go, in the picture's logical pixels; it is aligned within it
    int alignment;    // Qt::Alignment
    int pixels;       // its font size
    int floorPixels;  // the smallest size it may shrink to
    const char* face = kCjk;
};

// The font a caption is drawn in at `pixels`.
inline QFont captionFont(const BakedCaption& caption, int pixels) {
    QFont font(QString::fromUtf8(caption.face));
    font.setPixelSize(pixels);
    return font;
}

// Whether `text` fits the caption's box at `pixels`: its advance within the width, its line
// within the height.
inline bool fitsAt(const BakedCaption& caption, const char* text, int pixels) {
    const QFontMetricsF metrics(captionFont(caption, pixels));
    return metrics.horizontalAdvance(QString::fromUtf8(text)) <= caption.box.width() &&
           metrics.height() <= caption.box.height();
}

// The size the caption is drawn at in `language`: the Chinese at its own size, the English at the
// largest size from its own down to its floor that fits. 0 when it does not fit.
inline int fittedPixels(const BakedCaption& caption, Language language) {
    const char* text = caption.text.in(language);
    const int floor = language == Language::Chinese ? caption.pixels : caption.floorPixels;
    for (int pixels = caption.pixels; pixels >= floor; --pixels) {
        if (fitsAt(caption, text, pixels)) return pixels;
    }
    return 0;
}

constexpr int kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int kCentre = Qt::AlignCenter;

// The keyboard pictures' heading, above the case: what the key dialog it opens is called.
inline const BakedCaption kKeyboardTitle{
    {"kb_BK.png", "kb_hl.png", "kb_off.png"}, keymap_texts::kTitle, {30, 8, 300, 22}, kLeft, 15, 12};
inline const BakedCaption kKeyboardHint{{"kb_BK.png", "kb_hl.png", "kb_off.png"},
                                        {"点击按键即可为它指定新的功能", "Click a key to give it a new function"},
                                        {30, 30, 400, 18},
                                        kLeft,
                                        12,
                                        10};

// The main window's background: its title, the tips under the keyboard and the legend beside it.
// The title ends short of the emulator's note, which the window writes in the title bar.
inline const BakedCaption kWindowTitle{{"main.png"},
                                       {"Tarnholt  游戏键盘设置", "Tarnholt  Keyboard settings"},
                                       {28, 4, kEmulatorNoteX - 8 - 28, 18},
                                       kLeft,
                                       12,
                                       10};
inline const BakedCaption kTipsHeading{{"main.png"}, {"使用提示", "Tips"}, {330, 410, 600, 20}, kLeft, 14, 12};
// The tips' rows, 26 pixels apart; the right card ends at x 988.
inline const BakedCaption kTips[] = {
    {{"main.png"},
     {"单击键盘上的按键，为它指定按键、组合键、宏、多媒体功能或程序",
      "Click a key to give it another key, a key combination, a macro, a media function or a program"},
     {346, 444, 630, 20},
     kLeft,
     13,
     11},
    {{"main.png"},
     {"亮起的按键表示功能已被修改，划掉的按键已被禁用", "A lit key has a changed function; a crossed-out key is disabled"},
     {346, 470, 630, 20},
     kLeft,
     13,
     11},
    {{"main.png"},
     {"所有修改在点击“保存”后才会写入键盘；“取消”恢复为上次保存的设置",
      "Changes reach the keyboard only when you click Save; Cancel goes back to the last saved settings"},
     {346, 496, 630, 20},
     kLeft,
     13,
     11},
};
inline const BakedCaption kLegendHeading{{"main.png"}, {"图例", "Legend"}, {912, 206, 72, 16}, kCentre, 12, 10};
// A key's states, named as its tooltip names them.
inline const BakedCaption kLegendUnlit{
    {"main.png"}, key_function_texts::kDefault, {912, 260, 72, 16}, kCentre, 11, 9};
inline const BakedCaption kLegendLit{{"main.png"}, key_function_texts::kChanged, {912, 318, 72, 16}, kCentre, 11, 9};
inline const BakedCaption kLegendDisabled{
    {"main.png"}, key_function_texts::kDisabled, {912, 376, 72, 16}, kCentre, 11, 9};

// The logo's line under the brand name.
inline const BakedCaption kLogoLine{
    {"logo.png"}, {"游 戏 键 盘   驱 动 设 置", "Gaming keyboard settings"}, {51, 32, 186, 16}, kLeft, 11, 9};
// The profiles button (its border leaves the middle 60 pixels) and the line beside it.
inline const BakedCaption kProfilesButton{{"Config.png"}, area_text::kProfiles, {6, 2, 60, 28}, kCentre, 13, 11};
inline const BakedCaption kProfilesLine{{"text.png"},
                                        {"保存、载入最多六套完整的键盘设置", "Save and load up to six complete keyboard setups"},
                                        {0, 0, 300, 20},
                                        kLeft,
                                        12,
                                        10};

// The splash screen, inside its one-pixel border.
inline const BakedCaption kSplashLine{
    {"SplashScreen.png"}, {"游戏键盘驱动设置", "Gaming keyboard settings"}, {20, 150, 440, 24}, kCentre, 15, 12};
inline const BakedCaption kSplashConnecting{
    {"SplashScreen.png"}, {"正在连接键盘…", "Connecting to the keyboard..."}, {20, 226, 440, 20}, kCentre, 12, 10};

// The key dialog's browse button, 40 pixels wide; its rounded border leaves the middle 34, too
// little for the ellipsis of the button's spoken name (keymap_texts::kBrowse).
inline const BakedCaption kBrowseButton{
    {"Custom/浏览.png", "Custom/浏览02.png"}, {"浏览", "Browse"}, {3, 0, 34, 18}, kCentre, 11, 9};

// Every caption above, for the checks.
inline const std::vector<const BakedCaption*> kBakedCaptions = {
    &kKeyboardTitle, &kKeyboardHint,  &kWindowTitle,    &kTipsHeading, &kTips[0],          &kTips[1],
    &kTips[2],       &kLegendHeading, &kLegendUnlit,    &kLegendLit,   &kLegendDisabled,   &kLogoLine,
    &kProfilesButton, &kProfilesLine, &kSplashLine,     &kSplashConnecting, &kBrowseButton,
};

}  // namespace tarnholt::skins
