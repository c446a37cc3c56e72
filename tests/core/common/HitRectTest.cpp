/*
 * Checks that a HitRect holds its edges, that the default one holds nothing, that widening grows
 * every side, and that firstHit returns the index of the earliest rectangle holding a point.
 */
#include "common/HitRect.h"

#include <gtest/gtest.h>

#include <array>

namespace tarnholt {
namespace {

TEST(HitRect, EdgesBelongToItAndTheEmptyRectangleHoldsNothing) {
    // The cases sit on each bound and one step past it: x runs from 10 to 30 and y from 20 to 40,
    // with both ends included.
    constexpr HitRect r{10, 20, 30, 40};
    struct Case {
        int x, y;
        bool inside;
    } const cases[] = {{10, 20, true}, {30, 40, true}, {10, 40, true}, {20, 30, true},
                       {9, 20, false}, {31, 40, false}, {10, 19, false}, {30, 41, false}};
    for (const auto& c : cases)
        EXPECT_EQ(r.contains(c.x, c.y), c.inside) << c.x << "," << c.y;
    EXPECT_FALSE(HitRect{}.contains(0, 0));
    EXPECT_TRUE((HitRect{0, 0, 0, 1}.contains(0, 0)));
    EXPECT_EQ(r.widened(5), (HitRect{5, 15, 35, 45}));
}

TEST(HitRect, FirstHitTakesTheEarliestRectangleInOrder) {
    const std::array<HitRect, 3> rects = {{{0, 0, 10, 10}, {10, 10, 20, 20}, {}}};
    EXPECT_EQ(firstHit(rects, 10, 10), 0u);  // where two touch, the earlier wins
    EXPECT_EQ(firstHit(rects, 15, 20), 1u);
    EXPECT_EQ(firstHit(rects, 0, 11), std::nullopt);
    struct Named {
        HitRect rect;
        const char* name;
    };
    // The point (5, 6) lies in both rectangles, and the earlier, smaller one wins.
    const Named named[] = {{{5, 5, 6, 6}, "small"}, {{0, 0, 100, 100}, "large"}};
    EXPECT_EQ(firstHit(named, 5, 6), 0u);
    EXPECT_EQ(firstHit(named, 50, 50), 1u);
}

}  // namespace
}  // namespace tarnholt
