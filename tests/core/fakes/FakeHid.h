/*
 * Lets device code run against a HidHandle whose traffic is checked afterwards. One mutex guards
 * all handle state, so a reader thread and the test can share it. read waits on a condition
 * variable until queueInput supplies a report or the timeout passes. The backend hands out Forward
 * wrappers that share the registered FakeHidHandle. The test keeps its shared_ptr and can read
 * calls() after the code under test drops its own handle.
 */
#pragma once
// A scripted HID handle and backend: records every report the host sends, answers feature gets
// from a reply function, delivers queued input reports, and fails on request.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "device/HidBackend.h"

namespace tarnholt::testing {

class FakeHidHandle : public HidHandle {
  public:
    struct Call {
        std::string op;  // "set", "get", "write", "read"
        std::vector<std::uint8_t> bytes;
    };

    // Given the last report set, fills the reply of a get.
    std::function<void(const std::vector<std::uint8_t>& lastSet, std::span<std::uint8_t> reply)> reply;
    // Each flag makes its call fail before anything is stored or recorded.
    bool failSet = false;
    bool failGet = false;
    bool failWrite = false;
    bool failRead = false;

    HidIoResult setFeature(std::span<const std::uint8_t> report) override {
        std::lock_guard lock(mutex_);
        if (failSet) return HidIoResult::failure("set failed");
        // Kept so that the next get's reply can answer this request.
        lastSet_.assign(report.begin(), report.end());
        calls_.push_back({"set", lastSet_});
        return HidIoResult::success(report.size());
    }
    HidIoResult getFeature(std::span<std::uint8_t> report) override {
        std::lock_guard lock(mutex_);
        if (failGet) return HidIoResult::failure("get failed");
        if (reply) reply(lastSet_, report);
        // Records the reply as filled, not the buffer as it was passed in.
        calls_.push_back({"get", {report.begin(), report.end()}});
        return HidIoResult::success(report.size());
    }
    HidIoResult write(std::span<const std::uint8_t> report) override {
        std::lock_guard lock(mutex_);
        if (failWrite) return HidIoResult::failure("write failed");
        calls_.push_back({"write", {report.begin(), report.end()}});
        return HidIoResult::success(report.size());
    }
    HidIoResult read(std::span<std::uint8_t> report, std::chrono::milliseconds timeout) override {
        std::unique_lock lock(mutex_);
        if (failRead) return HidIoResult::failure("read failed");
        // The predicate covers spurious wakeups; a timeout records no call.
        if (!arrived_.wait_for(lock, timeout, [this] { return !input_.empty(); }))
            return HidIoResult::timeout();
        auto next = std::move(input_.front());
        input_.pop_front();
        // A queued report longer than the buffer is cut to fit, while the call log keeps it whole.
        const auto count = std::min(next.size(), report.size());
        std::copy_n(next.begin(), count, report.begin());
        calls_.push_back({"read", next});
        return HidIoResult::success(count);
    }

    void queueInput(std::vector<std::uint8_t> report) {
        {
            std::lock_guard lock(mutex_);
            input_.push_back(std::move(report));
        }
        // Notified after the lock is released, so the woken reader can take the mutex at once.
        arrived_.notify_all();
    }
    std::vector<Call> calls() const {
        std::lock_guard lock(mutex_);
        // Returns a copy, so the log can be read while another thread keeps calling.
        return calls_;
    }
    void clearCalls() {
        std::lock_guard lock(mutex_);
        calls_.clear();
    }

  private:
    // Mutable so that the const calls() can lock it.
    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<std::uint8_t> lastSet_;
    std::deque<std::vector<std::uint8_t>> input_;
    std::vector<Call> calls_;
};

// Lists the given interfaces; open() hands out the handle registered for the path.
class FakeHidBackend : public HidBackend {
  public:
    std::vector<HidDeviceInfo> interfaces;
    std::map<std::string, std::shared_ptr<FakeHidHandle>> handles;
    // Every path passed to open, including paths with no registered handle.
    std::vector<std::string> opened;

    std::vector<HidDeviceInfo> enumerate() override { return interfaces; }
    Result<std::unique_ptr<HidHandle>> open(const std::string& path) override {
        opened.push_back(path);
        const auto it = handles.find(path);
        if (it == handles.end()) return Result<std::unique_ptr<HidHandle>>::failure("no such device");
        // A fresh Forward for each open, so several opens of one path reach the same
        // FakeHidHandle.
        return std::unique_ptr<HidHandle>(std::make_unique<Forward>(it->second));
    }

  private:
    struct Forward : HidHandle {
        explicit Forward(std::shared_ptr<FakeHidHandle> target) : target(std::move(target)) {}
        HidIoResult setFeature(std::span<const std::uint8_t> r) override { return target->setFeature(r); }
        HidIoResult getFeature(std::span<std::uint8_t> r) override { return target->getFeature(r); }
        HidIoResult write(std::span<const std::uint8_t> r) override { return target->write(r); }
        HidIoResult read(std::span<std::uint8_t> r, std::chrono::milliseconds t) override {
            return target->read(r, t);
        }
        std::shared_ptr<FakeHidHandle> target;
    };
};

}  // namespace tarnholt::testing
