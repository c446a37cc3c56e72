#pragma once
// A keyboard hook that records install and remove calls and answers install as told.

#include <vector>

#include "common/KeyboardHook.h"

namespace tarnholt::testing {

class FakeKeyboardHook : public KeyboardHook {
  public:
    bool installResult = true;
    bool installed = false;
    std::vector<HookMode> installs;
    int removes = 0;

    bool install(HookMode mode) override {
        installs.push_back(mode);
        installed = installResult;
        return installResult;
    }
    void remove() override {
        ++removes;
        installed = false;
    }
};

}  // namespace tarnholt::testing
