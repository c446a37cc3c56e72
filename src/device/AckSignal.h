#pragma once
// The keyboard's acknowledgements of writes, raised by the event listener and awaited by the
// synchronisation. The waiter blocks on a condition variable instead of polling, so it wakes the
// moment an acknowledgement arrives, and every wait has a bound on the link's wait clock.
//
// Acknowledgements are counted: clear() and waitFor() look at those after the clear, while
// waitForCount() lets the link wait for the ones earlier writes still owe.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "device/WaitClock.h"

namespace tarnholt {

class AckSignal {
  public:
    explicit AckSignal(WaitClock& clock = realWaitClock()) : clock_(clock) {}

    void raise() {
        {
            std::lock_guard lock(mutex_);
            ++count_;
        }
        changed_.notify_all();
    }
    // Acknowledgements so far.
    std::uint64_t count() const {
        std::lock_guard lock(mutex_);
        return count_;
    }
    // Forgets the acknowledgements so far, and tells how many there were.
    std::uint64_t clear() {
        std::lock_guard lock(mutex_);
        cleared_ = count_;
        return cleared_;
    }
    bool raised() const {
        std::lock_guard lock(mutex_);
        return count_ > cleared_;
    }
    // True when an acknowledgement arrived since clear(), or arrives within `bound`.
    bool waitFor(std::chrono::milliseconds bound) {
        std::unique_lock lock(mutex_);
        return clock_.waitFor(lock, changed_, bound, [this] { return count_ > cleared_; });
    }
    // True when `total` acknowledgements have arrived in all, or do by `deadline`.
    bool waitForCount(std::uint64_t total, WaitClock::Clock::time_point deadline) {
        std::unique_lock lock(mutex_);
        return clock_.waitUntil(lock, changed_, deadline, [this, total] { return count_ >= total; });
    }

  private:
    WaitClock& clock_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::uint64_t count_ = 0;
    std::uint64_t cleared_ = 0;
};

}  // namespace tarnholt
