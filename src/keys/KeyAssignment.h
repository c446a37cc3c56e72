#pragma once
// Turning the key assignment dialog's result into the key's entry in the key table (what the
// keyboard executes) and its host-side record (what the dialog shows again, and a host action's
// path), and the steps the main window runs around the dialog.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "common/BlockFile.h"
#include "common/Result.h"
#include "keycodes/KeyLayout.h"
#include "keys/KeyEntry.h"
#include "settings/Settings.h"

namespace tarnholt {

// resultKind values beside the KeyFunctionKinds 0..7.
inline constexpr std::uint8_t kResultNoChoice = 8;    // nothing chosen: the key's factory function
inline constexpr std::uint8_t kResultNoChange = 255;  // leave the key as it is
inline constexpr int kKeyCountRestore = 255;          // keyCount after the "初始值" button

// What the dialog hands to the commit. One instance lives as long as the window, so the dialog
// can show the last choice again.
struct KeyAssignmentResult {
    std::uint8_t currentKey = kNoKey;  // key index 0..107 being edited
    std::uint8_t currentKeyCode = 0;   // recordKeyCodes[currentKey]
    std::uint8_t resultKind = kResultNoChange;
    std::array<std::uint8_t, 255> keyBuffer{};  // captured key codes in capture order, zero-terminated
    int keyCount = 0;                           // codes in keyBuffer; kKeyCountRestore: restore
    std::string functionName;                   // UTF-8 label of the chosen catalogue function
    int macroIndex = -1;                        // chosen macro 0..31, -1 none
    std::string actionPath;                     // UTF-8 path of a host action
    bool keyEnabled = true;                     // false when "禁用按键" is ticked
};

// Rebuilds the image's macro slots from the macro library, after a key was bound to a macro.
using MacroSlotRebuilder = std::function<void(SettingsImage&)>;

// The key's factory entry as a restore writes it: the consumer entries of keys 16..19, else the
// single key of the key's own code. (Key 54 thereby gets its code's usage 0x32, where the factory
// table holds 0x31.)
KeyEntry restoreDefaultEntry(std::size_t key);

// Before the dialog opens: reloads the key function table from the state file, keeping the image,
// so a cancelled dialog's changes to the record in memory are dropped.
Result<FileLoad> prepareKeyDialog(const std::filesystem::path& dataFolder, Settings& settings);

// The commit in memory only (the caller holds the writers' lock, or owns the Settings alone):
// writes the result into the key's entry, its record, its change mark
// and, for a restore or no choice, its enable bit; rebuilds the macro slots after a macro binding.
// A result without a key, or with a macro index outside 0..31, is refused and changes nothing.
Status applyKeyAssignment(KeyAssignmentResult& result, Settings& settings,
                          const MacroSlotRebuilder& rebuildMacroSlots);

// applyKeyAssignment, then saves the state file.
// A result without a key, or with a macro index outside 0..31, is refused and changes nothing.
Status commitKeyAssignment(KeyAssignmentResult& result, Settings& settings,
                           const std::filesystem::path& dataFolder,
                           const MacroSlotRebuilder& rebuildMacroSlots);

// The "禁用按键" box after a commit: sets the key's enable bit, or clears it and marks the key.
void applyKeyEnabled(const KeyAssignmentResult& result, Settings& settings);

// What the main window does when the dialog ends with OK: clears the key's mark, commits, applies
// the enable box and saves the state file again. Returns the first failure.
Status finishKeyAssignment(KeyAssignmentResult& result, Settings& settings,
                           const std::filesystem::path& dataFolder,
                           const MacroSlotRebuilder& rebuildMacroSlots);

}  // namespace tarnholt
