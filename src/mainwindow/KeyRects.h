#pragma once
// Where each key sits on the keyboard picture, and which key a window point falls on.

#include <array>
#include <cstdint>

#include "keycodes/KeyLayout.h"

namespace tarnholt {

// A key's rectangle in picture coordinates; all four edges belong to it. Keys that are not on
// the picture have the empty rectangle (0, 0, 0, 0), which matches nothing.
struct KeyRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool empty() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    bool contains(int x, int y) const {
        return !empty() && x >= left && x <= right && y >= top && y <= bottom;
    }
};

// The keyboard picture's top left corner in the main window.
inline constexpr int kKeyboardOriginX = 326;
inline constexpr int kKeyboardOriginY = 138;

extern const std::array<KeyRect, kKeyCount> keyRects;

// The key under the window point (x, y), the lowest index where rectangles touch; kNoKey for no
// key and for the two keys that can never be selected (Left Win, 96, and the key right of Right
// Alt, 100, which shares its slot with the menu key).
std::uint8_t hitTestKey(int x, int y);

}  // namespace tarnholt
