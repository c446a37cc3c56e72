/*
 * Adapts hidapi to the program's HID backend. The backend starts the library once, lists
 * interfaces through the per-platform listHidapiInterfaces, and open() turns a listed path into
 * the native one before wrapping the opened device. Each handle owns one hid_device and closes it
 * when destroyed. It turns hidapi's negative return codes into failures carrying hidapi's error
 * text or a fixed fallback.
 */
#include "hidapi/HidapiBackend.h"

#include <hidapi.h>

#include <algorithm>
#include <climits>

#include "device/ReportIdRestore.h"
#include "hidapi/HidapiInterfaces.h"

namespace tarnholt {

namespace {

// Keeps ASCII characters as they are and writes '?' for anything at or above 0x80, so "é" gives
// "?"; a null pointer gives an empty string.
std::string narrow(const wchar_t* text) {
    std::string result;
    if (text == nullptr) return result;
    for (; *text != 0; ++text)
        result += *text < 0x80 ? static_cast<char>(*text) : '?';
    return result;
}

// A null or empty error text from hidapi falls back to the caller's fixed message, so a failure
// always has some reason.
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
        // hid_read_timeout takes an int, so a longer wait is clamped: 3000000000 ms becomes
        // INT_MAX rather than wrapping negative.
        const int wait = static_cast<int>(std::min<std::chrono::milliseconds::rep>(timeout.count(), INT_MAX));
        const int got = hid_read_timeout(device_, report.data(), report.size(), wait);
        if (got < 0) return HidIoResult::failure(lastError(device_, "read failed"));
        // Zero bytes within the wait is a timeout, not a failure, so callers can poll again.
        if (got == 0) return HidIoResult::timeout();
        // The byte count returned is the one restoreReportId gives after putting back a missing
        // report id byte, not hidapi's raw count.
        return HidIoResult::success(restoreReportId(report, static_cast<std::size_t>(got)));
    }

  private:
    hid_device* device_;
};

}  // namespace

// Only a successful hid_init sets the flag, and only then does the destructor call hid_exit and
// open() proceed.
HidapiBackend::HidapiBackend() : initialised_(hid_init() == 0) {}

HidapiBackend::~HidapiBackend() {
    if (initialised_) hid_exit();
}

std::vector<HidDeviceInfo> HidapiBackend::enumerate() {
    return listHidapiInterfaces();
}

Result<std::unique_ptr<HidHandle>> HidapiBackend::open(const std::string& path) {
    if (!initialised_) return Result<std::unique_ptr<HidHandle>>::failure("the HID library did not start");
    // Listed paths may carry mi_NN and colNN parts, so they are mapped back to the path hidapi can
    // open.
    hid_device* device = hid_open_path(hidapiOpenPath(path).c_str());
    if (device == nullptr)
        return Result<std::unique_ptr<HidHandle>>::failure("cannot open " + path + ": " +
                                                           lastError(nullptr, "no such device"));
    return std::unique_ptr<HidHandle>(std::make_unique<HidapiHandle>(device));
}

}  // namespace tarnholt
