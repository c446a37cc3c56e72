/*
 * Tests the free functions over a macro's paired device and display streams. They cover delay
 * encoding in head bytes, rendering to text lines, mapping line numbers to byte positions, the end
 * rule and the 190-byte capacity, and in-place insert, remove, set-delay and normalise edits. An
 * event is a head byte and a key byte. Device holds a usage code and display holds the key code.
 * The head carries direction and a delay up to 126 ms, or 0x7F or 0xFF followed by a two-byte
 * big-endian delay. Edits that take a position refuse one inside an event and leave the streams
 * unchanged.
 */
#include "macros/MacroStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MacroTestSupport.h"

namespace tarnholt {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::A;
using testing::B;
using testing::C;
using testing::streamsOf;

// Copies the first n bytes so only the written head of a fixed-size stream is compared.
Bytes prefix(const MacroStream& stream, std::size_t n) {
    return Bytes(stream.begin(), stream.begin() + n);
}

TEST(MacroStream, SetEventDelayWritesTheDocumentedEncodings) {
    struct Case {
        bool release;
        std::uint16_t delay;
        Bytes device;  // the event, then the next event's first two bytes
    };
    // 126 ms fits in the head; 127 and up take the four-byte form, e.g. 200 as 0x00 0xC8. 0 ms
    // gives head 0x00 or 0x80. A trailing 0x00 0x00 shows nothing follows B's event.
    const Case cases[] = {
        {false, 200, {0x7F, 0x04, 0x00, 0xC8, 0x81, 0x05}},
        {true, 200, {0xFF, 0x04, 0x00, 0xC8, 0x81, 0x05}},
        {false, 126, {0x7E, 0x04, 0x81, 0x05, 0x00, 0x00}},
        {true, 126, {0xFE, 0x04, 0x81, 0x05, 0x00, 0x00}},
        {false, 127, {0x7F, 0x04, 0x00, 0x7F, 0x81, 0x05}},
        {true, 300, {0xFF, 0x04, 0x01, 0x2C, 0x81, 0x05}},
        {false, 0, {0x00, 0x04, 0x81, 0x05, 0x00, 0x00}},
        {true, 0, {0x80, 0x04, 0x81, 0x05, 0x00, 0x00}},
        {true, 60000, {0xFF, 0x04, 0xEA, 0x60, 0x81, 0x05}},
    };
    for (const auto& c : cases) {
        // From the two-byte form and from the four-byte form: the result must not depend on it.
        for (std::uint16_t before : {std::uint16_t{1}, std::uint16_t{500}}) {
            MacroStreams s = streamsOf({{A, c.release, before}, {B, true}});
            ASSERT_TRUE(setEventDelay(s, 0, c.delay));
            EXPECT_EQ(prefix(s.device, 6), c.device) << c.delay << " from " << before;
            Bytes display = c.device;
            display[1] = A;
            // eventSize gives 2 or 4 bytes, which locates the next event's key byte in display.
            display[eventSize(c.delay) + 1] = B;
            EXPECT_EQ(prefix(s.display, 6), display) << c.delay << " from " << before;
            EXPECT_EQ(eventHead(c.release, c.delay), c.device[0]);
        }
    }
}

TEST(MacroStream, RendersLinesWithTheDelayRules) {
    struct Case {
        const char* what;
        MacroStreams streams;
        std::vector<std::string> lines;
    };
    // A first press hides its delay, a first release shows it, 0 ms is listed, 1 ms means no delay
    // line, and 0xF0 and 0xF2 render as mouse buttons.
    const Case cases[] = {
        {"empty", MacroStreams{}, {}},
        {"no delays",
         streamsOf({{A, false}, {A, true}, {B, false}, {B, true}}),
         {"A  dn", "A  up", "B  dn", "B  up"}},
        {"200 ms",
         streamsOf({{A, false}, {B, false, 200}, {B, true, 200}}),
         {"A  dn", "200 ms", "B  dn", "200 ms", "B  up"}},
        {"first press hides its delay",
         streamsOf({{A, false, 50}, {A, true, 50}}),
         {"A  dn", "50 ms", "A  up"}},
        {"first release shows its delay", streamsOf({{A, true, 50}}), {"50 ms", "A  up"}},
        {"0 ms is shown", streamsOf({{A, false}, {A, true, 0}}), {"A  dn", "0 ms", "A  up"}},
        {"mouse", streamsOf({{0xF0, false}, {0xF2, true, 126}}), {"MsLB dn", "126 ms", "MsMB up"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(renderMacroLines(c.streams), c.lines) << c.what;

    // 1 ms in the four-byte form is still "no delay".
    MacroStreams longOne = streamsOf({{A, false}, {A, true, 200}});
    // Rewrites the delay bytes to 1 while keeping the four-byte head.
    longOne.device[4] = longOne.display[4] = 0;
    longOne.device[5] = longOne.display[5] = 1;
    EXPECT_EQ(renderMacroLines(longOne), (std::vector<std::string>{"A  dn", "A  up"}));
}

TEST(MacroStream, LookupsAgreeWithTheRenderedLines) {
    // Lines: 0 "A  dn" | 1 "300 ms" 2 "B  dn" | 3 "0 ms" 4 "B  up" | 5 "A  up" | 6 end
    const MacroStreams s = streamsOf({{A, false, 40}, {B, false, 300}, {B, true, 0}, {A, true}});
    ASSERT_EQ(renderMacroLines(s).size(), 6u);
    struct Case {
        std::size_t line;
        std::optional<std::size_t> starting, ending;
    };
    const Case cases[] = {
        {0, 0, 0},
        {1, 2, std::nullopt},
        {2, std::nullopt, 2},
        {3, 6, std::nullopt},
        {4, std::nullopt, 6},
        {5, 8, 8},
        {6, 10, std::nullopt},  // after the last event
        {7, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(findEventStartingAt(s, c.line), c.starting) << c.line;
        EXPECT_EQ(findEventEndingAt(s, c.line), c.ending) << c.line;
    }
    EXPECT_EQ(findEventStartingAt(MacroStreams{}, 0), 0u);
}

TEST(MacroStream, StreamEndsAtAZeroKeyInEitherStreamOrACutEvent) {
    MacroStreams s = streamsOf({{A, false}, {B, false}, {C, false}});
    // Zeroing B's device key ends the stream at 2, even though display still holds B.
    s.device[3] = 0;  // a key without a HID usage: the keyboard would stop here too
    EXPECT_EQ(renderMacroLines(s), std::vector<std::string>{"A  dn"});
    EXPECT_EQ(streamEnd(s), 2u);
    EXPECT_EQ(findEventStartingAt(s, 1), 2u);
    EXPECT_EQ(findEventStartingAt(s, 2), std::nullopt);

    MacroStreams cut = streamsOf({{A, false}});
    // A 0x7F head at 188 needs four bytes but only two remain in 190, so the stream ends there
    // after 94 events.
    cut.device[188] = cut.display[188] = 0x7F;  // four-byte event at 188 cannot fit
    cut.device[189] = 0x04;
    cut.display[189] = A;
    for (std::size_t p = 2; p < 188; p += 2) {
        cut.device[p] = cut.display[p] = 0x01;
        cut.device[p + 1] = 0x04;
        cut.display[p + 1] = A;
    }
    EXPECT_EQ(streamEnd(cut), 188u);
    EXPECT_EQ(renderMacroLines(cut).size(), 94u);
}

TEST(MacroStream, InsertingIntoAFullStreamDropsTheLastTwoBytes) {
    MacroStreams s;
    for (std::size_t p = 0; p < 190; p += 2) {
        // p / 2 % 2 alternates press and release heads, so 95 two-byte events fill all 190 bytes.
        s.device[p] = s.display[p] = static_cast<std::uint8_t>(p / 2 % 2 ? 0x81 : 0x01);
        s.device[p + 1] = 0x04;
        s.display[p + 1] = A;
    }
    s.device[189] = 0x05;  // the last event's key: dropped
    s.display[189] = B;
    const MacroStreams before = s;
    ASSERT_EQ(streamEnd(s), 190u);
    // No room behind the last byte: appending, or giving the last event a long delay, would lose
    // an event, so neither acts.
    EXPECT_FALSE(insertEvent(s, 190, 0x01, 0x06, C));
    // Growing the last event to 300 ms would need two more bytes, so it is refused like the
    // append.
    EXPECT_FALSE(setEventDelay(s, 188, 300));
    EXPECT_EQ(s, before);
    // Inserting at 2 shifts everything right by two and drops the final event, so byte 189 now
    // holds what was at 187.
    ASSERT_TRUE(insertEvent(s, 2, 0x01, 0x06, C));
    EXPECT_EQ(s.device[2], 0x01);
    EXPECT_EQ(s.device[3], 0x06);
    EXPECT_EQ(s.display[3], C);
    EXPECT_TRUE(std::equal(before.device.begin() + 2, before.device.begin() + 188, s.device.begin() + 4));
    EXPECT_EQ(s.device[189], 0x04);
    EXPECT_EQ(streamEnd(s), 190u);
    EXPECT_EQ(renderMacroLines(s).size(), 95u);
}

TEST(MacroStream, RemovingAnEventOrOnlyItsDelay) {
    const MacroStreams s = streamsOf({{A, false}, {B, true, 300}, {C, false, 20}});
    struct Case {
        std::size_t position;
        bool delayOnly;
        std::vector<std::string> lines;
        Bytes device;
    };
    // Removing only B's delay shrinks its head to 0x81 and moves C two bytes left. Removing all of
    // B drops four bytes. Removing C's delay makes it 0x01. Removing A leaves B up as first event,
    // so its 300 ms is still shown.
    const Case cases[] = {
        {2, true, {"A  dn", "B  up", "20 ms", "C  dn"}, {0x01, 0x04, 0x81, 0x05, 0x14, 0x06, 0x00, 0x00}},
        {2, false, {"A  dn", "20 ms", "C  dn"}, {0x01, 0x04, 0x14, 0x06, 0x00, 0x00, 0x00, 0x00}},
        {6, true, {"A  dn", "300 ms", "B  up", "C  dn"}, {0x01, 0x04, 0xFF, 0x05, 0x01, 0x2C, 0x01, 0x06}},
        {0, false, {"300 ms", "B  up", "20 ms", "C  dn"}, {0xFF, 0x05, 0x01, 0x2C, 0x14, 0x06, 0x00, 0x00}},
    };
    for (const auto& c : cases) {
        MacroStreams t = s;
        ASSERT_TRUE(removeEvent(t, c.position, c.delayOnly));
        EXPECT_EQ(renderMacroLines(t), c.lines) << c.position << c.delayOnly;
        EXPECT_EQ(prefix(t.device, 8), c.device) << c.position << c.delayOnly;
        // Bytes freed at the tail are zeroed.
        EXPECT_TRUE(std::all_of(t.device.begin() + 8, t.device.end(), [](auto b) { return b == 0; }));
    }
}

TEST(MacroStream, DeletingTheFirstEventThenNormalisingGivesTheSecondOneMs) {
    MacroStreams s = streamsOf({{A, false}, {B, false, 300}, {B, true}});
    ASSERT_TRUE(removeEvent(s, 0, false));
    // Normalising turns B's four-byte 300 ms press into the two-byte 1 ms head 0x01.
    normaliseFirstEvent(s);
    EXPECT_EQ(prefix(s.device, 6), (Bytes{0x01, 0x05, 0x81, 0x05, 0x00, 0x00}));
    EXPECT_EQ(prefix(s.display, 6), (Bytes{0x01, B, 0x81, B, 0x00, 0x00}));

    MacroStreams release = streamsOf({{A, true, 300}});
    normaliseFirstEvent(release);
    // A first release is normalised to 0x81 the same way.
    EXPECT_EQ(prefix(release.device, 4), (Bytes{0x81, 0x04, 0x00, 0x00}));
    MacroStreams empty;
    // An empty stream is left unchanged.
    normaliseFirstEvent(empty);
    EXPECT_EQ(empty, MacroStreams{});
}

TEST(MacroStream, OperationsRefusePositionsInsideAnEvent) {
    MacroStreams s = streamsOf({{A, false, 300}, {B, false}});
    const MacroStreams before = s;
    // Positions 1 and 2 lie inside A's four-byte event, and 6 is the stream end, which is no event
    // to remove.
    EXPECT_FALSE(insertEvent(s, 2, 0x01, 0x06, C));
    EXPECT_FALSE(removeEvent(s, 1, false));
    EXPECT_FALSE(setEventDelay(s, 2, 10));
    EXPECT_FALSE(removeEvent(s, 6, false));  // the end of the stream is no event
    EXPECT_EQ(s, before);
    EXPECT_TRUE(insertEvent(s, 6, 0x81, 0x05, B));  // appending at the end is allowed
    EXPECT_EQ(renderMacroLines(s).back(), "B  up");
}

}  // namespace
}  // namespace tarnholt
