#pragma once
// A clock for soaking the device layer's threads: time moves only when every thread using the
// clock waits on it and none of them can go on; it then jumps to the earliest deadline. Bounded
// waits that run out (a dropped acknowledgement, a withheld report, the listener's read slice)
// cost no real time, and every duration measured on the clock is exact whatever the machine's
// load.
//
// The threads using it: the one that created it, and every thread announced with
// threadStarting() until its threadEnded(). Such a thread blocked anywhere but on the clock (a
// mutex, a join, a real sleep) counts as running, so time stands still meanwhile. When they all
// wait without a deadline and none can go on, nothing ever will: the clock says so and aborts.
//
// A waiter's ready() is evaluated by whichever thread advances the clock, under the waiter's
// mutex; that thread holds no waiter's mutex itself while it does.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

#include "device/Pacer.h"
#include "device/WaitClock.h"

namespace tarnholt {

class VirtualClock final : public Pacer, public WaitClock {
  public:
    using Clock = WaitClock::Clock;

    // Waits out `duration` on this clock; zero is a yield.
    void sleep(std::chrono::milliseconds duration) override;
    Clock::time_point now() override;
    WaitClock& waitClock() override { return *this; }
    bool waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& changed, Clock::time_point deadline,
                   const std::function<bool()>& ready) override;
    void threadStarting() override;
    void threadEnded() override;

    // The pauses taken with sleep(), in total.
    std::chrono::milliseconds slept() const;

  private:
    struct Waiter {
        std::mutex* mutex;
        std::condition_variable* changed;
        Clock::time_point deadline;
        const std::function<bool()>* ready;
    };
    // Moves time on when every thread waits and none can go on, and wakes the waiters whose
    // deadline it reached. Called holding no waiter's mutex.
    void advance();
    void wake(std::vector<Waiter*> due);

    mutable std::mutex mutex_;
    Clock::time_point now_{};
    int running_ = 1;  // the creating thread
    std::vector<Waiter*> waiters_;
    std::chrono::milliseconds slept_{0};
};

}  // namespace tarnholt
