#pragma once
// The keyboard's factory key table: every key's slot holds its own code's usage as a single key,
// with a few consumer keys and fixed entries for the slots no key uses.

#include <array>
#include <cstdint>

#include "settings/SettingsImage.h"

namespace tarnholt {

using KeyTableBytes = std::array<std::uint8_t, image_layout::kKeyTableSize>;

const KeyTableBytes& defaultKeyTable();

}  // namespace tarnholt
