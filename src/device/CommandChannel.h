#pragma once
// The command channel's exchanges: a command report (feature report) with the pauses that follow
// it, and the 64-byte data reports of the bulk transfers. Every call returns a result the caller
// can see; the pauses are part of the protocol and go through the Pacer.

#include <chrono>
#include <cstdint>
#include <span>

#include "common/Result.h"
#include "device/CommandReport.h"
#include "device/HidBackend.h"
#include "device/Pacer.h"

namespace tarnholt {

// How long a data-phase read waits for the keyboard's input report. A keyboard answers in
// milliseconds; one that never delivers the announced reports must not hold the reader for good.
inline constexpr std::chrono::milliseconds kDefaultDataReadTimeout{1000};

class CommandChannel {
  public:
    using Pause = std::chrono::milliseconds;  // zero: no pause at all

    CommandChannel(HidHandle& handle, Pacer& pacer,
                   std::chrono::milliseconds dataReadTimeout = kDefaultDataReadTimeout)
        : handle_(handle), pacer_(pacer), dataReadTimeout_(dataReadTimeout) {}

    Pacer& pacer() { return pacer_; }

    // A write command: set the feature report, then pause.
    Status send(const CommandReport& report, Pause afterSet);
    // A read command: set, pause, get the reply into a buffer whose byte 0 is 0, pause.
    Result<CommandReport> exchange(const CommandReport& report, Pause afterSet, Pause afterGet);
    // One 65-byte output report: report id 0, the data, zeros after it. At most 64 data bytes.
    Status writeData(std::span<const std::uint8_t> data);
    // One 65-byte input report; its 64 data bytes go to `data` only when the whole report came.
    Status readData(std::span<std::uint8_t, kDataReportPayload> data);

  private:
    void pause(Pause duration);

    HidHandle& handle_;
    Pacer& pacer_;
    std::chrono::milliseconds dataReadTimeout_;
};

}  // namespace tarnholt
