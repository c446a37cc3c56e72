/*
 * Implements a virtual clock that moves time forward only when every registered thread is blocked
 * in it. running_ counts the threads that are not waiting. waitUntil registers the caller in
 * waiters_, decrements running_ and calls advance. Once running_ is zero and no waiter is ready or
 * busy, advance sets now_ to the earliest deadline and hands the due waiters to wake, which
 * notifies each one under its own mutex. sleep is a waitUntil on a private condition that nobody
 * signals, so only time can end it.
 */
#include "device/VirtualClock.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace tarnholt {

void VirtualClock::sleep(std::chrono::milliseconds duration) {
    if (duration.count() <= 0) {
        std::this_thread::yield();
        return;
    }
    // Nothing ever notifies this mutex and condition variable, so the sleeper wakes only when
    // wake() finds its deadline reached.
    std::mutex mutex;
    std::condition_variable never;
    std::unique_lock lock(mutex);
    Clock::time_point deadline;
    {
        std::lock_guard guard(mutex_);
        slept_ += duration;
        // slept_ counts the requested duration, not measured time, so a 10 ms sleep adds exactly
        // 10 ms.
        deadline = now_ + duration;
    }
    waitUntil(lock, never, deadline, [] { return false; });
}

VirtualClock::Clock::time_point VirtualClock::now() {
    std::lock_guard guard(mutex_);
    return now_;
}

std::chrono::milliseconds VirtualClock::slept() const {
    std::lock_guard guard(mutex_);
    return slept_;
}

bool VirtualClock::waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& changed,
                             Clock::time_point deadline, const std::function<bool()>& ready) {
    Waiter self{lock.mutex(), &changed, deadline, &ready};
    for (;;) {
        // A predicate that already holds returns at once, without registering as a waiter or
        // moving time.
        if (ready()) return true;
        {
            std::lock_guard guard(mutex_);
            if (now_ >= deadline) return false;
            // Registering and leaving running_ happen together under mutex_, so advance never sees
            // this thread as both running and waiting.
            waiters_.push_back(&self);
            --running_;
        }
        // The waiter's mutex is released before advance, because advance try-locks every
        // registered waiter's mutex, this one included, to evaluate ready().
        lock.unlock();
        advance();
        lock.lock();
        bool pending;
        {
            std::lock_guard guard(mutex_);
            // Time may already be past the deadline, moved by advance on this or another thread.
            // In that case the next pass of the loop returns false instead of waiting.
            pending = now_ < deadline;
        }
        // Whoever moves time past the deadline notifies under this mutex, so the wake-up cannot
        // fall between the test and the wait.
        if (pending && !ready()) changed.wait(lock);
        std::lock_guard guard(mutex_);
        // The thread counts as running again before it rechecks. A spurious wake-up or a notify
        // simply loops, and the thread registers again if needed.
        std::erase(waiters_, &self);
        ++running_;
    }
}

void VirtualClock::threadStarting() {
    std::lock_guard guard(mutex_);
    ++running_;
}

void VirtualClock::threadEnded() {
    {
        std::lock_guard guard(mutex_);
        --running_;
    }
    advance();
}

void VirtualClock::advance() {
    for (;;) {
        std::vector<Waiter*> due;
        {
            std::lock_guard guard(mutex_);
            // Time stands still while any thread runs. The last thread to block makes the call
            // that moves it.
            if (running_ > 0) return;  // that thread advances when it waits
            bool busy = false;
            for (const Waiter* waiter : waiters_) {
                // A waiter whose mutex is held is between registering and waiting, or is changing
                // shared state. Time must not move until it settles, so the scan restarts after a
                // yield.
                std::unique_lock other(*waiter->mutex, std::try_to_lock);
                if (!other) {
                    busy = true;  // someone is about to wait or to change its state: look again
                    break;
                }
                // A waiter whose predicate already holds was notified and will wake on its own, so
                // time is not moved.
                if ((*waiter->ready)()) return;  // it was notified and will run
            }
            if (!busy) {
                Clock::time_point next = kNever;
                for (const Waiter* waiter : waiters_)
                    next = std::min(next, waiter->deadline);
                if (next == kNever) {
                    std::fprintf(stderr, "virtual clock: every thread waits without a deadline and none can go on\n");
                    std::abort();
                }
                // Time jumps to the earliest deadline and never goes backward. With waiters due at
                // now+5 ms and now+20 ms, time moves by 5 ms and only the first waiter is due.
                now_ = std::max(now_, next);
                for (Waiter* waiter : waiters_)
                    if (waiter->deadline <= now_) due.push_back(waiter);
            }
        }
        // wake runs after mutex_ is released and keeps retrying until each due waiter has either
        // left the list or been notified.
        if (!due.empty()) return wake(std::move(due));
        std::this_thread::yield();
    }
}

void VirtualClock::wake(std::vector<Waiter*> due) {
    for (;;) {
        {
            std::lock_guard guard(mutex_);
            std::erase_if(due, [this](Waiter* waiter) {
                if (std::ranges::find(waiters_, waiter) == waiters_.end()) return true;  // awake already
                std::unique_lock other(*waiter->mutex, std::try_to_lock);
                // A waiter whose mutex is free is either already inside its wait or will see the
                // new time before it waits, so the notify is not lost.
                if (!other) return false;  // still on its way into the wait
                waiter->changed->notify_all();
                return true;
            });
        }
        if (due.empty()) return;
        std::this_thread::yield();
    }
}

}  // namespace tarnholt
