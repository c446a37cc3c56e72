#pragma once
// The clock that bounded waits run on. Every wait of the device layer that has a bound or waits
// for another thread (an acknowledgement, a data report, the listener's read slice, a thread's
// end) goes through one, so the same code runs on the real clock or on a virtual one that skips
// the time in which no thread acts (VirtualClock).

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace tarnholt {

class WaitClock {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::time_point kNever = Clock::time_point::max();

    virtual ~WaitClock() = default;
    virtual Clock::time_point now() = 0;
    // Waits until ready() holds or the clock reaches `deadline` (kNever: no bound); returns
    // ready(). `lock` holds the mutex that guards what ready() reads: whoever makes ready() true
    // does so under that mutex and then notifies `changed`. ready() must not call the clock.
    virtual bool waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& changed,
                           Clock::time_point deadline, const std::function<bool()>& ready) = 0;
    bool waitFor(std::unique_lock<std::mutex>& lock, std::condition_variable& changed,
                 std::chrono::milliseconds bound, const std::function<bool()>& ready) {
        return waitUntil(lock, changed, now() + bound, ready);
    }
    // A thread that waits on this clock is about to be started (called by the starting thread)
    // and has finished (called by that thread last). The real clock needs neither.
    virtual void threadStarting() {}
    virtual void threadEnded() {}
};

// The steady clock, waiting on the condition variable itself.
WaitClock& realWaitClock();

}  // namespace tarnholt
