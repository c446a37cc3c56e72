#pragma once
// How the desktop knows the window: the desktop entry's name (without ".desktop"), which Wayland
// uses as the window's app id, and the X11 window class, which the entry names as StartupWMClass.
// Both must match packaging/linux/org.example.tarnholt.desktop, so docks and task bars put
// the running window under its launcher.

namespace tarnholt {

inline constexpr const char* kDesktopFileName = "org.example.tarnholt";
inline constexpr const char* kWindowClass = "Tarnholt";

}  // namespace tarnholt
