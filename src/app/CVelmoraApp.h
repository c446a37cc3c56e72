#pragma once
// The application: one copy per user login. A second start brings the running window to the
// front and ends quietly; the lock lives as long as the process, so a crashed copy never blocks
// the next start. A skin without the pictures the windows need is an error, never an invisible
// window. The interface's language is chosen before anything shows; a change of language made in
// the window starts the program again once this copy has ended.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace tarnholt {

class CVelmoraApp {
  public:
    // `arguments`: the command line the options came from, for a restart.
    CVelmoraApp(AppOptions options, std::vector<std::string> arguments)
        : options_(std::move(options)), arguments_(std::move(arguments)) {}
    // Runs the main window until it ends; the process's exit status.
    int run();

  private:
    // The main window's life; sets restart_ when the user chose to start again.
    int runWindow();
    void chooseLanguage(const std::filesystem::path& dataFolder);
    // Starts the program again with the same arguments but --lang.
    void restart() const;

    AppOptions options_;
    std::vector<std::string> arguments_;
    bool restart_ = false;
};

}  // namespace tarnholt
