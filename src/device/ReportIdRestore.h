#pragma once
// Input reports of an interface without report ids come from a hidraw node without the report id
// byte that the rest of the program expects in byte 0 (as Windows delivers them). A report that
// arrived exactly one byte shorter than the buffer is such a report: its bytes move up by one
// and byte 0 becomes 0. Reports of an interface with report ids fill the buffer (or are shorter
// reports of another collection) and are left as they are.

#include <cstddef>
#include <cstdint>
#include <span>

namespace tarnholt {

// Returns the report's length with its id byte.
std::size_t restoreReportId(std::span<std::uint8_t> buffer, std::size_t received);

}  // namespace tarnholt
