/*
 * Turns each natively enumerated HID interface into one entry per top-level collection, with a
 * path that puts vendor, product, interface and collection tokens in front of the native path.
 * nativePathOf maps such a path back to the native one. buildInterfacePaths formats the token
 * string once per interface and then emits either a single entry or a numbered series of entries.
 */
#include "device/HidInterfacePath.h"

#include <algorithm>
#include <cstdio>

namespace tarnholt {

namespace {
constexpr std::string_view kPrefix = "hid#";
}

std::vector<HidDeviceInfo> buildInterfacePaths(const std::vector<NativeHidInterface>& interfaces) {
    std::vector<HidDeviceInfo> result;
    for (const auto& native : interfaces) {
        char tokens[48];
        int length =
            std::snprintf(tokens, sizeof tokens, "vid_%04x&pid_%04x", native.vendorId, native.productId);
        // A negative interface number leaves the mi token out. The mask keeps the value to two hex
        // digits, so interface 3 gives "&mi_03".
        if (native.interfaceNumber >= 0)
            length += std::snprintf(tokens + length, sizeof tokens - length, "&mi_%02x",
                                    native.interfaceNumber & 0xFF);
        const std::string prefix = std::string(kPrefix) + tokens;
        // A collection beyond the descriptor's list gets no report id, and so does every
        // collection when the list is empty.
        const auto reportId = [&](std::size_t collection) -> std::optional<std::uint8_t> {
            return collection < native.inputReportIds.size() ? native.inputReportIds[collection] : std::nullopt;
        };
        // A count of zero also lands here, so an interface whose descriptor showed no collection
        // still gets one path, without a col token.
        if (native.topLevelCollections <= 1) {
            result.push_back({.path = prefix + "#" + native.path,
                              .vendorId = native.vendorId,
                              .productId = native.productId,
                              .inputReportId = reportId(0)});
            continue;
        }
        // Collections are numbered from 1 and capped at 99, which keeps the token at two digits.
        // Three collections yield &col01, &col02 and &col03, paired with report ids at index 0, 1
        // and 2.
        for (std::size_t collection = 1; collection <= std::min<std::size_t>(native.topLevelCollections, 99);
             ++collection) {
            char col[8];
            std::snprintf(col, sizeof col, "&col%02zu", collection);
            result.push_back({.path = prefix + col + "#" + native.path,
                              .vendorId = native.vendorId,
                              .productId = native.productId,
                              .inputReportId = reportId(collection - 1)});
        }
    }
    return result;
}

std::string nativePathOf(const std::string& path) {
    if (!path.starts_with(kPrefix)) return path;
    // The search starts after "hid#", so the first '#' found is the one that ends the tokens.
    // Everything after it is returned whole, even if it contains '#'. A prefixed path with no
    // second '#' comes back unchanged.
    const auto end = path.find('#', kPrefix.size());
    if (end == std::string::npos) return path;
    return path.substr(end + 1);
}

}  // namespace tarnholt
