/*
 * Checks buildKeyCodeTable against known codes. Each case gives a code, the usage the table must
 * map it to and its name. The cases include main-block and keypad keys that share a name but not a
 * usage, codes that map to themselves, and codes with no name or usage. A second test counts every
 * named record.
 */
#include "keycodes/KeyCodeTable.h"

#include <gtest/gtest.h>

namespace tarnholt {
namespace {

TEST(KeyCodeTable, NamesAndUsages) {
    struct Case {
        std::uint8_t code;
        std::uint8_t usage;
        const char* name;
    };
    // Most names end in a space; 0x0D and 0x6C both read "Enter " yet map to different usages, so
    // only the usage tells them apart.
    const Case cases[] = {
        {0x30, 0x27, "0"},
        {0x31, 0x1E, "1 "},
        {0x39, 0x26, "9 "},
        {0x41, 0x04, "A "},
        {0x5A, 0x1D, "Z "},
        {0x70, 0x3A, "F1 "},
        {0x7B, 0x45, "F12 "},
        {0x0D, 0x28, "Enter "},
        {0x6C, 0x58, "Enter "},
        {0xBD, 0x2D, "- "},
        {0x6D, 0x56, "- "},
        {0xBE, 0x37, ". "},
        {0x6E, 0x63, ". "},
        {0xBF, 0x38, "/ "},
        {0x6F, 0x54, "/ "},
        {0xDC, 0x32, "\\ "},
        {0xC0, 0x35, "` "},
        {0x61, 0x59, "1-num "},
        {0x69, 0x61, "9-num "},
        {0xB3, 0xCD, "Play/Pause"},
        {0xB5, 0x83, "Media "},
        {0xAE, 0xEA, "Volume DOWN "},
        {0xAF, 0xE9, "Volume UP "},
        {0xF0, 0xF0, "MsLB"},
        {0xF7, 0xF7, "Mouse pointer Down"},
        {0xF3, 0xF3, ""},
        {0xF4, 0xF4, ""},
        {0x10, 0x00, ""},
        {0x11, 0x00, ""},
        {0x12, 0x00, ""},
        {0x00, 0x00, ""},
        {0xA0, 0xE1, "LShift "},
        {0xA5, 0xE6, "RAlt "},
    };
    const KeyCodeTable table = buildKeyCodeTable();
    for (const auto& c : cases) {
        EXPECT_EQ(table.usageOf(c.code), c.usage) << std::hex << int(c.code);
        EXPECT_EQ(table.nameOf(c.code), c.name) << std::hex << int(c.code);
        // Records are indexed by code and each holds its own code, so records[c] can be read
        // without a search.
        EXPECT_EQ(table.records[c.code].code, c.code);
    }
    // Because each name ends in a space, joining names with "+ " leaves a single space on each
    // side of every plus sign.
    EXPECT_EQ(nameOf(0xA2) + "+ " + nameOf(0xA4) + "+ " + nameOf(0x2E), "LCtrl + LAlt + Del ");
}

TEST(KeyCodeTable, OnlyListedCodesHaveNames) {
    int named = 0;
    for (const auto& record : keyCodeTable().records)
        named += record.name.empty() ? 0 : 1;
    // 26 letters, 10 digits, 12 function keys and 70 listed codes (numpad 1..9 counted one by
    // one), of which 0xF3 and 0xF4 have no name.
    EXPECT_EQ(named, 26 + 10 + 12 + 70 - 2);
}

}  // namespace
}  // namespace tarnholt
