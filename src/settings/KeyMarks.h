#pragma once
// Which keys the picture shows as changed from their factory state. Derived, never stored.

#include <array>
#include <cstdint>

#include "settings/KeyFunctionTable.h"
#include "settings/SettingsImage.h"

namespace tarnholt {

using KeyMarks = std::array<std::uint8_t, 255>;

// Recomputes the marks of keys 0..125; entries 126..254 are left as they are. Key 100 shares its
// slot with key 101 and is never marked.
void computeKeyMarks(const SettingsImage& image, const KeyFunctionTable& keyFunctions, KeyMarks& marks);

}  // namespace tarnholt
