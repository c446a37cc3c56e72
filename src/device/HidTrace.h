#pragma once
// A HidBackend that passes everything to another one and appends each report exchanged through
// its handles to a text stream, one line per report:
//
//   <elapsed ms> <cmd|evt> <set|get|write|read> <bytes as two-digit hex separated by spaces>
//
// The elapsed time counts from the trace's creation on the given clock. Reports that did not go
// through (a failed call, a read that timed out) are not traced. Bug reports rely on the format:
// keep it stable.

#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "device/HidBackend.h"
#include "device/Pacer.h"

namespace tarnholt {

class HidTrace : public HidBackend {
  public:
    HidTrace(HidBackend& inner, std::ostream& out, Pacer& clock);

    std::vector<HidDeviceInfo> enumerate() override { return inner_.enumerate(); }
    Result<std::unique_ptr<HidHandle>> open(const std::string& path) override;

    // Called by the traced handles. A report the host sends is traced under the lock held across
    // the call, so that the keyboard's answer, read on another thread, is never traced before it.
    void record(std::string_view channel, std::string_view operation, std::span<const std::uint8_t> bytes);
    HidIoResult send(std::string_view channel, std::string_view operation,
                     std::span<const std::uint8_t> bytes, const std::function<HidIoResult()>& call);

  private:
    void writeLine(std::string_view channel, std::string_view operation, std::span<const std::uint8_t> bytes);

    HidBackend& inner_;
    std::ostream& out_;
    Pacer& clock_;
    Pacer::Clock::time_point start_;
    std::mutex mutex_;
};

}  // namespace tarnholt
