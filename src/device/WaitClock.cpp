/*
 * Provides the real wait clock: the steady clock, waiting directly on the given condition
 * variable. All callers share one static instance.
 */
#include "device/WaitClock.h"

namespace tarnholt {

namespace {

class RealWaitClock final : public WaitClock {
  public:
    Clock::time_point now() override { return Clock::now(); }
    bool waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& changed, Clock::time_point deadline,
                   const std::function<bool()>& ready) override {
        // kNever is the largest time_point, so it gets an unbounded wait instead of a wait_until
        // aimed at that far deadline.
        if (deadline == kNever) {
            changed.wait(lock, ready);
            return true;
        }
        return changed.wait_until(lock, deadline, ready);
    }
};

}  // namespace

WaitClock& realWaitClock() {
    static RealWaitClock clock;
    return clock;
}

}  // namespace tarnholt
