/*
 * Encodes, walks and edits the paired device and display streams of one macro. eventAt decodes a
 * single event, and macroEvents, streamEnd and startsEvent all walk from byte 0 by event sizes, so
 * they agree on where events and the stream end lie. The line lookups repeat renderMacroLines'
 * counting through hasDelayLine. Every edit first checks that p starts an event, then makes the
 * same splice in both fixed-size streams.
 */
#include "macros/MacroStream.h"

#include <algorithm>
#include <cstdio>

#include "keycodes/KeyCodeTable.h"

namespace tarnholt {

namespace {
constexpr std::size_t kSize = macro_layout::kStreamSize;

// Inserts bytes at p; what is pushed past the end is dropped.
void spliceIn(MacroStream& stream, std::size_t p, std::uint8_t a, std::uint8_t b) {
    // This shifts bytes p to 187 two places right, so bytes 188 and 189 fall off. At p 188 only a
    // and b are written; at p 189 nothing shifts and b is dropped.
    if (p >= kSize) return;
    std::copy_backward(stream.begin() + p, stream.end() - std::min<std::size_t>(2, kSize - p), stream.end());
    stream[p] = a;
    if (p + 1 < kSize) stream[p + 1] = b;
}

// Removes n bytes at p; the freed bytes at the end become 0.
void spliceOut(MacroStream& stream, std::size_t p, std::size_t n) {
    // Callers pass the position and size of a whole event, so p + n stays within the buffer.
    // Removing 4 bytes at 6 moves bytes 10 to 189 down to 6 to 185 and zeroes 186 to 189.
    std::copy(stream.begin() + p + n, stream.end(), stream.begin() + p);
    std::fill(stream.end() - n, stream.end(), std::uint8_t{0});
}

// Walks from byte 0 by event sizes and is true only when p is reached exactly. With events of 2
// and 4 bytes, positions 0 and 2 start events but 4 does not. The end of the stream gives false,
// since no event is there.
bool startsEvent(const MacroStreams& streams, std::size_t p) {
    for (std::size_t q = 0;;) {
        const auto event = eventAt(streams, q);
        if (!event) return false;
        if (q == p) return true;
        if (q > p) return false;
        q += event->size;
    }
}
}  // namespace

MacroStreams MacroStreams::of(const MacroRecord& record) {
    MacroStreams streams;
    std::ranges::copy(record.deviceStream(), streams.device.begin());
    std::ranges::copy(record.displayStream(), streams.display.begin());
    return streams;
}

void MacroStreams::storeInto(MacroRecord& record) const {
    std::ranges::copy(device, record.deviceStream().begin());
    std::ranges::copy(display, record.displayStream().begin());
}

// A release with 50 ms gives 0x80 | 50. A delay of 127 or more gives 0xFF for a release or 0x7F
// for a press, and the caller writes the two delay bytes.
std::uint8_t eventHead(bool release, std::uint16_t delay) {
    const std::uint8_t releaseBit = release ? macro_event::kRelease : 0;
    if (delay >= macro_event::kLongDelay) return releaseBit | macro_event::kLongDelay;
    return static_cast<std::uint8_t>(releaseBit | delay);
}

std::optional<MacroEvent> eventAt(const MacroStreams& streams, std::size_t p) {
    if (p + 2 > kSize) return std::nullopt;
    const std::uint8_t head = streams.device[p];
    MacroEvent event;
    event.position = p;
    event.release = (head & macro_event::kRelease) != 0;
    event.deviceKey = streams.device[p + 1];
    event.displayKey = streams.display[p + 1];
    // A zero key byte in either stream ends the decoding, so both streams end at the same event.
    if (event.deviceKey == 0 || event.displayKey == 0) return std::nullopt;
    if ((head & macro_event::kDelayMask) == macro_event::kLongDelay) {
        if (p + 4 > kSize) return std::nullopt;  // cut by the end of the buffer
        event.size = 4;
        // The long delay is stored high byte first, so 0x01 0x2C reads as 300.
        event.delay = static_cast<std::uint16_t>(streams.device[p + 2] << 8 | streams.device[p + 3]);
    } else {
        event.delay = head & macro_event::kDelayMask;
    }
    return event;
}

std::vector<MacroEvent> macroEvents(const MacroStreams& streams) {
    std::vector<MacroEvent> events;
    std::size_t p = 0;
    while (const auto event = eventAt(streams, p)) {
        events.push_back(*event);
        p += event->size;
    }
    return events;
}

std::size_t streamEnd(const MacroStreams& streams) {
    std::size_t p = 0;
    while (const auto event = eventAt(streams, p))
        p += event->size;
    return p;
}

bool hasDelayLine(const MacroEvent& event, bool first) {
    return event.delay != macro_event::kNoDelay && !(first && !event.release);
}

std::string delayLineText(int milliseconds) {
    char text[24];
    std::snprintf(text, sizeof text, "%d ms", milliseconds);
    return text;
}

std::string eventLineText(std::uint8_t code, bool release) {
    return nameOf(code) + (release ? " up" : " dn");
}

bool isDelayLine(const std::string& line) {
    return line.find(" ms") != std::string::npos;
}

std::vector<std::string> renderMacroLines(const MacroStreams& streams) {
    std::vector<std::string> lines;
    bool first = true;
    for (const auto& event : macroEvents(streams)) {
        if (hasDelayLine(event, first)) lines.push_back(delayLineText(event.delay));
        lines.push_back(eventLineText(event.displayKey, event.release));
        first = false;
    }
    return lines;
}

std::optional<std::size_t> findEventStartingAt(const MacroStreams& streams, std::size_t line) {
    std::size_t count = 0;
    std::size_t p = 0;
    for (bool first = true;; first = false) {
        const auto event = eventAt(streams, p);
        if (count == line) return p;
        if (!event || count > line) return std::nullopt;
        count += hasDelayLine(*event, first) ? 2 : 1;
        p += event->size;
    }
}

std::optional<std::size_t> findEventEndingAt(const MacroStreams& streams, std::size_t line) {
    std::size_t count = 0;
    std::size_t p = 0;
    for (bool first = true; const auto event = eventAt(streams, p); first = false) {
        count += hasDelayLine(*event, first) ? 2 : 1;
        if (count == line + 1) return p;
        if (count > line + 1) return std::nullopt;
        p += event->size;
    }
    return std::nullopt;
}

bool insertEvent(MacroStreams& streams, std::size_t p, std::uint8_t head, std::uint8_t deviceKey,
                 std::uint8_t displayKey) {
    // The end of the stream starts no event in startsEvent, so it is accepted here on its own.
    if (p >= kSize || (p != streamEnd(streams) && !startsEvent(streams, p))) return false;
    spliceIn(streams.device, p, head, deviceKey);
    spliceIn(streams.display, p, head, displayKey);
    return true;
}

bool removeEvent(MacroStreams& streams, std::size_t p, bool delayOnly) {
    const auto event = eventAt(streams, p);
    if (!event || !startsEvent(streams, p)) return false;
    if (!delayOnly) {
        spliceOut(streams.device, p, event->size);
        spliceOut(streams.display, p, event->size);
        return true;
    }
    return setEventDelay(streams, p, macro_event::kNoDelay);
}

bool setEventDelay(MacroStreams& streams, std::size_t p, std::uint16_t milliseconds) {
    const auto event = eventAt(streams, p);
    if (!event || !startsEvent(streams, p)) return false;
    // A two-byte event at the very end has no room for the delay bytes; it would be cut and lost.
    if (event->size == 2 && eventSize(milliseconds) == 4 && p + 4 > kSize) return false;
    const std::uint8_t head = eventHead(event->release, milliseconds);
    for (MacroStream* stream : {&streams.device, &streams.display}) {
        (*stream)[p] = head;
        if (milliseconds < macro_event::kLongDelay) {
            // Shrinking removes the two delay bytes and zero-fills the freed end.
            if (event->size == 4) spliceOut(*stream, p + 2, 2);
        } else {
            // Growing opens two bytes after the key; the delay is then written into them high byte
            // first.
            if (event->size == 2) spliceIn(*stream, p + 2, 0, 0);
            if (p + 2 < kSize) (*stream)[p + 2] = static_cast<std::uint8_t>(milliseconds >> 8);
            if (p + 3 < kSize) (*stream)[p + 3] = static_cast<std::uint8_t>(milliseconds & 0xFF);
        }
    }
    return true;
}

void normaliseFirstEvent(MacroStreams& streams) {
    // On an empty stream no event starts at 0, and nothing changes.
    setEventDelay(streams, 0, macro_event::kNoDelay);
}

}  // namespace tarnholt
