#pragma once
// A text drawn at a fixed place of a skinned window. Its box is the room the picture leaves it:
// the text starts at (x, y) and must end within `width` pixels at its font, in both languages
// (the tests measure every caption a window lists with the font that draws it).
//
// A button's caption names the button's edges too. The Chinese keeps its place; another
// language's text is centred where the Chinese is centred and may use the whole button, so a
// word longer than its Chinese still sits on the button rather than running off its right edge.

#include <algorithm>
#include <string_view>

#include "common/Canvas.h"
#include "common/InterfaceText.h"

namespace tarnholt {

struct Caption {
    Text text;
    int x = 0;
    int y = 0;
    int width = 0;   // the room to the right of x
    int height = 0;  // character cell height
    std::string_view face;
    int buttonLeft = 0;  // a button's edges, left <= x < right; both 0 for a plain caption
    int buttonRight = 0;

    constexpr bool onButton() const { return buttonRight > buttonLeft; }
};

// Where a caption's text starts in a language, given how wide the canvas draws it.
inline int captionLeft(Canvas& canvas, const Caption& caption, Language language) {
    if (!caption.onButton() || language == Language::Chinese) return caption.x;
    const int chineseWidth = canvas.textWidth(caption.text.in(Language::Chinese), caption.height, caption.face);
    const int width = canvas.textWidth(caption.text.in(language), caption.height, caption.face);
    const int centred = caption.x + (chineseWidth - width) / 2;
    return std::clamp(centred, caption.buttonLeft, std::max(caption.buttonLeft, caption.buttonRight - width));
}

inline void drawCaption(Canvas& canvas, const Caption& caption, Colour colour) {
    const Language language = interfaceLanguage();
    canvas.drawText(caption.text.in(language), captionLeft(canvas, caption, language), caption.y, colour,
                    caption.height, caption.face);
}

}  // namespace tarnholt
