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

inline void expectCaptionsFit(std::span<const Caption> captions, const char* window) {
    for (const Caption& caption : captions) {
        for (Language language : {Language::Chinese, Language::English}) {
            const char* text = caption.text.in(language);
            EXPECT_LE(drawnWidth(text, caption.height, caption.face), caption.width)
                << window << ": \"" << text << "\" overflows its box of " << caption.width << " px at ("
                << caption.x << ", " << caption.y << ")";
        }
    }
}

}  // namespace tarnholt::testing
