#pragma once
// Starts things on the computer: a file or folder with its default program, a web address in the
// browser, or a program. The Qt layer does it for real; tests record the calls.

#include <string>
#include <vector>

#include "common/Result.h"

namespace tarnholt {

class ShellLauncher {
  public:
    virtual ~ShellLauncher() = default;
    // A file, a folder or a URL, opened the way the desktop opens it.
    virtual Status open(const std::string& target) = 0;
    // A program, started detached with its arguments.
    virtual Status startProgram(const std::string& program,
                                const std::vector<std::string>& arguments = {}) = 0;
};

}  // namespace tarnholt
