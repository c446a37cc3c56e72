#pragma once
// Links the host's virtual-key codes to the HID usages the keyboard is programmed with and to
// the short names shown to the user. Codes 0xF0..0xF9 are the program's own mouse codes.

#include <array>
#include <cstdint>
#include <string>

namespace tarnholt {

struct KeyCodeRecord {
    std::uint8_t code = 0;
    std::uint8_t usage = 0;  // keyboard usage (page 0x07), low byte of a consumer usage, or 0
    std::string name;        // UTF-8; most names end in one space so they can be joined
};

class KeyCodeTable {
  public:
    std::array<KeyCodeRecord, 256> records;

    std::uint8_t usageOf(std::uint8_t code) const { return records[code].usage; }
    const std::string& nameOf(std::uint8_t code) const { return records[code].name; }
};

KeyCodeTable buildKeyCodeTable();

// The table, built once on first use; read-only afterwards, so any thread may read it.
const KeyCodeTable& keyCodeTable();
inline std::uint8_t usageOf(std::uint8_t code) {
    return keyCodeTable().usageOf(code);
}
inline const std::string& nameOf(std::uint8_t code) {
    return keyCodeTable().nameOf(code);
}

// A key's name without the space that joins names ("LCtrl" for "LCtrl "), for a name on its own.
std::string bareNameOf(std::uint8_t code);

// The four media codes (0xAE, 0xAF, 0xB3, 0xB5) whose usage is the low byte of a consumer usage.
bool isConsumerCode(std::uint8_t code);
// Whether the keyboard sends the code as a keyboard usage (page 0x07): not a media key, not one of
// the program's mouse codes, not a code without a usage. Only these make up a combination.
bool isKeyboardUsageCode(std::uint8_t code);

}  // namespace tarnholt
