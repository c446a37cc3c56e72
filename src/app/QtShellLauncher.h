#pragma once
// Starts files, folders and web addresses with the desktop's default program, and programs
// detached from this one.

#include "common/ShellLauncher.h"

namespace tarnholt {

class QtShellLauncher : public ShellLauncher {
  public:
    Status open(const std::string& target) override;
    Status startProgram(const std::string& program, const std::vector<std::string>& arguments) override;
};

}  // namespace tarnholt
