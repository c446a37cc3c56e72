#pragma once
// Device paths for HID interfaces whose native path does not tell the interfaces apart by name
// (a Linux hidraw node is "/dev/hidrawN"). The keyboard's channels are found by a substring of
// the path ("mi_03" for the command channel, "ol04" for the event channel), so each interface
// gets a path that carries the same tokens a Windows device path carries:
//
//   hid#vid_VVVV&pid_PPPP[&mi_II][&colCC]#<native path>
//
//   VVVV, PPPP  vendor and product id, four lower-case hex digits;
//   mi_II       the USB interface number, two lower-case hex digits; left out when the
//               interface has no number (not a USB device);
//   colCC       the top-level collection, 01 for the first in the report descriptor, two decimal
//               digits; one path per collection. Left out when the interface has a single
//               top-level collection (Windows names such an interface the same way);
//   <native path>  unchanged, after the second '#', so opening maps the path back exactly and two
//               identical keyboards keep distinct paths.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "device/HidBackend.h"

namespace tarnholt {

// One interface (a hidraw node) as the native enumeration reports it.
struct NativeHidInterface {
    std::string path;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    int interfaceNumber = -1;  // -1: none
    std::size_t topLevelCollections = 1;
    // Per top-level collection, its input report id (HidReportDescriptor.h); empty when the
    // descriptor could not be read.
    std::vector<std::optional<std::uint8_t>> inputReportIds = {};
};

// The interfaces in enumeration order, each collection of each with its built path.
std::vector<HidDeviceInfo> buildInterfacePaths(const std::vector<NativeHidInterface>& interfaces);

// The native path inside a built path; any other path is returned as it is.
std::string nativePathOf(const std::string& path);

}  // namespace tarnholt
