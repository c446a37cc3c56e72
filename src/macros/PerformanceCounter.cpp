#include "macros/PerformanceCounter.h"

#include "macros/MacroStream.h"

namespace tarnholt {

std::uint16_t measureDelay(std::uint64_t previous, std::uint64_t current, std::uint64_t frequency) {
    if (current <= previous || frequency == 0) return 0;
    const std::uint64_t ticks = current - previous;
    // Microseconds first, then milliseconds, both truncating; split so that long pauses cannot
    // overflow 64 bits.
    const std::uint64_t whole = ticks / frequency;
    if (whole > macro_event::kMaxDelay / 1000) return macro_event::kMaxDelay;
    const std::uint64_t micros = whole * 1'000'000 + (ticks % frequency) * 1'000'000 / frequency;
    const std::uint64_t millis = micros / 1000;
    return static_cast<std::uint16_t>(millis > macro_event::kMaxDelay ? macro_event::kMaxDelay : millis);
}

}  // namespace tarnholt
