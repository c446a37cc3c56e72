#pragma once
// The keyboard's acknowledgement of a write, raised by the event listener and awaited by the
// synchronisation. The waiter blocks on a condition variable instead of polling, so it wakes the
// moment the acknowledgement arrives, and every wait has a bound.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "device/WaitClock.h"

namespace tarnholt {

class AckSignal {
  public:
    explicit AckSignal(WaitClock& clock = realWaitClock()) : clock_(clock) {}
    void clear() { ackFlag.store(false); }
    void raise() {
        {
            std::lock_guard lock(mutex_);
            ackFlag.store(true);
        }
        changed_.notify_all();
    }
    bool raised() const { return ackFlag.load(); }
    // True when the acknowledgement is (or becomes) raised within `bound`.
    bool waitFor(std::chrono::milliseconds bound) {
        std::unique_lock lock(mutex_);
        return clock_.waitFor(lock, changed_, bound, [this] { return ackFlag.load(); });
    }

  private:
    WaitClock& clock_;
    std::atomic<bool> ackFlag{false};
    std::mutex mutex_;
    std::condition_variable changed_;
};

}  // namespace tarnholt
