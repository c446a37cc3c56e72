#pragma once
// A ShellLauncher that records what it was asked to start.

#include <string>
#include <vector>

#include "common/ShellLauncher.h"

namespace tarnholt::testing {

class FakeShellLauncher : public ShellLauncher {
  public:
    std::vector<std::string> opened;
    std::vector<std::pair<std::string, std::vector<std::string>>> started;
    bool fail = false;  // every call fails, as when the target does not exist

    Status open(const std::string& target) override {
        opened.push_back(target);
        return fail ? Status::failure("cannot open " + target) : Status::success();
    }
    Status startProgram(const std::string& program, const std::vector<std::string>& arguments) override {
        started.emplace_back(program, arguments);
        return fail ? Status::failure("cannot start " + program) : Status::success();
    }
};

}  // namespace tarnholt::testing
