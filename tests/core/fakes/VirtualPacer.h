#pragma once
// A Pacer whose clock moves only when someone sleeps on it: every pause is recorded and returns
// at once, so a test asserts the protocol's pause schedule without waiting.

#include <chrono>
#include <mutex>
#include <vector>

#include "device/Pacer.h"

namespace tarnholt::testing {

class VirtualPacer : public Pacer {
  public:
    void sleep(std::chrono::milliseconds duration) override {
        std::lock_guard lock(mutex_);
        sleeps_.push_back(duration);
        now_ += duration;
    }
    Clock::time_point now() override {
        std::lock_guard lock(mutex_);
        return now_;
    }
    std::vector<std::chrono::milliseconds> sleeps() const {
        std::lock_guard lock(mutex_);
        return sleeps_;
    }
    std::chrono::milliseconds total() const {
        std::lock_guard lock(mutex_);
        return std::chrono::duration_cast<std::chrono::milliseconds>(now_ - Clock::time_point{});
    }
    void clear() {
        std::lock_guard lock(mutex_);
        sleeps_.clear();
    }

  private:
    mutable std::mutex mutex_;
    Clock::time_point now_{};
    std::vector<std::chrono::milliseconds> sleeps_;
};

}  // namespace tarnholt::testing
