#pragma once
// The three numberings of a key: its index on the keyboard picture (0..107, 108..125 repeat
// 0..17 for the change marks), its slot in the key table (= its bit in the enable bitmap), and
// its own code (a Windows virtual-key code).

#include <array>
#include <cstddef>
#include <cstdint>

namespace tarnholt {

inline constexpr std::size_t kKeyCount = 108;        // keys of the picture and of the host records
inline constexpr std::size_t kMarkedKeyCount = 126;  // keys the change marks are computed for
inline constexpr std::uint8_t kNoKey = 0xFF;

// The own code of key i, i = 0..107.
extern const std::array<std::uint8_t, kKeyCount> recordKeyCodes;
// The byte offset of key i's entry within the key table, i = 0..125.
extern const std::array<std::uint16_t, kMarkedKeyCount> keyEntryOffsets;

inline std::size_t keySlot(std::size_t key) {
    return keyEntryOffsets[key] / 4;
}

}  // namespace tarnholt
