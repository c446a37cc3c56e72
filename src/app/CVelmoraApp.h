#pragma once
// The application: one copy per user login. A second start brings the running window to the
// front and ends quietly; the lock lives as long as the process, so a crashed copy never blocks
// the next start. A skin without the pictures the windows need is an error, never an invisible
// window.

#include <memory>

#include "app/AppOptions.h"

namespace tarnholt {

class CVelmoraApp {
  public:
    explicit CVelmoraApp(AppOptions options) : options_(std::move(options)) {}
    // Runs the main window until it ends; the process's exit status.
    int run();

  private:
    AppOptions options_;
};

}  // namespace tarnholt
