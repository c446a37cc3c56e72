#pragma once
// The keyboard hook library: while installed, every key press and release reaches the window that
// installed it (as message 0x6F3 with the virtual-key code). The window layer implements this for
// its window; the logic only pairs the calls.

namespace tarnholt {

enum class HookMode : int { KeyAssignment = 0, MacroManager = 1 };

class KeyboardHook {
  public:
    virtual ~KeyboardHook() = default;
    // True when the hook is in place.
    virtual bool install(HookMode mode) = 0;
    // No further key transition arrives after the return.
    virtual void remove() = 0;
};

}  // namespace tarnholt
