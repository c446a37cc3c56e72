#pragma once
// The line in the main window's title bar that says the window talks to the built-in keyboard
// emulator, not to a keyboard: whatever is saved then reaches no real keyboard.

#include "common/Canvas.h"
#include "common/Caption.h"

namespace tarnholt {

inline constexpr int kEmulatorNoteX = 200;
inline constexpr int kEmulatorNoteY = 6;
inline constexpr int kEmulatorNoteHeight = 14;
inline constexpr Colour kEmulatorNoteColour = 0x30C0FF;  // amber, 0xBBGGRR
// In the title bar, right of the caption, clear of the window buttons at x = 936.
inline constexpr Caption kEmulatorNote{
    {"演示模式：连接的是内置键盘模拟器，不是真实键盘",
     "Demo mode: connected to the built-in keyboard emulator, not a real keyboard"},
    kEmulatorNoteX,
    kEmulatorNoteY,
    930 - kEmulatorNoteX,
    kEmulatorNoteHeight,
    "黑体"};

void paintEmulatorNote(Canvas& canvas);

}  // namespace tarnholt
