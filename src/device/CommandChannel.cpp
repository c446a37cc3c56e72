/*
 * Sends command reports as feature reports and data reports as 65-byte output and input reports
 * over a HidHandle. Every failure becomes a Status whose text names the step and the command code
 * from byte 1.
 */
#include "device/CommandChannel.h"

#include <algorithm>
#include <cstdio>

namespace tarnholt {

namespace {
// For example, describe("sending", 0x8D, r) gives "sending of command 0x8D failed: " followed by
// r's error text.
std::string describe(const char* what, std::uint8_t code, const HidIoResult& result) {
    char text[64];
    std::snprintf(text, sizeof text, "%s of command 0x%02X failed: ", what, code);
    return text + result.error;
}
}  // namespace

void CommandChannel::pause(Pause duration) {
    if (duration.count() > 0) pacer_.sleep(duration);
}

Status CommandChannel::send(const CommandReport& report, Pause afterSet) {
    const auto result = handle_.setFeature(report);
    if (!result.ok()) return Status::failure(describe("sending", report[1], result));
    pause(afterSet);
    return Status::success();
}

Result<CommandReport> CommandChannel::exchange(const CommandReport& report, Pause afterSet, Pause afterGet) {
    if (auto sent = send(report, afterSet); !sent) return sent;
    CommandReport reply{};
    const auto result = handle_.getFeature(reply);
    if (!result.ok()) return Status::failure(describe("reading the reply", report[1], result));
    // A reply shorter than 9 bytes fails even when the read succeeded, and only a complete reply
    // gets the after-get pause.
    if (result.bytes < kCommandReportSize) {
        return Status::failure(describe("reading the reply", report[1], HidIoResult::failure("short reply")));
    }
    pause(afterGet);
    return reply;
}

Status CommandChannel::writeData(std::span<const std::uint8_t> data) {
    DataReport report{};
    // Data past 64 bytes is dropped, shorter data is followed by zeros, and byte 0 stays 0 as the
    // report id.
    const auto count = std::min(data.size(), kDataReportPayload);
    std::copy_n(data.begin(), count, report.begin() + 1);
    const auto result = handle_.write(report);
    if (!result.ok()) return Status::failure("writing a data report failed: " + result.error);
    return Status::success();
}

Status CommandChannel::readData(std::span<std::uint8_t, kDataReportPayload> data) {
    // A report shorter than a data report belongs to another collection of the same interface
    // (a hidraw node delivers them all): it is passed over while the time-out runs.
    WaitClock& clock = pacer_.waitClock();  // the one the reads wait on
    const auto deadline = clock.now() + dataReadTimeout_;
    for (;;) {
        DataReport report{};
        // Recomputed for each read and rounded up: with a 1000 ms time-out and a short report
        // after 300 ms, the next read waits 700 ms.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - clock.now());
        const auto result = handle_.read(report, std::max(left, std::chrono::milliseconds(0)));
        if (result.status == HidIoStatus::Timeout)
            return Status::failure("the keyboard sent no data report in time");
        if (!result.ok()) return Status::failure("reading a data report failed: " + result.error);
        if (result.bytes >= kDataReportSize) {
            std::copy_n(report.begin() + 1, kDataReportPayload, data.begin());
            return Status::success();
        }
        // Gives up only when a read with no time left returned a short report.
        if (left.count() <= 0) return Status::failure("the keyboard sent no data report in time");
    }
}

}  // namespace tarnholt
