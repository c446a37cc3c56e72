#include "keycodes/NativeKeyCode.h"

namespace tarnholt {

namespace {

constexpr std::uint32_t kExtended = 0x100;

struct ExtendedKey {
    std::uint32_t scanCode;  // with the extended bit
    std::uint32_t evdev;
};

// The extended (E0) keys, whose evdev codes are not their scan codes.
constexpr ExtendedKey kExtendedKeys[] = {
    {0x11C, 96},   // keypad Enter
    {0x11D, 97},   // right Ctrl
    {0x135, 98},   // keypad /
    {0x137, 99},   // Print Screen
    {0x138, 100},  // right Alt
    {0x147, 102},  // Home
    {0x148, 103},  // Up
    {0x149, 104},  // Page Up
    {0x14B, 105},  // Left
    {0x14D, 106},  // Right
    {0x14F, 107},  // End
    {0x150, 108},  // Down
    {0x151, 109},  // Page Down
    {0x152, 110},  // Insert
    {0x153, 111},  // Delete
    {0x15B, 125},  // left Win
    {0x15C, 126},  // right Win
    {0x15D, 127},  // menu
    {0x12E, 114},  // volume down
    {0x130, 115},  // volume up
    {0x122, 164},  // play/pause
    {0x16D, 171},  // media select
    {0x145, 69},   // Num Lock: Windows reports it extended, and Pause (E1 1D 45) as plain 0x45
};

constexpr std::uint32_t kPauseScanCode = 0x45;
constexpr std::uint32_t kPauseEvdev = 119;
constexpr std::uint32_t kLastBaseKey = 88;  // F12: up to here evdev codes are the set-1 scan codes

}  // namespace

std::uint32_t evdevOfWindowsScanCode(std::uint32_t scanCode) {
    if (scanCode == kPauseScanCode) return kPauseEvdev;
    if (scanCode < kExtended) return scanCode <= kLastBaseKey ? scanCode : 0;
    for (const auto& key : kExtendedKeys)
        if (key.scanCode == scanCode) return key.evdev;
    return 0;
}

}  // namespace tarnholt
