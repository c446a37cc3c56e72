#pragma once
// The firmware version the keyboard emulator reports by default. The build writes the same
// version into VER.bin, so a demo run against a fresh emulator finds its firmware up to date.
// The build reads the numbers from the line below: keep it in the form "kEmulatorDefaultFirmware{M, N}",
// one digit each.

#include <cstdint>

namespace tarnholt {

struct FirmwareVersion {
    std::uint8_t major = 0;
    std::uint8_t minor = 0;
    bool operator==(const FirmwareVersion&) const = default;
};

inline constexpr FirmwareVersion kEmulatorDefaultFirmware{1, 0};

}  // namespace tarnholt
