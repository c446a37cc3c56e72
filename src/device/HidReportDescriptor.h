#pragma once
// The little of a HID report descriptor the program needs: how many top-level collections an
// interface has. Windows gives each of them its own device path ("colNN"); a hidraw node serves
// them all, and the paths built for it (HidInterfacePath.h) name each one the same way.

#include <cstddef>
#include <cstdint>
#include <span>

namespace tarnholt {

// Counts the collections opened at nesting depth 0. Stops at a truncated item.
std::size_t countTopLevelCollections(std::span<const std::uint8_t> descriptor);

}  // namespace tarnholt
