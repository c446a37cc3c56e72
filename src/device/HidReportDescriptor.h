#pragma once
// The little of a HID report descriptor the program needs: how many top-level collections an
// interface has, and the report id of each one's input reports. Windows gives each collection its
// own device path ("colNN"); a hidraw node serves them all, and the paths built for it
// (HidInterfacePath.h) name each one the same way. On such a node the report id in byte 0 is what
// tells one collection's input reports from another's.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tarnholt {

// Counts the collections opened at nesting depth 0. Stops at a truncated item.
std::size_t countTopLevelCollections(std::span<const std::uint8_t> descriptor);

// For each top-level collection, in order: the report id in effect at its first input item, or
// none when it declares no input or the descriptor uses no report ids. Stops at a truncated item.
std::vector<std::optional<std::uint8_t>> topLevelInputReportIds(std::span<const std::uint8_t> descriptor);

}  // namespace tarnholt
