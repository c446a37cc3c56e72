/*
 * Builds the one-line tooltip text for a key. keyFunctionText checks the index and the key's
 * enable bit, then joins the key's shown name, an arrow and what functionOf reads from the key's
 * host-side record. functionOf turns each record kind into words: key names, a macro's name from
 * the library, a catalogue label, or a host action's row label and path. When the record names
 * nothing it can show, functionOf compares the key's entry in the settings image with the factory
 * table and the restore entry, and answers Default or Changed.
 */
#include "keys/KeyFunctionText.h"

#include <algorithm>
#include <cstdio>
#include <span>

#include "common/Utf16.h"
#include "keycodes/KeyCodeTable.h"
#include "keycodes/KeyLayout.h"
#include "keys/FunctionCatalogue.h"
#include "keys/KeyAssignment.h"
#include "keys/KeyFunctionKind.h"
#include "keys/KeyMapLogic.h"
#include "settings/DefaultKeyTable.h"

namespace tarnholt {

namespace {

// A key name without the space that joins names.
std::string shownName(std::uint8_t code) {
    std::string name = bareNameOf(code);
    if (!name.empty()) return name;
    char code16[8];
    // A code with no bare name is shown as hex, e.g. 7 gives "0x07"; the 8-byte buffer holds "0x",
    // two digits and the terminator.
    std::snprintf(code16, sizeof code16, "0x%02X", code);
    return code16;
}

std::string functionOf(std::size_t key, const Settings& settings, const MacroLibrary& library) {
    namespace t = key_function_texts;
    const KeyFunctionRecord& record = settings.keyFunctionTable[key];
    const auto data = record.data();
    const auto kind = static_cast<KeyFunctionKind>(record.kind());
    switch (kind) {
        case KeyFunctionKind::SingleKey:
            // A single key is shown only when the record holds exactly one nonzero code; anything
            // else falls through to the Default/Changed test below.
            if (record.keyCount() == 1 && data[0] != 0) return shownName(data[0]);
            break;
        case KeyFunctionKind::KeyCombination: {
            std::string text;
            // At most three codes, stopping at the first zero: codes A, B, 0 give "A + B".
            for (std::size_t i = 0; i < 3 && data[i] != 0; ++i)
                text += (i ? " + " : "") + shownName(data[i]);
            if (!text.empty()) return text;
            break;
        }
        case KeyFunctionKind::MacroKey:
            // data[2] is the macro's record index; an index past the library's records falls
            // through to Default/Changed.
            if (data[2] < library.records.size()) return t::kMacro.str() + library.records[data[2]].name();
            break;
        case KeyFunctionKind::CatalogueFunction:
            if (auto label = shownLabelOfCode({data[0], data[1], data[2], data[3]}); !label.empty()) return label;
            break;
        case KeyFunctionKind::PlaySound:
        case KeyFunctionKind::LaunchProgram:
        case KeyFunctionKind::OpenFile:
        case KeyFunctionKind::OpenFolder:
            // kind - 4 maps PlaySound..OpenFolder onto rows 0..3 of kRowLabels, e.g. OpenFile (6)
            // takes row 2.
            return keymap_texts::kRowLabels[record.kind() - 4].str() + ": " +
                   utf16ToUtf8(record.actionPath());
        case KeyFunctionKind::NoFunction:
            break;
    }
    // No function the record names: the key's entry tells whether it still does its own.
    const auto entry = settings.image.keyEntry(keySlot(key));
    const auto& table = defaultKeyTable();
    // The key's four factory bytes start at keyEntryOffsets[key] in the default table.
    const auto factory = std::span(table).subspan(keyEntryOffsets[key]).first<4>();
    // Either the factory entry or the entry a restore writes counts as the key doing its own
    // function.
    const bool own = std::ranges::equal(entry, factory) || std::ranges::equal(entry, restoreDefaultEntry(key));
    return (own ? t::kDefault : t::kChanged).str();
}

}  // namespace

std::string keyFunctionText(std::size_t key, const Settings& settings, const MacroLibrary& library) {
    if (key >= kKeyCount) return {};
    // A disabled key shows only the disabled word, without its name or function.
    if (!settings.image.keyEnabled(keySlot(key))) return key_function_texts::kDisabled.str();
    return shownName(recordKeyCodes[key]) + std::string(key_function_texts::kArrow) +
           functionOf(key, settings, library);
}

}  // namespace tarnholt
