// Prints the program's built-in key tables: the key code names and the factory key table.

#include <cstdio>
#include <ostream>

#include "CliRegistry.h"
#include "keycodes/KeyCodeTable.h"
#include "keycodes/KeyLayout.h"
#include "settings/DefaultKeyTable.h"

namespace tarnholt::cli {
namespace {

// Zero-pads to at least `digits` upper-case hex digits, e.g. hex(0x3A, 2) gives "3A" and hex(5, 2)
// gives "05"; wider values are printed in full.
std::string hex(unsigned value, int digits) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*X", digits, value);
    return buffer;
}

int printKeyCodes(CliContext& context) {
    context.out << "code usage name\n";
    for (const auto& record : keyCodeTable().records) {
        // Records with both a zero usage and an empty name are skipped; a record with either one
        // is printed.
        if (record.usage == 0 && record.name.empty()) continue;
        context.out << "0x" << hex(record.code, 2) << " 0x" << hex(record.usage, 2) << "  \"" << record.name
                    << "\"\n";
    }
    return kExitOk;
}

int printFactoryKeys(CliContext& context) {
    context.out << "key code slot entry        name\n";
    const auto& table = defaultKeyTable();
    // The factory table is indexed by slot, not by key, with four bytes per slot. For slot 12 that
    // means bytes 48 to 51.
    for (std::size_t key = 0; key < kKeyCount; ++key) {
        const std::size_t slot = keySlot(key);
        // Key and slot numbers are right-aligned to three columns, e.g. 7 becomes "  7" and 42
        // becomes " 42".
        context.out << (key < 10    ? "  "
                        : key < 100 ? " "
                                    : "")
                    << key << " 0x" << hex(recordKeyCodes[key], 2) << "  "
                    << (slot < 10    ? "  "
                        : slot < 100 ? " "
                                     : "")
                    << slot << " ";
        for (int b = 0; b < 4; ++b)
            context.out << " " << hex(table[4 * slot + b], 2);
        context.out << "  " << nameOf(recordKeyCodes[key]) << "\n";
    }
    return kExitOk;
}

// Both table commands only print built-in data, so they are registered with readsOnly.
const CliRegistration keyCodes{
    {"keycodes", "keycodes", "print the key code table (code, HID usage, name)", printKeyCodes, readsOnly}};
const CliRegistration factoryKeys{{"factory-keys", "factory-keys",
                                   "print the factory key table for every key of the picture",
                                   printFactoryKeys, readsOnly}};

}  // namespace
}  // namespace tarnholt::cli
