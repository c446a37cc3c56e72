#pragma once
// A MessageSink that keeps every message posted to it, from any thread.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "common/UserMessages.h"

namespace tarnholt::testing {

class RecordingSink : public MessageSink {
  public:
    void post(const UserMessage& message) override {
        {
            std::lock_guard lock(mutex_);
            messages_.push_back(message);
        }
        posted_.notify_all();
    }
    std::vector<UserMessage> messages() const {
        std::lock_guard lock(mutex_);
        return messages_;
    }
    // Waits (in real time) until `count` messages have come.
    bool waitFor(std::size_t count, std::chrono::milliseconds bound = std::chrono::seconds(2)) {
        std::unique_lock lock(mutex_);
        return posted_.wait_for(lock, bound, [&] { return messages_.size() >= count; });
    }

  private:
    mutable std::mutex mutex_;
    std::condition_variable posted_;
    std::vector<UserMessage> messages_;
};

}  // namespace tarnholt::testing
