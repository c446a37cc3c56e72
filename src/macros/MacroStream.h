#pragma once
// The event streams of a macro and the operations that recording and editing use.
//
// A macro holds two 190-byte streams with the same bytes at the same positions except the key
// byte of each event: the device stream carries HID usages (what the keyboard plays), the display
// stream the host's key codes (what the event list names). An event is [head, key] or
// [head, key, delay high, delay low]: head bit 7 = release, bits 0-6 = delay in ms (0-126), or
// 127 when the delay follows in the two extra bytes. 1 ms means "no delay" and is not shown.
//
// Every operation changes both streams alike and never writes past byte 190. The stream ends at
// the first event whose key byte is 0 in either stream or whose bytes do not all lie before byte
// 190, so rendering, the line lookups and the append position always see the same events.
//
// Lines: each event is one line ("%s dn" / "%s up"), or two when a delay line "%d ms" precedes
// it. Rendering and the lookups share one rule for that: the delay line is shown unless the delay
// is 1 ms or the event is a press at the very start of the stream. A 0 ms delay is therefore kept,
// shown as "0 ms" and counted as two lines, so line indexes and events stay in step.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "macros/MacroLibrary.h"

namespace tarnholt {

namespace macro_event {
inline constexpr std::uint8_t kRelease = 0x80;
inline constexpr std::uint8_t kDelayMask = 0x7F;
inline constexpr std::uint8_t kLongDelay = 0x7F;  // head value: the delay follows in two bytes
inline constexpr std::uint16_t kNoDelay = 1;
inline constexpr std::uint16_t kMaxDelay = 60000;
inline constexpr std::uint8_t kMouseLeft = 0xF0;
inline constexpr std::uint8_t kMouseRight = 0xF1;
inline constexpr std::uint8_t kMouseMiddle = 0xF2;
}  // namespace macro_event

// The current macro: the two streams of the macro being edited.
struct MacroStreams {
    MacroStream device{};
    MacroStream display{};

    static MacroStreams of(const MacroRecord& record);
    void storeInto(MacroRecord& record) const;
    bool operator==(const MacroStreams&) const = default;
};

struct MacroEvent {
    std::size_t position = 0;
    std::size_t size = 2;  // 2, or 4 with the delay in two extra bytes
    bool release = false;
    std::uint16_t delay = 1;
    std::uint8_t deviceKey = 0;
    std::uint8_t displayKey = 0;
};

// Head byte for a delay in the two-byte form (delay below 127) or the four-byte form.
std::uint8_t eventHead(bool release, std::uint16_t delay);
inline std::size_t eventSize(std::uint16_t delay) {
    return delay >= macro_event::kLongDelay ? 4 : 2;
}

// The event at p, or nothing when the stream ends at p.
std::optional<MacroEvent> eventAt(const MacroStreams& streams, std::size_t p);
std::vector<MacroEvent> macroEvents(const MacroStreams& streams);
// The byte position where the stream ends: where recording appends.
std::size_t streamEnd(const MacroStreams& streams);
inline bool eventFits(const MacroStreams& streams, std::size_t size) {
    return streamEnd(streams) + size <= macro_layout::kStreamSize;
}

bool hasDelayLine(const MacroEvent& event, bool first);
std::string delayLineText(int milliseconds);  // "%d ms"
std::string eventLineText(std::uint8_t code,
                          bool release);    // "%s dn" / "%s up", name from the key code table
bool isDelayLine(const std::string& line);  // contains " ms"

// The event list's lines, in stream order.
std::vector<std::string> renderMacroLines(const MacroStreams& streams);

// Position of the event whose first line is `line`; `line` equal to the number of lines gives the
// end of the stream. Nothing when no event starts there.
std::optional<std::size_t> findEventStartingAt(const MacroStreams& streams, std::size_t line);
// Position of the event whose last line is `line`, or nothing.
std::optional<std::size_t> findEventEndingAt(const MacroStreams& streams, std::size_t line);

// Each operation below acts only when p is where an event starts (InsertEvent also accepts the end
// of the stream) and reports whether it did.

// Puts the two-byte event [head, key] at p; the last two bytes of the buffer are dropped.
bool insertEvent(MacroStreams& streams, std::size_t p, std::uint8_t head, std::uint8_t deviceKey,
                 std::uint8_t displayKey);
// Removes the event at p, or only its delay (the event keeps its release bit with 1 ms).
bool removeEvent(MacroStreams& streams, std::size_t p, bool delayOnly);
// Gives the event at p the delay, switching between the two- and four-byte forms; growing drops
// the last two bytes of the buffer.
bool setEventDelay(MacroStreams& streams, std::size_t p, std::uint16_t milliseconds);
// The first event gets the 1 ms delay in the two-byte form.
void normaliseFirstEvent(MacroStreams& streams);

}  // namespace tarnholt
