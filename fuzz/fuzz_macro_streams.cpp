// Macro streams come from a file and are edited by many small operations: any stream and any
// sequence of operations must keep the two streams in step (they differ only in key bytes),
// never reach past byte 190, and keep the rendered lines and the line lookups in agreement.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "macros/MacroStream.h"

namespace {
using namespace tarnholt;

class Input {
  public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return pos_ >= size_; }
    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    std::uint16_t word() { return static_cast<std::uint16_t>(byte() << 8 | byte()); }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

void check(bool condition) {
    if (!condition) __builtin_trap();
}

void checkInvariants(const MacroStreams& s) {
    const std::size_t end = streamEnd(s);
    check(end <= macro_layout::kStreamSize);
    std::vector<bool> keyByte(macro_layout::kStreamSize + 1, false);
    for (const auto& event : macroEvents(s))
        keyByte[event.position + 1] = true;
    if (end + 1 < macro_layout::kStreamSize) keyByte[end + 1] = true;  // an event cut by the end
    for (std::size_t i = 0; i < macro_layout::kStreamSize; ++i)
        check(s.device[i] == s.display[i] || keyByte[i]);

    const std::vector<std::string> lines = renderMacroLines(s);
    check(findEventStartingAt(s, lines.size()) == end);
    check(!findEventEndingAt(s, lines.size()));
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const auto starting = findEventStartingAt(s, line);
        const auto ending = findEventEndingAt(s, line);
        if (isDelayLine(lines[line])) {
            check(starting && !ending && findEventEndingAt(s, line + 1) == starting);
        } else {
            check(ending.has_value());
            const auto event = eventAt(s, *ending);
            check(event && lines[line] == eventLineText(event->displayKey, event->release));
            const bool ownsDelayLine = line > 0 && isDelayLine(lines[line - 1]);
            check(ownsDelayLine ? !starting : starting == ending);
        }
    }
}

std::uint8_t nonZero(std::uint8_t b) {
    return b == 0 ? 1 : b;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    MacroStreams s;
    for (auto& b : s.device)
        b = in.byte();
    s.display = s.device;
    const std::uint8_t mask = in.byte();
    for (const auto& event : macroEvents(s))
        s.display[event.position + 1] = nonZero(static_cast<std::uint8_t>(event.deviceKey ^ mask));
    checkInvariants(s);

    while (!in.empty()) {
        const std::uint8_t op = in.byte();
        const std::size_t line = in.byte() % 100;
        switch (op % 6) {
            case 0:
                if (const auto p = findEventStartingAt(s, line)) {
                    const std::uint8_t head = static_cast<std::uint8_t>((op & 0x80) | (in.byte() % 127));
                    // A full stream has no room at its end.
                    check(insertEvent(s, *p, head, nonZero(in.byte()), nonZero(in.byte())) ==
                          (*p < macro_layout::kStreamSize));
                }
                break;
            case 1:
            case 2:
                if (const auto p = findEventEndingAt(s, line)) check(removeEvent(s, *p, op % 6 == 2));
                break;
            case 3:
                if (const auto p = findEventStartingAt(s, line); p && *p < streamEnd(s)) {
                    // Only a two-byte event at the very end cannot take the two delay bytes.
                    const std::uint16_t delay = in.word();
                    const bool noRoom = eventAt(s, *p)->size == 2 && eventSize(delay) == 4 &&
                                        *p + 4 > macro_layout::kStreamSize;
                    const MacroStreams before = s;
                    check(setEventDelay(s, *p, delay) != noRoom);
                    if (noRoom) check(s == before);
                }
                break;
            case 4:
                normaliseFirstEvent(s);
                break;
            default: {
                // Any position: an operation either acts on an event boundary or changes nothing.
                const std::size_t p = in.byte();
                const MacroStreams before = s;
                if (!setEventDelay(s, p, in.word())) check(s == before);
                const MacroStreams between = s;
                if (!removeEvent(s, p, (op & 0x80) != 0)) check(s == between);
                break;
            }
        }
        checkInvariants(s);
    }
    return 0;
}
