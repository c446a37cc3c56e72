#pragma once
// The virtual-key code of a key event's native scan code, with the platform's own numbering: the
// key's physical position on every platform, so the key a person presses names the usage the
// keyboard sends for it. Built per platform (NativeKeyCodePosix.cpp, NativeKeyCodeWin32.cpp).

#include <cstdint>

namespace tarnholt {

// X11 and Wayland: the XKB key code (evdev code + 8). Windows: the set-1 scan code of the key
// message, bit 8 set for an extended (E0) key. 0 for a key the key code table has no code for.
std::uint8_t codeOfNativeScanCode(std::uint32_t scanCode);

// The evdev code of a Windows scan code (0 for none); portable, so any platform can test it.
std::uint32_t evdevOfWindowsScanCode(std::uint32_t scanCode);

}  // namespace tarnholt
