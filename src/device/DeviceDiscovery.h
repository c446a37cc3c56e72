#pragma once
// Finding the keyboard's interfaces among the present HID interfaces: vendor and product id and a
// case-sensitive substring of the device path; the first match in enumeration order wins.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "device/HidBackend.h"

namespace tarnholt {

inline constexpr std::uint16_t kKeyboardVendorId = 0x04D9;
inline constexpr std::uint16_t kKeyboardProductId = 0xA12B;
// The command channel carries command and data reports; the event channel acknowledgements and
// key events.
inline constexpr std::string_view kCommandChannelTag = "mi_03";
inline constexpr std::string_view kEventChannelTag = "ol04";
// The path buffer holds 255 UTF-16 units, the terminating zero included.
inline constexpr std::size_t kDevicePathCapacity = 255;

// Searches the interfaces the backend enumerates. On a match the path is copied into
// `devicePath` and true is returned; otherwise `devicePath` keeps its previous contents. A path
// that does not fit the path buffer is skipped: cutting it could name another interface.
bool findDeviceInterface(HidBackend& backend, std::string_view substring, std::string& devicePath);

// Whether a channel that did not open failed for want of permission: the keyboard's command or
// event interface is listed, but this user may not open it. Tells "no access" from "no keyboard".
bool keyboardAccessDenied(HidBackend& backend);

}  // namespace tarnholt
