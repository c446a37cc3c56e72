#pragma once
// One window per user login. The window holds the instance lock for its whole life; a second
// start, and the command-line tool before it writes to the keyboard, ask whether someone holds
// it. The system drops the lock with the process, however the process ends, so a crashed window
// never blocks the next start. One implementation per platform: a file lock (flock) in the
// user's runtime folder (InstanceLockPosix.cpp), a named mutex (InstanceLockWin32.cpp).

#include <cstdint>
#include <string>
#include <utility>

#include "common/Result.h"

namespace tarnholt {

// Where the lock of this user's login lives: a file in $XDG_RUNTIME_DIR (else in a private
// folder of the user's own in the temporary folder, made when missing); on Windows the mutex's
// name. A failure when no safe place can be found.
Result<std::string> instanceLockLocation();

class InstanceLock {
  public:
    explicit InstanceLock(std::string location) : location_(std::move(location)) {}
    ~InstanceLock() { release(); }
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes the lock: true when this process now holds it, false when another holder has it. A
    // failure when the lock cannot be made at all.
    Result<bool> tryAcquire();
    void release();
    bool held() const { return handle_ != kNone; }
    const std::string& location() const { return location_; }

    // Whether any process (this one included) holds the lock at `location`.
    static bool isHeld(const std::string& location);

  private:
    static constexpr std::intptr_t kNone = -1;
    std::string location_;
    std::intptr_t handle_ = kNone;  // the open lock file, or the mutex handle
};

}  // namespace tarnholt
