/*
 * Builds the table once, giving each of the 256 codes a usage and a name. Rules for letters,
 * digits and function keys run first, then the fixed list below. Lookups go through the
 * function-local static.
 */
#include "keycodes/KeyCodeTable.h"

namespace tarnholt {

namespace {
// One fixed table row: which code it sets, and the usage and name it gets.
struct NamedCode {
    std::uint8_t code;
    std::uint8_t usage;
    const char* name;
};

// Applied after the letter, digit and function-key rules.
constexpr NamedCode kNamedCodes[] = {
    {0x08, 0x2A, "Back "},
    {0x09, 0x2B, "Tab "},
    {0x0D, 0x28, "Enter "},
    {0x13, 0x48, "Pause "},
    {0x14, 0x39, "Caps "},
    {0x1B, 0x29, "Esc "},
    {0x20, 0x2C, "Space "},
    {0x21, 0x4B, "PgUp "},
    {0x22, 0x4E, "PgDn "},
    {0x23, 0x4D, "End "},
    {0x24, 0x4A, "Home "},
    {0x25, 0x50, "Left "},
    {0x26, 0x52, "Up "},
    {0x27, 0x4F, "Right "},
    {0x28, 0x51, "Down "},
    {0x2C, 0x46, "Prscr "},
    {0x2D, 0x49, "Inst "},
    {0x2E, 0x4C, "Del "},
    {0x5B, 0xE3, "LWin "},
    {0x5C, 0xE7, "RWin "},
    {0x5D, 0x65, "Apps "},
    {0x60, 0x62, "0-num "},
    {0x61, 0x59, "1-num "},
    {0x62, 0x5A, "2-num "},
    {0x63, 0x5B, "3-num "},
    {0x64, 0x5C, "4-num "},
    {0x65, 0x5D, "5-num "},
    {0x66, 0x5E, "6-num "},
    {0x67, 0x5F, "7-num "},
    {0x68, 0x60, "8-num "},
    {0x69, 0x61, "9-num "},
    {0x6A, 0x55, "* "},
    {0x6B, 0x57, "+ "},
    {0x6C, 0x58, "Enter "},
    {0x6D, 0x56, "- "},
    {0x6E, 0x63, ". "},
    {0x6F, 0x54, "/ "},
    {0x90, 0x53, "Num "},
    {0x91, 0x47, "Scrol "},
    {0xA0, 0xE1, "LShift "},
    {0xA1, 0xE5, "RShift "},
    {0xA2, 0xE0, "LCtrl "},
    {0xA3, 0xE4, "RCtrl "},
    {0xA4, 0xE2, "LAlt "},
    {0xA5, 0xE6, "RAlt "},
    {0xAE, 0xEA, "Volume DOWN "},
    {0xAF, 0xE9, "Volume UP "},
    {0xB3, 0xCD, "Play/Pause"},
    {0xB5, 0x83, "Media "},
    {0xBA, 0x33, "; "},
    {0xBB, 0x2E, "= "},
    {0xBC, 0x36, ", "},
    {0xBD, 0x2D, "- "},
    {0xBE, 0x37, ". "},
    {0xBF, 0x38, "/ "},
    {0xC0, 0x35, "` "},
    {0xDB, 0x2F, "[ "},
    {0xDC, 0x32, "\\ "},
    {0xDD, 0x30, "] "},
    {0xDE, 0x34, "' "},
    {0xF0, 0xF0, "MsLB"},
    {0xF1, 0xF1, "MsRB"},
    {0xF2, 0xF2, "MsMB"},
    {0xF3, 0xF3, ""},
    {0xF4, 0xF4, ""},
    {0xF5, 0xF5, "Mouse Pointer Right"},
    {0xF6, 0xF6, "Mouse Pointer Up"},
    {0xF7, 0xF7, "Mouse pointer Down"},
    {0xF8, 0xF8, "Mouse Wheel Up"},
    {0xF9, 0xF9, "Mouse Wheel Down"},
};
}  // namespace

KeyCodeTable buildKeyCodeTable() {
    KeyCodeTable table;
    // Every record starts with its own code, usage 0 and an empty name, so any code no rule sets
    // reports usage 0.
    for (int c = 0; c < 256; ++c)
        table.records[c] = {static_cast<std::uint8_t>(c), 0, {}};
    // Overwrites both usage and name, so a later rule for the same code replaces an earlier one.
    auto set = [&](int code, int usage, std::string name) {
        table.records[code].usage = static_cast<std::uint8_t>(usage);
        table.records[code].name = std::move(name);
    };
    // Letters: code 0x41 gets usage 0x04 and name "A ", and 0x5A gets 0x1D.
    for (int c = 0x41; c <= 0x5A; ++c)
        set(c, c - 0x3D, std::string{static_cast<char>(c), ' '});
    set(0x30, 0x27, "0");
    // Digits 1..9: 0x31 gets usage 0x1E and name "1 "; 0x30 is set on its own line just above.
    for (int c = 0x31; c <= 0x39; ++c)
        set(c, c - 0x13, std::string{static_cast<char>(c), ' '});
    // Function keys: 0x70 gets usage 0x3A and name "F1 ", and 0x7B gets 0x45 and "F12 ".
    for (int c = 0x70; c <= 0x7B; ++c)
        set(c, c - 0x36, "F" + std::to_string(c - 0x6F) + " ");
    for (const auto& entry : kNamedCodes)
        set(entry.code, entry.usage, entry.name);
    return table;
}

const KeyCodeTable& keyCodeTable() {
    // Built on the first call; C++ makes that one-time initialisation thread-safe, and every
    // caller shares the result.
    static const KeyCodeTable table = buildKeyCodeTable();
    return table;
}

std::string bareNameOf(std::uint8_t code) {
    std::string name = nameOf(code);
    // Strips every trailing space, so a name without one is returned unchanged and an empty name
    // stays empty.
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    return name;
}

bool isConsumerCode(std::uint8_t code) {
    return code == 0xAE || code == 0xAF || code == 0xB3 || code == 0xB5;
}

bool isKeyboardUsageCode(std::uint8_t code) {
    constexpr std::uint8_t kFirstMouseCode = 0xF0, kLastMouseCode = 0xF9;
    // The mouse codes have nonzero usages equal to their own codes, so they must be excluded here
    // before the usage test would accept them.
    if (code >= kFirstMouseCode && code <= kLastMouseCode) return false;
    return usageOf(code) != 0 && !isConsumerCode(code);
}

}  // namespace tarnholt
