#include "hidapi/HidapiBackend.h"

#include <fcntl.h>
#include <hidapi.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <utility>

#include "device/HidInterfacePath.h"
#include "device/HidReportDescriptor.h"
#include "device/ReportIdRestore.h"

namespace tarnholt {

namespace {

std::string narrow(const wchar_t* text) {
    std::string result;
    if (text == nullptr) return result;
    for (; *text != 0; ++text)
        result += *text < 0x80 ? static_cast<char>(*text) : '?';
    return result;
}

std::string lastError(hid_device* device, const char* fallback) {
    const std::string text = narrow(hid_error(device));
    return text.empty() ? fallback : text;
}

class HidapiHandle : public HidHandle {
  public:
    explicit HidapiHandle(hid_device* device) : device_(device) {}
    ~HidapiHandle() override { hid_close(device_); }

    HidIoResult setFeature(std::span<const std::uint8_t> report) override {
        const int sent = hid_send_feature_report(device_, report.data(), report.size());
        if (sent < 0) return HidIoResult::failure(lastError(device_, "set feature failed"));
        return HidIoResult::success(static_cast<std::size_t>(sent));
    }

    HidIoResult getFeature(std::span<std::uint8_t> report) override {
        const int got = hid_get_feature_report(device_, report.data(), report.size());
        if (got < 0) return HidIoResult::failure(lastError(device_, "get feature failed"));
        return HidIoResult::success(static_cast<std::size_t>(got));
    }

    HidIoResult write(std::span<const std::uint8_t> report) override {
        const int written = hid_write(device_, report.data(), report.size());
        if (written < 0) return HidIoResult::failure(lastError(device_, "write failed"));
        return HidIoResult::success(static_cast<std::size_t>(written));
    }

    HidIoResult read(std::span<std::uint8_t> report, std::chrono::milliseconds timeout) override {
        if (report.empty()) return HidIoResult::failure("empty read buffer");
        const int wait = static_cast<int>(std::min<std::chrono::milliseconds::rep>(timeout.count(), INT_MAX));
        const int got = hid_read_timeout(device_, report.data(), report.size(), wait);
        if (got < 0) return HidIoResult::failure(lastError(device_, "read failed"));
        if (got == 0) return HidIoResult::timeout();
        return HidIoResult::success(restoreReportId(report, static_cast<std::size_t>(got)));
    }

  private:
    hid_device* device_;
};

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

HidapiBackend::HidapiBackend() : initialised_(hid_init() == 0) {}

HidapiBackend::~HidapiBackend() {
    if (initialised_) hid_exit();
}

std::vector<HidDeviceInfo> HidapiBackend::enumerate() {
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

Result<std::unique_ptr<HidHandle>> HidapiBackend::open(const std::string& path) {
    if (!initialised_) return Result<std::unique_ptr<HidHandle>>::failure("the HID library did not start");
    hid_device* device = hid_open_path(nativePathOf(path).c_str());
    if (device == nullptr)
        return Result<std::unique_ptr<HidHandle>>::failure("cannot open " + path + ": " +
                                                           lastError(nullptr, "no such device"));
    return std::unique_ptr<HidHandle>(std::make_unique<HidapiHandle>(device));
}

}  // namespace tarnholt
