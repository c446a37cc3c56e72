#include "common/Caption.h"

#include <gtest/gtest.h>

#include "fakes/RecordingCanvas.h"

namespace tarnholt {
namespace {

// The recording canvas measures an ASCII character at half the height and a CJK one at the whole
// height: at height 10, "删除" is 20 px wide and each English letter 5 px.
constexpr int kHeight = 10;

struct CaptionCase {
    const char* what;
    Caption caption;
    int englishLeft;
};

const CaptionCase kCases[] = {
    // Chinese 100..120 centred at 110: "Delete" (30 px) centred there.
    {"a button's word centred on the Chinese", {{"删除", "Delete"}, 100, 5, 20, kHeight, "f", 80, 140}, 95},
    // "Remove all" is 50 px: centred it would start at 85 and end at 135, within 80..140.
    {"a longer word still centred", {{"删除", "Remove all"}, 100, 5, 20, kHeight, "f", 80, 140}, 85},
    // Centred at 110, "Delete items" (60 px) would run to 140 exactly: still inside.
    {"a word that touches the right edge", {{"删除", "Delete items"}, 100, 5, 20, kHeight, "f", 80, 140}, 80},
    // Near the button's right edge the centred text (98..143) is pushed left to end on the edge.
    {"pushed left off the right edge", {{"删除", "Delete it"}, 110, 5, 20, kHeight, "f", 80, 135}, 90},
    // A plain caption starts at x in every language.
    {"a plain caption stays at x", {{"删除", "Delete"}, 100, 5, 40, kHeight, "f"}, 100},
};

TEST(CaptionTest, ButtonCaptionsCentreOnTheChineseAndStayOnTheButton) {
    for (const CaptionCase& c : kCases) {
        testing::RecordingCanvas canvas;
        EXPECT_EQ(captionLeft(canvas, c.caption, Language::Chinese), c.caption.x) << c.what;
        EXPECT_EQ(captionLeft(canvas, c.caption, Language::English), c.englishLeft) << c.what;

        InterfaceLanguageScope english(Language::English);
        drawCaption(canvas, c.caption, 0xFFFFFF);
        ASSERT_EQ(canvas.calls.size(), 1u) << c.what;
        EXPECT_NE(canvas.calls[0].find(" " + std::to_string(c.englishLeft) + ","), std::string::npos)
            << c.what << ": " << canvas.calls[0];
    }
}

}  // namespace
}  // namespace tarnholt
