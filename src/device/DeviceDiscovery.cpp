/*
 * Picks the keyboard's interfaces out of the backend's enumeration by vendor and product id and a
 * tag in the path.
 */
#include "device/DeviceDiscovery.h"

#include "common/Utf16.h"

namespace tarnholt {

bool findDeviceInterface(HidBackend& backend, std::string_view substring, std::string& devicePath) {
    for (const auto& info : backend.enumerate()) {
        if (info.vendorId != kKeyboardVendorId || info.productId != kKeyboardProductId) continue;
        if (info.path.find(substring) == std::string::npos) continue;
        // A path of 254 UTF-16 units fits the 255-unit buffer with its terminator, while a path of
        // 255 units is skipped.
        if (utf8ToUtf16(info.path).size() + 1 > kDevicePathCapacity) continue;
        devicePath = info.path;
        return true;
    }
    return false;
}

bool keyboardAccessDenied(HidBackend& backend) {
    for (const auto& info : backend.enumerate()) {
        if (info.vendorId != kKeyboardVendorId || info.productId != kKeyboardProductId) continue;
        const bool channel = info.path.find(kCommandChannelTag) != std::string::npos ||
                             info.path.find(kEventChannelTag) != std::string::npos;
        // Keyboard interfaces without either channel tag never count, whatever their access.
        if (channel && info.accessDenied) return true;
    }
    return false;
}

}  // namespace tarnholt
