#include "keycodes/NativeKeyCode.h"

#include <gtest/gtest.h>

#include "keycodes/PhysicalKeyCodes.h"

namespace tarnholt {
namespace {

// Windows numbers keys by their set-1 scan codes, with bit 8 for the extended (E0) keys.
TEST(NativeKeyCode, WindowsScanCodesNameTheSamePositions) {
    struct Case {
        std::uint32_t scanCode;
        std::uint8_t code;
        const char* why;
    };
    const Case cases[] = {
        {0x01, 0x1B, "Esc"},
        {0x10, 0x51, "Q position"},
        {0x1C, 0x0D, "Enter of the main block"},
        {0x11C, 0x6C, "Enter of the keypad"},
        {0x1D, 0xA2, "left Ctrl"},
        {0x11D, 0xA3, "right Ctrl"},
        {0x38, 0xA4, "left Alt"},
        {0x138, 0xA5, "right Alt"},
        {0x47, 0x67, "keypad 7"},
        {0x147, 0x24, "Home"},
        {0x53, 0x6E, "keypad ."},
        {0x153, 0x2E, "Delete"},
        {0x45, 0x13, "Pause: Windows reports it plain"},
        {0x145, 0x90, "Num Lock: Windows reports it extended"},
        {0x137, 0x2C, "Print Screen"},
        {0x15B, 0x5B, "left Win"},
        {0x130, 0xAF, "volume up"},
        {0x58, 0x7B, "F12"},
        {0x56, 0, "ISO key left of Z: no code"},
        {0x1FF, 0, "unknown extended key"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(codeOfEvdevKey(evdevOfWindowsScanCode(c.scanCode)), c.code) << c.why;
}

// The hook takes the table of the platform it runs on.
TEST(NativeKeyCode, ThisPlatformsNumbering) {
#ifdef _WIN32
    EXPECT_EQ(codeOfNativeScanCode(0x10), 0x51);   // Q
    EXPECT_EQ(codeOfNativeScanCode(0x11D), 0xA3);  // right Ctrl
#else
    EXPECT_EQ(codeOfNativeScanCode(24), 0x51);   // Q: evdev 16 + 8
    EXPECT_EQ(codeOfNativeScanCode(105), 0xA3);  // right Ctrl
    EXPECT_EQ(codeOfNativeScanCode(0x10), 0x37);  // 7 (evdev 8), where Windows numbers Q
#endif
}

}  // namespace
}  // namespace tarnholt
