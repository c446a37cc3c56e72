#pragma once
// The application: one copy per user login. A second start says so and ends; the first is left
// alone. The lock lives as long as the process, so a crashed copy never blocks the next start.

#include <QLockFile>
#include <QString>
#include <memory>

#include "app/AppOptions.h"

namespace tarnholt {

inline constexpr const char* kAlreadyRunning = "The Profile is running.";

class SingleInstance {
  public:
    // `lockPath` is a file in the user's runtime folder; empty: the default one.
    explicit SingleInstance(const QString& lockPath = {});
    // True when this process is the only copy; holds the lock from then on.
    bool acquire();
    static QString defaultLockPath();

  private:
    QLockFile lock_;
};

class CVelmoraApp {
  public:
    explicit CVelmoraApp(AppOptions options) : options_(std::move(options)) {}
    // Runs the main window until it ends; the process's exit status.
    int run();

  private:
    AppOptions options_;
};

}  // namespace tarnholt
