#pragma once
// The clickable rectangle of every skinned window (hot zones, keys of the keyboard picture,
// buttons, areas), in client pixels, and the one hit test they all use.

#include <cstddef>
#include <optional>

namespace tarnholt {

// All four edges belong to the rectangle. The empty rectangle (0, 0, 0, 0) stands for a place
// that is not drawn and contains nothing.
struct HitRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr bool empty() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    constexpr bool contains(int x, int y) const {
        return !empty() && x >= left && x <= right && y >= top && y <= bottom;
    }
    // Grown by `margin` pixels on every side.
    constexpr HitRect widened(int margin) const {
        return {left - margin, top - margin, right + margin, bottom + margin};
    }
    constexpr bool operator==(const HitRect&) const = default;
};

// The index of the first item, in order, whose rectangle contains (x, y): items are HitRects or
// carry one as `rect`. Where rectangles overlap, the earlier item wins.
template <typename Items>
constexpr std::optional<std::size_t> firstHit(const Items& items, int x, int y) {
    std::size_t index = 0;
    for (const auto& item : items) {
        if constexpr (requires { item.rect; }) {
            if (item.rect.contains(x, y)) return index;
        } else {
            if (item.contains(x, y)) return index;
        }
        ++index;
    }
    return std::nullopt;
}

}  // namespace tarnholt
