#pragma once
// Where each key sits on the keyboard picture, and which key a window point falls on.

#include <array>
#include <cstdint>

#include "common/HitRect.h"
#include "keycodes/KeyLayout.h"

namespace tarnholt {

// The keyboard picture's top left corner in the main window.
inline constexpr int kKeyboardOriginX = 326;
inline constexpr int kKeyboardOriginY = 138;

// Each key's rectangle in picture coordinates. Keys that are not on the picture have the empty
// rectangle, which matches nothing.
extern const std::array<HitRect, kKeyCount> keyRects;

// The key under the window point (x, y), the lowest index where rectangles touch; kNoKey for no
// key and for the two keys that can never be selected (Left Win, 96, and the key right of Right
// Alt, 100, which shares its slot with the menu key).
std::uint8_t hitTestKey(int x, int y);

}  // namespace tarnholt
