/*
 * Runs the event channel's reader thread and decodes its reports. start() spawns run(), which
 * reads in bounded slices so that it notices the stop flag. It raises the shared AckSignal for
 * acknowledgement reports and posts other reports carrying the matching id to the sink as key
 * events. stop() and the thread's exit meet through stopMutex_ and stopRequested_, so neither side
 * misses the other's signal.
 */
#include "device/EventListener.h"

#include <algorithm>

#include "common/DebugTrace.h"
#include "device/CommandReport.h"

namespace tarnholt {

// A report shorter than two bytes, or one with another id, gives nothing. A two-byte report that
// is not an acknowledgement is still a key event, with key code 0.
std::optional<ChannelEvent> decodeEventReport(std::span<const std::uint8_t> report, std::uint8_t reportId) {
    if (report.size() < 2 || report[0] != reportId) return std::nullopt;
    if (report[1] == kAckEventType) return ChannelEvent{ChannelEvent::Kind::Acknowledgement};
    return ChannelEvent{ChannelEvent::Kind::Key, report.size() > 2 ? report[2] : std::uint8_t{0}};
}

bool EventListener::start(HidHandle& eventChannel, std::uint8_t reportId) {
    if (eventThread_.joinable()) {
        if (running_.load()) return false;
        eventThread_.join();  // ended on its own; reap it before starting anew
    }
    // The flag is reset and running_ set before the thread exists, so running() reads true at
    // once, and a stop() right after start() still waits for the thread.
    stopFlag.store(false);
    running_.store(true);
    clock_.threadStarting();
    eventThread_ = std::thread([this, &eventChannel, reportId] { run(eventChannel, reportId); });
    return true;
}

void EventListener::stop() {
    {
        std::lock_guard lock(stopMutex_);
        // Set under the mutex so that run, waiting out a failed read's slice, cannot miss the
        // notify that follows.
        stopFlag.store(true);
    }
    stopRequested_.notify_all();
    if (!eventThread_.joinable()) return;
    {
        // On the clock rather than in join(), so a virtual clock lets the last read time out.
        std::unique_lock lock(stopMutex_);
        clock_.waitUntil(lock, stopRequested_, WaitClock::kNever, [this] { return !running_.load(); });
    }
    eventThread_.join();
}

void EventListener::run(HidHandle& eventChannel, std::uint8_t reportId) {
    while (!stopFlag.load()) {
        debugTrace("Slave Read\n");
        EventReport report{reportId, 0, 0, 0};
        // The bounded read lets the loop recheck the stop flag at least once per slice; a timeout
        // is the normal idle case.
        const auto result = eventChannel.read(report, kEventReadSlice);
        if (result.status == HidIoStatus::Timeout) continue;
        if (!result.ok()) {
            // A closed or vanished channel fails at once; wait out the slice rather than spin.
            std::unique_lock lock(stopMutex_);
            clock_.waitFor(lock, stopRequested_, kEventReadSlice, [this] { return stopFlag.load(); });
            continue;
        }
        // Only the bytes actually read are decoded, capped at the buffer's size.
        const auto event =
            decodeEventReport(std::span(report).first(std::min(result.bytes, report.size())), reportId);
        if (!event) continue;
        if (event->kind == ChannelEvent::Kind::Acknowledgement) {
            ack_.raise();
        } else {
            sink_.post({WM_DEVICE_EVENT, event->keyCode, 0});
        }
    }
    {
        // Cleared under the mutex so that stop(), which tests running_ inside its wait, cannot
        // miss the notify that follows.
        std::lock_guard lock(stopMutex_);
        running_.store(false);
    }
    stopRequested_.notify_all();
    clock_.threadEnded();
}

}  // namespace tarnholt
