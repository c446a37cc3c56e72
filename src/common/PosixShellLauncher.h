#pragma once
// The ShellLauncher of POSIX desktops, without Qt so that the command-line tool and the window
// share it. Files, folders and URLs are handed to `xdg-open`, which opens them the way the desktop
// does; programs are run directly, in the folder that holds them. Both are started with
// posix_spawn in a session of their own and never waited for (a background thread reaps them).
// A file, folder or program that does not exist is a failure before anything is started; what
// happens after the start (xdg-open finding no program for a file) is not reported.

#include "common/ShellLauncher.h"

namespace tarnholt {

class PosixShellLauncher : public ShellLauncher {
  public:
    Status open(const std::string& target) override;
    // A program named without a folder is looked up in PATH and runs in the current folder.
    Status startProgram(const std::string& program, const std::vector<std::string>& arguments = {}) override;
};

}  // namespace tarnholt
