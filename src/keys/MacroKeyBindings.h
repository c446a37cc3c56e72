#pragma once
// Keys bound to a macro name it by its record index. When the macro manager moves records (a new
// macro inserted before them, one deleted, a renamed one moved to its sorted place), the bindings
// follow their macro, so a key never ends up playing another macro or an empty slot.

#include <span>

#include "macros/MacroMove.h"
#include "settings/Settings.h"

namespace tarnholt {

// Rebinds every key-table entry and key record that names a moved macro to its new index; a key
// whose macro is gone gets its factory function back (its enable bit stays as the user set it).
// The change marks of the touched keys follow. Moves are applied to the bindings as they stood
// before the call, so a chain of moves (0 -> 1, 1 -> 2) never moves a key twice.
void rebindMacroKeys(std::span<const MacroMove> moves, Settings& settings);

}  // namespace tarnholt
