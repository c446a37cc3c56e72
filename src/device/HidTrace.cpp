/*
 * Wraps a HID backend so that every handle it opens logs each successful report as one text line:
 * elapsed time, channel, operation and hex bytes. open() tags each handle with a channel name
 * chosen from its path. The handle wrapper sends outgoing reports through send(), which holds the
 * trace mutex across the device call, and logs incoming ones through record() after the call has
 * returned. Both end in writeLine, under the same mutex, so lines from different threads never
 * interleave.
 */
#include "device/HidTrace.h"

#include <algorithm>
#include <cstdio>

#include "device/DeviceDiscovery.h"

namespace tarnholt {

namespace {

class TracedHandle : public HidHandle {
  public:
    TracedHandle(std::unique_ptr<HidHandle> inner, HidTrace& trace, std::string_view channel)
        : inner_(std::move(inner)), trace_(trace), channel_(channel) {}

    HidIoResult setFeature(std::span<const std::uint8_t> report) override {
        // Handing the call to send runs it under the trace lock, so this report's line is written
        // before any reply that a reading thread may log.
        return trace_.send(channel_, "set", report, [&] { return inner_->setFeature(report); });
    }
    HidIoResult getFeature(std::span<std::uint8_t> report) override {
        // The read runs outside the trace lock, so a long read does not hold up sends on other
        // threads. Only the bytes actually received are logged, capped at the buffer size.
        const auto result = inner_->getFeature(report);
        return traced("get", result, report.first(std::min(result.bytes, report.size())));
    }
    HidIoResult write(std::span<const std::uint8_t> report) override {
        return trace_.send(channel_, "write", report, [&] { return inner_->write(report); });
    }
    HidIoResult read(std::span<std::uint8_t> report, std::chrono::milliseconds timeout) override {
        const auto result = inner_->read(report, timeout);
        return traced("read", result, report.first(std::min(result.bytes, report.size())));
    }

  private:
    HidIoResult traced(std::string_view operation, const HidIoResult& result,
                       std::span<const std::uint8_t> bytes) {
        if (result.ok()) trace_.record(channel_, operation, bytes);
        return result;
    }

    std::unique_ptr<HidHandle> inner_;
    HidTrace& trace_;
    // Views one of the string literals chosen in open, so it stays valid for the program's
    // lifetime.
    std::string_view channel_;
};

}  // namespace

HidTrace::HidTrace(HidBackend& inner, std::ostream& out, Pacer& clock)
    : inner_(inner), out_(out), clock_(clock), start_(clock.now()) {}

Result<std::unique_ptr<HidHandle>> HidTrace::open(const std::string& path) {
    auto opened = inner_.open(path);
    // A failed open is returned as it is, and nothing is traced.
    if (!opened) return opened;
    // A hidraw event path names the interface too ("mi_03&col04"): the collection decides.
    const std::string_view channel = path.find(kEventChannelTag) != std::string::npos     ? "evt"
                                     : path.find(kCommandChannelTag) != std::string::npos ? "cmd"
                                                                                          : "hid";
    // The handle keeps a reference to this trace, so the trace must outlive every handle it
    // opened.
    return std::unique_ptr<HidHandle>(std::make_unique<TracedHandle>(std::move(*opened), *this, channel));
}

void HidTrace::record(std::string_view channel, std::string_view operation,
                      std::span<const std::uint8_t> bytes) {
    std::lock_guard lock(mutex_);
    writeLine(channel, operation, bytes);
}

HidIoResult HidTrace::send(std::string_view channel, std::string_view operation,
                           std::span<const std::uint8_t> bytes, const std::function<HidIoResult()>& call) {
    std::lock_guard lock(mutex_);
    // Because the device call runs inside the lock, a failed call writes nothing, and a successful
    // send's line comes before any reply line recorded by another thread.
    auto result = call();
    if (result.ok()) writeLine(channel, operation, bytes);
    return result;
}

void HidTrace::writeLine(std::string_view channel, std::string_view operation,
                         std::span<const std::uint8_t> bytes) {
    // Elapsed time comes from the pacer, so under a VirtualClock the trace shows virtual
    // milliseconds since construction.
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(clock_.now() - start_).count();
    std::string line = std::to_string(elapsed);
    line += ' ';
    line += channel;
    line += ' ';
    line += operation;
    for (const auto byte : bytes) {
        char hex[4];
        // Each byte is written as a space plus two lower-case hex digits; hex[4] holds exactly
        // those three characters and the terminator.
        std::snprintf(hex, sizeof hex, " %02x", byte);
        line += hex;
    }
    line += '\n';
    // The line is built whole and flushed after each report, so the stream holds every report as
    // soon as it has been exchanged.
    out_ << line << std::flush;
}

}  // namespace tarnholt
