#pragma once
// A high-resolution counter and its frequency, read to measure the delays between recorded key
// transitions. Tests inject a counter they move by hand.

#include <chrono>
#include <cstdint>

namespace tarnholt {

class PerformanceCounter {
  public:
    virtual ~PerformanceCounter() = default;
    virtual std::uint64_t frequency() = 0;  // counts per second
    virtual std::uint64_t counter() = 0;
};

class SteadyPerformanceCounter : public PerformanceCounter {
  public:
    std::uint64_t frequency() override { return 1'000'000'000; }
    std::uint64_t counter() override {
        return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                              std::chrono::steady_clock::now().time_since_epoch())
                                              .count());
    }
};

// Milliseconds between two counter values, truncated, at most 60000; 0 when the counter went back.
std::uint16_t measureDelay(std::uint64_t previous, std::uint64_t current, std::uint64_t frequency);

}  // namespace tarnholt
