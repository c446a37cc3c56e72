#pragma once
// The program's own window messages. Device threads reach the window only through these; the Qt
// layer maps each number to a custom event type (all lie in Qt's user range).

#include <cstdint>

namespace tarnholt {

inline constexpr std::uint32_t WM_TRAY_CALLBACK = 0x405;
inline constexpr std::uint32_t WM_TRAY_BALLOON = 0x406;
inline constexpr std::uint32_t WM_HOOK_KEY = 0x6F3;          // hook library → the window that installed it
inline constexpr std::uint32_t WM_LIST_EDIT_BEGIN = 0x6F4;   // list box → parent, in-place edit begun
inline constexpr std::uint32_t WM_LIST_EDIT_COMMIT = 0x6F5;  // list box → parent, in-place edit committed
inline constexpr std::uint32_t WM_DEVICE_EVENT = 0x778;      // event listener → main window, key code
inline constexpr std::uint32_t WM_SLIDER_CHANGED = 0x779;    // slider → main window
inline constexpr std::uint32_t WM_SETTINGS_LOADED = 0x77B;   // read-out done → main window
inline constexpr std::uint32_t WM_LIST_ITEM_CHANGED = 0x8840;  // list box → parent, item text changed
inline constexpr std::uint32_t WM_EDIT_HELPER_END = 0x8841;    // edit helper → its list box

struct UserMessage {
    std::uint32_t id = 0;
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
};

// Where the device threads hand their messages to the window.
class MessageSink {
  public:
    virtual ~MessageSink() = default;
    // Returns once the receiver has taken the message (it may handle it later); never blocks on
    // the receiving thread, so a sender cannot deadlock with a receiver that waits for it.
    virtual void post(const UserMessage& message) = 0;
};

}  // namespace tarnholt
