/*
 * Checks that xkb keycodes, which number keys by position, turn into the table's key codes. It
 * also checks that the kPhysicalKeys list reaches every named keyboard code of the key code table
 * exactly once. Keys the table has no code for, keycode 0 and out-of-range values all give 0.
 */
#include "keycodes/PhysicalKeyCodes.h"

#include <gtest/gtest.h>

#include <set>

#include "keycodes/KeyCodeTable.h"

namespace tarnholt {
namespace {

TEST(PhysicalKeyCodes, PositionNamesTheCode) {
    struct Case {
        std::uint32_t xkbKeycode;
        std::uint8_t code;
        const char* why;
    };
    // An xkb keycode is the evdev code plus 8, so 8 is evdev 0 and gives no code, as does 0 below
    // it.
    const Case cases[] = {
        {24, 0x51, "Q position, whatever a French layout prints on it"},
        {38, 0x41, "A position"},
        {52, 0x5A, "Z position"},
        {10, 0x31, "1 of the main block"},
        {87, 0x61, "1 of the keypad"},
        {36, 0x0D, "Enter of the main block"},
        {104, 0x6C, "Enter of the keypad"},
        {20, 0xBD, "- of the main block"},
        {82, 0x6D, "- of the keypad"},
        {50, 0xA0, "left Shift"},
        {62, 0xA1, "right Shift"},
        {37, 0xA2, "left Ctrl"},
        {105, 0xA3, "right Ctrl"},
        {64, 0xA4, "left Alt"},
        {108, 0xA5, "right Alt"},
        {133, 0x5B, "left Win"},
        {134, 0x5C, "right Win"},
        {135, 0x5D, "menu"},
        {9, 0x1B, "Esc"},
        {96, 0x7B, "F12"},
        {127, 0x13, "Pause"},
        {172, 0xB3, "play/pause"},
        {122, 0xAE, "volume down"},
        {0, 0, "no key"},
        {8, 0, "evdev 0"},
        {94, 0, "ISO key left of Z: the key code table has no code for it"},
        {0xFFFFFFFF, 0, "out of range"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(codeOfXkbKeycode(c.xkbKeycode), c.code) << c.why;
}

TEST(PhysicalKeyCodes, EveryKeyboardCodeOfTheTableIsReachableOnce) {
    std::set<std::uint8_t> produced;
    for (const auto& key : kPhysicalKeys) {
        // insert's second member is false when the code was already in the set, which flags a code
        // listed twice in kPhysicalKeys.
        EXPECT_TRUE(produced.insert(key.code).second) << "code twice: " << int(key.code);
        EXPECT_FALSE(nameOf(key.code).empty()) << "no name: " << int(key.code);
    }
    // Every named keyboard code (the mouse codes 0xF0.. are not keys).
    for (const auto& record : keyCodeTable().records) {
        if (record.code < 0xF0 && !record.name.empty()) {
            // A named record missing from the set is one that no physical key produces.
            EXPECT_TRUE(produced.count(record.code)) << "unreachable: " << std::hex << int(record.code);
        }
    }
}

}  // namespace
}  // namespace tarnholt
