/*
 * Checks the key hit test and the key rectangle table against each other. Window points are
 * written as the keyboard picture's place, 326,138, plus an offset into the picture, and each must
 * land on the expected key or on kNoKey. Every rectangle that is not empty must lie inside the
 * drawn picture and be hit at its centre.
 */
#include "mainwindow/KeyRects.h"

#include <gtest/gtest.h>

namespace tarnholt {
namespace {

// One probe: a label printed on failure, a window point, and the key index expected there.
struct HitCase {
    const char* what;
    int x, y;  // window point
    std::uint8_t key;
};

TEST(HitTestKey, MapsWindowPointsToKeys) {
    // The cases expect rectangles to hit on both edges. Esc covers 22..45 by 78..101 in the
    // picture, so both corner pixels give key 0. Key 21 ends at x 69 and key 22 starts at x 70, so
    // neighbours touch without overlapping.
    const HitCase cases[] = {
        {"Esc top-left border pixel", 326 + 22, 138 + 78, 0},
        {"Esc bottom-right border pixel", 326 + 45, 138 + 101, 0},
        {"one pixel left of Esc", 326 + 21, 138 + 90, kNoKey},
        {"right edge of 1", 326 + 69, 138 + 120, 21},
        {"left edge of 2, the next pixel", 326 + 70, 138 + 120, 22},
        {"between F4 and F5", 326 + 170, 138 + 90, kNoKey},
        {"Num + spans two rows", 326 + 550, 138 + 170, 61},
        {"Num Enter spans two rows", 326 + 550, 138 + 220, 94},
        {"keyboard origin hits nothing (media keys are empty)", 326, 138, kNoKey},
        {"Left Win can never be selected", 326 + 60, 138 + 215, kNoKey},
        {"key right of Right Alt can never be selected", 326 + 300, 138 + 215, kNoKey},
        {"Menu shares its slot but is selectable", 326 + 330, 138 + 215, 101},
        {"Num .", 326 + 540, 138 + 228, 107},
        {"gap between main block and arrows", 326 + 385, 138 + 215, kNoKey},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hitTestKey(c.x, c.y), c.key) << c.what;
    }
}

TEST(KeyRects, EveryKeyOnThePictureFitsTheDrawnPicture) {
    for (std::size_t i = 0; i < keyRects.size(); ++i) {
        const HitRect& r = keyRects[i];
        // Exactly indices 16 to 19 have empty rectangles, and no other index may.
        EXPECT_EQ(r.empty(), i >= 16 && i <= 19) << i;
        if (r.empty()) continue;
        EXPECT_LT(r.left, r.right) << i;
        EXPECT_LT(r.top, r.bottom) << i;
        // The rectangles must fit within 564 by 228 in picture coordinates.
        EXPECT_LE(r.right, 564) << i;
        EXPECT_LE(r.bottom, 228) << i;
        // Each key is hit at its centre, except the two that can never be selected.
        const std::uint8_t hit =
            hitTestKey(kKeyboardOriginX + (r.left + r.right) / 2, kKeyboardOriginY + (r.top + r.bottom) / 2);
        // Keys 96 and 100 have rectangles, yet the hit test must return kNoKey at their centres
        // rather than their own index.
        EXPECT_EQ(hit, i == 96 || i == 100 ? kNoKey : i) << i;
    }
}

}  // namespace
}  // namespace tarnholt
