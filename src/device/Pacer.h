#pragma once
// Sleeps and the clock of the device protocol. The protocol's pauses are part of it; tests use a
// virtual pacer that records every pause instead of waiting. Bounded waits run on the pacer's
// wait clock: the real one, unless the pacer is a VirtualClock.

#include <chrono>

#include "device/WaitClock.h"

namespace tarnholt {

class Pacer {
  public:
    using Clock = std::chrono::steady_clock;
    virtual ~Pacer() = default;
    // A zero duration is a yield.
    virtual void sleep(std::chrono::milliseconds duration) = 0;
    virtual Clock::time_point now() = 0;
    virtual WaitClock& waitClock() { return realWaitClock(); }
};

class RealPacer : public Pacer {
  public:
    void sleep(std::chrono::milliseconds duration) override;
    Clock::time_point now() override { return Clock::now(); }
};

}  // namespace tarnholt
