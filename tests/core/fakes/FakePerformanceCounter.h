#pragma once
// A performance counter that moves only when the test advances it; counts its reads.

#include <cstdint>

#include "macros/PerformanceCounter.h"

namespace tarnholt::testing {

class FakePerformanceCounter : public PerformanceCounter {
  public:
    std::uint64_t ticksPerSecond = 10'000'000;
    std::uint64_t value = 1'000'000;
    int reads = 0;

    std::uint64_t frequency() override { return ticksPerSecond; }
    std::uint64_t counter() override {
        ++reads;
        return value;
    }
    void advanceMicroseconds(std::uint64_t us) { value += us * ticksPerSecond / 1'000'000; }
};

}  // namespace tarnholt::testing
