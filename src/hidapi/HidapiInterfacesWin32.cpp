#include <hidapi.h>

#include <set>

#include "hidapi/HidapiInterfaces.h"

namespace tarnholt {

std::vector<HidDeviceInfo> listHidapiInterfaces() {
    // Windows gives every top-level collection of every interface a device path of its own that
    // already names both ("...&mi_03&col01#..."). Paths are compared by substring in lower case,
    // as the device installer reports them; Windows opens them whatever their case.
    std::vector<HidDeviceInfo> interfaces;
    std::set<std::string> seen;
    hid_device_info* list = hid_enumerate(0, 0);
    for (const hid_device_info* info = list; info != nullptr; info = info->next) {
        if (info->path == nullptr) continue;
        std::string path = info->path;
        for (char& c : path)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (!seen.insert(path).second) continue;
        interfaces.push_back({std::move(path), info->vendor_id, info->product_id});
    }
    hid_free_enumeration(list);
    return interfaces;
}

std::string hidapiOpenPath(const std::string& path) {
    return path;
}

}  // namespace tarnholt
