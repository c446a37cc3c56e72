#pragma once
// Whether captions fit their boxes: each caption is measured in both languages with the font the
// window draws it with (QtCanvas), and must end within its width.

#include <span>
#include <string>

#include <gtest/gtest.h>

#include "common/Caption.h"
#include "controls/QtCanvas.h"
#include "controls/SkinImages.h"

namespace tarnholt::testing {

// The width a text takes when a window draws it at this height and face.
inline int drawnWidth(std::string_view text, int height, std::string_view face) {
    UncachedSkinImages images;
    QtCanvas canvas(images);
    return canvas.textWidth(text, height, face);
}

// A plain caption ends within its room; a button's caption lies within the button.
inline void expectCaptionsFit(std::span<const Caption> captions, const char* window) {
    UncachedSkinImages images;
    QtCanvas canvas(images);
    for (const Caption& caption : captions) {
        for (Language language : {Language::Chinese, Language::English}) {
            const char* text = caption.text.in(language);
            const int width = canvas.textWidth(text, caption.height, caption.face);
            const int left = captionLeft(canvas, caption, language);
            const int boxLeft = caption.onButton() ? caption.buttonLeft : caption.x;
            const int boxRight = caption.onButton() ? caption.buttonRight : caption.x + caption.width;
            EXPECT_TRUE(left >= boxLeft && left + width <= boxRight)
                << window << ": \"" << text << "\" (" << width << " px from x = " << left
                << ") overflows its box " << boxLeft << ".." << boxRight << " at y = " << caption.y;
        }
    }
}

}  // namespace tarnholt::testing
