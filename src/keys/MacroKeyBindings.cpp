/*
 * Finds which macro records keys name, from two places per key: the settings image's key entry
 * (kind byte kMacro) and the key's function record (kind MacroKey), each holding the index in its
 * byte 2. macroIndexesNamed turns one pair of tables into a bitset. macroKeyUse joins the current
 * and shadow tables with any extra sets, and lists the key names bound to each record from the
 * current tables only. releaseDeletedMacros puts back the defaults of current entries and records
 * that name a deleted index, then updates those keys' change marks.
 */
#include "keys/MacroKeyBindings.h"

#include <algorithm>
#include <array>
#include <optional>

#include "keycodes/KeyCodeTable.h"
#include "keycodes/KeyLayout.h"
#include "keys/KeyAssignment.h"
#include "keys/KeyEntry.h"
#include "keys/KeyFunctionKind.h"

namespace tarnholt {

namespace {

constexpr std::size_t kMacroIndexByte = 2;  // the m of 04 01 m 00, in the entry and the record data

std::optional<std::size_t> entryMacro(const SettingsImage& image, std::size_t key) {
    const auto entry = image.keyEntry(keySlot(key));
    // Yields an index only when the entry's first byte is key_entry::kMacro.
    if (entry[0] != key_entry::kMacro) return std::nullopt;
    return entry[kMacroIndexByte];
}

std::optional<std::size_t> recordMacro(const KeyFunctionRecord& record) {
    if (record.kind() != static_cast<std::uint8_t>(KeyFunctionKind::MacroKey)) return std::nullopt;
    return record.data()[kMacroIndexByte];
}

std::string keyName(std::size_t key) {
    std::string name = nameOf(recordKeyCodes[key]);
    // Trailing spaces are trimmed, so a name such as "A  " is stored as "A" and compares equal to
    // other copies.
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    return name;
}

}  // namespace

std::bitset<macro_layout::kRecordCount> macroIndexesNamed(const SettingsImage& image,
                                                          const KeyFunctionTable& functions) {
    std::bitset<macro_layout::kRecordCount> named;
    for (std::size_t key = 0; key < kKeyCount; ++key) {
        for (const auto index : {entryMacro(image, key), recordMacro(functions[key])})
            if (index && *index < named.size()) named.set(*index);
    }
    return named;
}

MacroKeyUse macroKeyUse(const Settings& settings, std::span<const std::bitset<macro_layout::kRecordCount>> alsoNamed) {
    MacroKeyUse use;
    use.named = macroIndexesNamed(settings.image, settings.keyFunctionTable) |
                macroIndexesNamed(settings.shadowImage, settings.shadowKeyFunctions);
    for (const auto& named : alsoNamed)
        use.named |= named;
    for (std::size_t key = 0; key < kKeyCount; ++key) {
        // Keys 100 and 101 share one entry; both are named when both are bound.
        for (const auto index : {entryMacro(settings.image, key), recordMacro(settings.keyFunctionTable[key])}) {
            // Indexes outside boundKeys are skipped.
            if (!index || *index >= use.boundKeys.size()) continue;
            auto& keys = use.boundKeys[*index];
            const std::string name = keyName(key);
            // A key named by both its entry and its record, or two keys with the same name, appear
            // only once.
            if (std::ranges::find(keys, name) == keys.end()) keys.push_back(name);
        }
    }
    return use;
}

void releaseDeletedMacros(std::span<const std::size_t> deleted, Settings& settings) {
    // With nothing deleted, no key can match, so the scan is skipped.
    if (deleted.empty()) return;
    const auto isDeleted = [&](std::optional<std::size_t> index) {
        return index && std::ranges::find(deleted, *index) != deleted.end();
    };
    for (std::size_t key = 0; key < kKeyCount; ++key) {
        bool released = false;
        if (isDeleted(entryMacro(settings.image, key))) {
            const auto entry = settings.image.keyEntry(keySlot(key));
            // The key's default entry bytes are copied over the entry in place.
            std::ranges::copy(restoreDefaultEntry(key), entry.begin());
            released = true;
        }
        KeyFunctionRecord& record = settings.keyFunctionTable[key];
        if (isDeleted(recordMacro(record))) {
            // The record becomes a single-key function with no keys and zeroed data, so it no
            // longer names any macro.
            record.kind() = static_cast<std::uint8_t>(KeyFunctionKind::SingleKey);
            record.keyCount() = 0;
            std::ranges::fill(record.data(), std::uint8_t{0});
            released = true;
        }
        // Key 100 shares key 101's slot and is never marked; a disabled key keeps its mark.
        if (released && key != 100) settings.keyMarks[key] = settings.image.keyEnabled(keySlot(key)) ? 0 : 1;
    }
}

}  // namespace tarnholt
