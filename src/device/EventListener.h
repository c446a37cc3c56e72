#pragma once
// The event listener: a thread that reads the event channel's 4-byte reports, raises the
// acknowledgement for each acknowledgement report (type 4) and hands every other report on as a
// key event (message 0x778, wParam = the key code). The hand-over posts to a MessageSink, which
// never blocks, so a key event during a synchronisation's wait cannot deadlock.
//
// The event channel may carry other report ids of the same interface (a hidraw node delivers
// every collection's reports); only reports with the event collection's report id are events.
// That id comes from the interface's report descriptor when it can be read (HidDeviceInfo), 4
// otherwise.
//
// Each read waits at most 200 ms, so the thread ends within about that long after stop(); a
// read is never issued again while one is in progress, and the last one simply times out. The
// listener's own waits run on the wait clock it is given, which must be the one the channel's
// reads wait on.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <thread>

#include "common/UserMessages.h"
#include "device/AckSignal.h"
#include "device/CommandReport.h"
#include "device/HidBackend.h"
#include "device/WaitClock.h"

namespace tarnholt {

inline constexpr std::chrono::milliseconds kEventReadSlice{200};

// What an input report of the event channel means. Reports of other ids are not events.
struct ChannelEvent {
    enum class Kind { Acknowledgement, Key };
    Kind kind;
    std::uint8_t keyCode = 0;
};
std::optional<ChannelEvent> decodeEventReport(std::span<const std::uint8_t> report,
                                              std::uint8_t reportId = kEventReportId);

class EventListener {
  public:
    EventListener(AckSignal& ack, MessageSink& sink, WaitClock& clock = realWaitClock())
        : ack_(ack), sink_(sink), clock_(clock) {}
    ~EventListener() { stop(); }
    EventListener(const EventListener&) = delete;
    EventListener& operator=(const EventListener&) = delete;

    // Starts reading `eventChannel`, whose event reports carry `reportId`, unless a listener runs
    // already. The channel must outlive it.
    bool start(HidHandle& eventChannel, std::uint8_t reportId = kEventReportId);
    // Sets the stop flag and waits for the thread to end.
    void stop();
    bool running() const { return running_.load(); }

  private:
    void run(HidHandle& eventChannel, std::uint8_t reportId);

    AckSignal& ack_;
    MessageSink& sink_;
    WaitClock& clock_;
    std::atomic<bool> stopFlag{false};
    std::atomic<bool> running_{false};
    std::mutex stopMutex_;
    std::condition_variable stopRequested_;  // the stop flag was set, or the thread ended
    std::thread eventThread_;
};

}  // namespace tarnholt
