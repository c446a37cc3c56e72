#include "settings/DefaultKeyTable.h"

#include <algorithm>

#include "keycodes/KeyCodeTable.h"
#include "keycodes/KeyLayout.h"

namespace tarnholt {

namespace {
using Entry = std::array<std::uint8_t, 4>;

struct FixedEntry {
    std::size_t slot;
    Entry entry;
};

// Keys whose factory function is not the usage of their own code.
struct KeyException {
    std::size_t key;
    Entry entry;
};
constexpr KeyException kKeyExceptions[] = {
    {16, {0x03, 0x00, 0xEA, 0x00}},  // volume down
    {17, {0x03, 0x00, 0x83, 0x01}},  // consumer 0x0183
    {18, {0x03, 0x00, 0xCD, 0x00}},  // play/pause
    {19, {0x03, 0x00, 0xE9, 0x00}},  // volume up
    {54, {0x00, 0x00, 0x31, 0x00}},  // backslash: the keyboard uses 0x31, the code table 0x32
};

// Slots that no key index uses.
constexpr FixedEntry kUnusedSlots[] = {
    {11, {0x00, 0x00, 0x32, 0x00}},  {18, {0x00, 0x00, 0x91, 0x00}}, {48, {0x00, 0x00, 0x90, 0x00}},
    {60, {0x02, 0x00, 0x00, 0x00}},  {79, {0x00, 0x00, 0x28, 0x00}}, {126, {0x00, 0xE0, 0x00, 0x00}},
    {127, {0x00, 0xE1, 0x00, 0x00}},
    // Slots 24, 36, 42, 67, 72, 74, 85, 86, 92, 97, 98, 108, 121 and 123 stay zero.
};

KeyTableBytes buildDefaultKeyTable() {
    KeyTableBytes table{};
    auto put = [&](std::size_t slot, const Entry& entry) {
        std::ranges::copy(entry, table.begin() + 4 * slot);
    };
    for (std::size_t key = 0; key < kKeyCount; ++key)
        put(keySlot(key), {0, 0, usageOf(recordKeyCodes[key]), 0});
    for (const auto& exception : kKeyExceptions)
        put(keySlot(exception.key), exception.entry);
    for (const auto& fixed : kUnusedSlots)
        put(fixed.slot, fixed.entry);
    return table;
}
}  // namespace

const KeyTableBytes& defaultKeyTable() {
    static const KeyTableBytes table = buildDefaultKeyTable();
    return table;
}

}  // namespace tarnholt
