/*
 * Checks the virtual clock used for waits and sleeps in the tests. Time moves only when every
 * thread announced to the clock is waiting on it, and then it jumps to the earliest deadline, so
 * timeouts run exactly and at once. Threads are announced with threadStarting before they run and
 * leave with threadEnded. A state where every thread waits with no deadline ends the process.
 */
#include "device/VirtualClock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace tarnholt {
namespace {

using namespace std::chrono_literals;
using RealClock = std::chrono::steady_clock;

// A flag one thread raises and another waits for on the clock.
struct Flag {
    std::mutex mutex;
    std::condition_variable changed;
    bool raised = false;

    // Sets the flag under the mutex and notifies after releasing it, so a waiter's predicate check
    // cannot race the write.
    void raise() {
        {
            std::lock_guard lock(mutex);
            raised = true;
        }
        changed.notify_all();
    }
    // Waits through the clock rather than on the condition variable directly, so the clock can
    // count this thread as waiting and move time up to its bound.
    bool waitFor(WaitClock& clock, std::chrono::milliseconds bound) {
        std::unique_lock lock(mutex);
        return clock.waitFor(lock, changed, bound, [this] { return raised; });
    }
};

TEST(VirtualClock, AWaitNobodyAnswersEndsAtItsDeadlineWithoutWaitingInRealTime) {
    VirtualClock clock;
    Flag flag;
    const auto realStart = RealClock::now();
    const auto start = clock.now();
    // No other thread is announced, so the clock jumps straight to the one-hour deadline.
    EXPECT_FALSE(flag.waitFor(clock, 1h));
    EXPECT_EQ(clock.now() - start, 1h);
    clock.sleep(250ms);
    clock.sleep(0ms);
    EXPECT_EQ(clock.now() - start, 1h + 250ms);
    // slept counts only sleeps: the hour spent waiting and the zero sleep add nothing.
    EXPECT_EQ(clock.slept(), 250ms);
    EXPECT_LT(RealClock::now() - realStart, 30s);
}

TEST(VirtualClock, TimeStandsStillWhileAnAnnouncedThreadRuns) {
    VirtualClock clock;
    Flag flag;
    const auto start = clock.now();
    // Announcing the worker stops time while it runs. Its 30 ms of real sleep do not move the
    // clock, so the 10 ms wait still sees the flag.
    clock.threadStarting();
    std::thread worker([&] {
        std::this_thread::sleep_for(30ms);  // busy in real time, not waiting on the clock
        flag.raise();
        clock.threadEnded();
    });
    EXPECT_TRUE(flag.waitFor(clock, 10ms));
    EXPECT_EQ(clock.now(), start);
    worker.join();
}

TEST(VirtualClock, TimeJumpsToTheEarliestDeadlineAmongTheWaiters) {
    VirtualClock clock;
    Flag flag, done;
    const auto start = clock.now();
    clock.threadStarting();
    std::thread worker([&] {
        clock.sleep(30ms);
        flag.raise();
        clock.sleep(500ms);  // the waiter is done long before
        done.raise();
        clock.threadEnded();
    });
    EXPECT_TRUE(flag.waitFor(clock, 100ms));
    // Both threads wait on the clock, the worker until 30 ms and the main thread until 100 ms, so
    // time jumps to 30 and the flag is raised before the bound.
    EXPECT_EQ(clock.now() - start, 30ms);
    // Waited for on the clock: a join would stop time, and the worker with it.
    EXPECT_TRUE(done.waitFor(clock, 10s));
    EXPECT_EQ(clock.now() - start, 530ms);
    worker.join();
}

TEST(VirtualClock, ManyThreadsWaitingOnOneAnotherStayExact) {
    // A relay: each thread waits for its predecessor's flag after a pause of its own.
    VirtualClock clock;
    constexpr int kThreads = 6;
    Flag flags[kThreads + 1];
    std::vector<std::thread> threads;
    const auto start = clock.now();
    for (int i = 0; i < kThreads; ++i) {
        clock.threadStarting();
        threads.emplace_back([&, i] {
            if (flags[i].waitFor(clock, 10s)) {
                clock.sleep(std::chrono::milliseconds(10 * (i + 1)));
                flags[i + 1].raise();
            }
            clock.threadEnded();
        });
    }
    flags[0].raise();
    EXPECT_TRUE(flags[kThreads].waitFor(clock, 1s));
    EXPECT_EQ(clock.now() - start, 210ms);  // 10 + 20 + ... + 60
    for (auto& thread : threads)
        thread.join();
}

TEST(VirtualClockDeathTest, EveryThreadWaitingForeverIsReported) {
    // A lone thread waiting with no deadline could never wake, so the clock aborts with this
    // message.
    EXPECT_DEATH(
        {
            VirtualClock clock;
            Flag flag;
            std::unique_lock lock(flag.mutex);
            clock.waitUntil(lock, flag.changed, WaitClock::kNever, [&] { return flag.raised; });
        },
        "every thread waits without a deadline");
}

}  // namespace
}  // namespace tarnholt
