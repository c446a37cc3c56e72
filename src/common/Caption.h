#pragma once
// A text drawn at a fixed place of a skinned window. Its box is the room the picture leaves it:
// the text starts at (x, y) and must end within `width` pixels at its font, in both languages
// (the tests measure every caption a window lists with the font that draws it).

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
};

inline void drawCaption(Canvas& canvas, const Caption& caption, Colour colour) {
    canvas.drawText(caption.text, caption.x, caption.y, colour, caption.height, caption.face);
}

}  // namespace tarnholt
