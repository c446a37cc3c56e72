#pragma once
// The HID layer: enumerate the present HID interfaces and open one. Every call returns a result
// the caller can see. Reports carry the report id in byte 0.
//
// Implementations: the hidapi backend (real keyboards) and the keyboard emulator.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "common/Result.h"

namespace tarnholt {

struct HidDeviceInfo {
    std::string path;  // carries "mi_NN" (interface number) and "colNN" (top-level collection)
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    // Listed, but this user may not open it (no read and write permission on its node), so an
    // open fails however often it is tried.
    bool accessDenied = false;
};

enum class HidIoStatus { Ok, Timeout, Error };

struct HidIoResult {
    HidIoStatus status = HidIoStatus::Ok;
    std::size_t bytes = 0;  // bytes moved, report id included
    std::string error;

    static HidIoResult success(std::size_t bytes) { return {HidIoStatus::Ok, bytes, {}}; }
    static HidIoResult timeout() { return {HidIoStatus::Timeout, 0, "timed out"}; }
    static HidIoResult failure(std::string message) { return {HidIoStatus::Error, 0, std::move(message)}; }
    bool ok() const { return status == HidIoStatus::Ok; }
};

class HidHandle {
  public:
    virtual ~HidHandle() = default;  // closes the interface
    virtual HidIoResult setFeature(std::span<const std::uint8_t> report) = 0;
    // report[0] holds the report id on entry; the reply fills the buffer.
    virtual HidIoResult getFeature(std::span<std::uint8_t> report) = 0;
    virtual HidIoResult write(std::span<const std::uint8_t> report) = 0;
    // Waits at most `timeout` for one input report.
    virtual HidIoResult read(std::span<std::uint8_t> report, std::chrono::milliseconds timeout) = 0;
};

class HidBackend {
  public:
    virtual ~HidBackend() = default;
    virtual std::vector<HidDeviceInfo> enumerate() = 0;
    virtual Result<std::unique_ptr<HidHandle>> open(const std::string& path) = 0;
};

}  // namespace tarnholt
