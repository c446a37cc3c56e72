/*
 * Shifts a report that arrived one byte short of its buffer up by one and zeroes byte 0. Any other
 * length comes back unchanged.
 */
#include "device/ReportIdRestore.h"

#include <algorithm>

namespace tarnholt {

std::size_t restoreReportId(std::span<std::uint8_t> buffer, std::size_t received) {
    if (buffer.empty() || received + 1 != buffer.size()) return received;
    // With a 64-byte buffer and 63 bytes received, the data moves to bytes 1..63 and the function
    // returns 64.
    std::copy_backward(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(received), buffer.end());
    buffer[0] = 0;
    return received + 1;
}

}  // namespace tarnholt
