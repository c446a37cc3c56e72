#include <fcntl.h>
#include <hidapi.h>
#include <unistd.h>

#include <cerrno>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <utility>

#include "device/HidInterfacePath.h"
#include "device/HidReportDescriptor.h"
#include "hidapi/HidapiInterfaces.h"

namespace tarnholt {

namespace {

// The node's report descriptor as the kernel exposes it; empty when it cannot be read.
std::vector<std::uint8_t> readReportDescriptor(const std::string& nodePath) {
    const auto node = std::filesystem::path(nodePath).filename();
    std::ifstream in(std::filesystem::path("/sys/class/hidraw") / node / "device" / "report_descriptor",
                     std::ios::binary);
    if (!in) return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// hidapi opens a node for reading and writing; a node without both permissions for this user
// (no rule grants them) is listed all the same but never opens.
bool accessDenied(const std::string& nodePath) {
    if (faccessat(AT_FDCWD, nodePath.c_str(), R_OK | W_OK, AT_EACCESS) == 0) return false;
    return errno == EACCES || errno == EPERM;
}

}  // namespace

std::vector<HidDeviceInfo> listHidapiInterfaces() {
    // hidapi lists a hidraw node once per usage it finds in the descriptor (nested ones and
    // repeats included, before 0.14): one entry per node, its top-level collections counted from
    // the descriptor itself.
    std::vector<NativeHidInterface> interfaces;
    std::map<std::string, std::set<std::pair<unsigned, unsigned>>> usages;
    hid_device_info* list = hid_enumerate(0, 0);
    for (const hid_device_info* info = list; info != nullptr; info = info->next) {
        if (info->path == nullptr) continue;
        auto& seen = usages[info->path];
        if (seen.empty())
            interfaces.push_back({info->path, info->vendor_id, info->product_id, info->interface_number, 1});
        seen.emplace(info->usage_page, info->usage);
    }
    hid_free_enumeration(list);
    for (auto& native : interfaces) {
        const auto descriptor = readReportDescriptor(native.path);
        const std::size_t counted = descriptor.empty() ? 0 : countTopLevelCollections(descriptor);
        native.topLevelCollections = counted > 0 ? counted : usages[native.path].size();
        if (counted > 0) native.inputReportIds = topLevelInputReportIds(descriptor);
    }
    std::map<std::string, bool> denied;
    for (const auto& native : interfaces)
        denied[native.path] = accessDenied(native.path);
    auto result = buildInterfacePaths(interfaces);
    for (auto& info : result)
        info.accessDenied = denied[nativePathOf(info.path)];
    return result;
}

std::string hidapiOpenPath(const std::string& path) {
    return nativePathOf(path);
}

}  // namespace tarnholt
