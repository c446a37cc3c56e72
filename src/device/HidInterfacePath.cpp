#include "device/HidInterfacePath.h"

#include <cstdio>
#include <map>

namespace tarnholt {

namespace {
constexpr std::string_view kPrefix = "hid#";
}

std::vector<HidDeviceInfo> buildInterfacePaths(const std::vector<NativeHidInterface>& interfaces) {
    std::map<std::string, int> collectionCount;
    for (const auto& native : interfaces)
        ++collectionCount[native.path];

    std::map<std::string, int> collectionSeen;
    std::vector<HidDeviceInfo> result;
    result.reserve(interfaces.size());
    for (const auto& native : interfaces) {
        const int collection = ++collectionSeen[native.path];
        char tokens[64];
        int length =
            std::snprintf(tokens, sizeof tokens, "vid_%04x&pid_%04x", native.vendorId, native.productId);
        if (native.interfaceNumber >= 0)
            length += std::snprintf(tokens + length, sizeof tokens - length, "&mi_%02x",
                                    native.interfaceNumber & 0xFF);
        if (collectionCount[native.path] > 1)
            std::snprintf(tokens + length, sizeof tokens - length, "&col%02d", collection % 100);
        result.push_back(
            {std::string(kPrefix) + tokens + "#" + native.path, native.vendorId, native.productId});
    }
    return result;
}

std::string nativePathOf(const std::string& path) {
    if (!path.starts_with(kPrefix)) return path;
    const auto end = path.find('#', kPrefix.size());
    if (end == std::string::npos) return path;
    return path.substr(end + 1);
}

}  // namespace tarnholt
