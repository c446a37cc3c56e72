#pragma once
// Keys bound to a macro name it by its record index, and the macro manager never moves a record,
// so a binding stays true whatever the manager does. What the keys need from the manager, and
// the manager from the keys, is here: which indexes keys name (such a record is never given to a
// new macro, even when it is free), which keys a deletion unbinds, and the unbinding itself.

#include <span>

#include "macros/MacroManager.h"
#include "settings/Settings.h"

namespace tarnholt {

// The indexes named by any key in the current blocks, their shadows (the keyboard's and the
// saved configuration) and `alsoNamed` (for example stored profiles); the names of the keys the
// current configuration binds to each record.
MacroKeyUse macroKeyUse(const Settings& settings,
                        std::span<const std::bitset<macro_layout::kRecordCount>> alsoNamed = {});

// The macro indexes a key table and key function table name.
std::bitset<macro_layout::kRecordCount> macroIndexesNamed(const SettingsImage& image,
                                                          const KeyFunctionTable& functions);

// Every key of the current blocks bound to one of the `deleted` records gets its factory
// function back (its enable bit stays as the user set it); the change marks of those keys follow.
void releaseDeletedMacros(std::span<const std::size_t> deleted, Settings& settings);

}  // namespace tarnholt
