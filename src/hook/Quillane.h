#pragma once
// The keyboard hook library. While installed, every key stroke typed into the program reaches the
// window given to installhook as message 0x6F3 (a UserMessageEvent of that type, posted):
// wParam = the key's virtual-key code, named by the key's physical position (keycodes/PhysicalKeyCodes.h);
// lParam bit 31 = release.
//
// - Mode 0 (key assignment): presses only; auto-repeats are dropped, so each key of a combination
//   typed with a held modifier arrives once.
// - Mode 1 (macro manager): presses, the repeated presses of a held key, and releases.
// - While installed no key event reaches any widget of the program, so fields change only
//   through what the window does with the messages.
// - Mode 0 also takes the keyboard (on X11 an active keyboard grab) while the window is the active
//   window of the active program, so the keys a desktop keeps for itself (the Windows key, Print,
//   a window switcher, media keys) reach the window and their desktop shortcuts do not fire. The
//   grab goes with removehook, when the window hides or loses the activation, and when the
//   program does. Where the platform allows no grab (Wayland) those keys stay the desktop's.
// - After removehook returns, no message posted by the hook is still waiting for the window.
// Call both from the user-interface thread.

#include <QtGlobal>
#include <cstdint>

#include "common/UserMessages.h"

class QObject;

#if defined(QUILLANE_LIBRARY)
#define QUILLANE_EXPORT Q_DECL_EXPORT
#else
#define QUILLANE_EXPORT Q_DECL_IMPORT
#endif

// True when the hook is in place. Installing again moves it to the new window and mode.
extern "C" QUILLANE_EXPORT bool installhook(QObject* window, int mode);
// Safe to call when nothing is installed.
extern "C" QUILLANE_EXPORT void removehook();
// Whether the keyboard is taken for the hooked window now (mode 0 only).
extern "C" QUILLANE_EXPORT bool hookkeyboardgrab();

namespace tarnholt {

inline constexpr std::intptr_t kHookReleaseBit = std::intptr_t{1} << 31;

struct HookKey {
    std::uint8_t code = 0;
    bool release = false;
    bool operator==(const HookKey&) const = default;
};

inline HookKey hookKeyOf(const UserMessage& message) {
    return {static_cast<std::uint8_t>(message.wParam & 0xFF), (message.lParam & kHookReleaseBit) != 0};
}

}  // namespace tarnholt
