#pragma once
// Keys bound to a macro name it by its record index. When the macro manager moves records (a new
// macro inserted before them, one deleted, a renamed one moved to its sorted place), the bindings
// follow their macro, so a key never ends up playing another macro or an empty slot.

#include <cstddef>
#include <optional>
#include <span>

#include "settings/Settings.h"

namespace tarnholt {

// One macro whose index changed: where it was, and where it is now (nothing: it was deleted, or
// it lies beyond the keyboard's 32 slots and can no longer be played).
struct MacroMove {
    std::size_t from = 0;
    std::optional<std::size_t> to;
    bool operator==(const MacroMove&) const = default;
};

// Rebinds every key-table entry and key record that names a moved macro to its new index; a key
// whose macro is gone gets its factory function back (its enable bit stays as the user set it).
// The change marks of the touched keys follow. Moves are applied to the bindings as they stood
// before the call, so a chain of moves (0 -> 1, 1 -> 2) never moves a key twice.
void rebindMacroKeys(std::span<const MacroMove> moves, Settings& settings);

}  // namespace tarnholt
