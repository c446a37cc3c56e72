#pragma once
// The emulated keyboard's memory on disk, so a demo shows its settings surviving a restart.
//
// Layout (6692 bytes, exactly):
//   0     4    magic "TKEM"
//   4     1    format version, 1
//   5     2    firmware major, minor
//   7     5    lighting bytes in wire order (speed stored as 10 - speed)
//   12    1    game mode
//   13    1    report rate
//   14    1    key response
//   15    512  key table
//   527   21   enable bitmap
//   548   6144 macro slots 0..31, 192 bytes each

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "common/Result.h"
#include "device/emulator/KeyboardMemory.h"

namespace tarnholt {

inline constexpr std::size_t kEmulatorStateFileSize = 6692;

std::vector<std::uint8_t> encodeEmulatorState(const KeyboardMemory& memory);
Result<KeyboardMemory> decodeEmulatorState(std::span<const std::uint8_t> bytes);

// A missing file is an error like any other; the caller decides what a missing file means.
Result<KeyboardMemory> loadEmulatorState(const std::filesystem::path& path);
Status saveEmulatorState(const std::filesystem::path& path, const KeyboardMemory& memory);

}  // namespace tarnholt
