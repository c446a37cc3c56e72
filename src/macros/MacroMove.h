#pragma once
// A record move of the macro library: the manager inserts, deletes and sorts records, and keys
// bound to a macro name it by its record index, so whoever keeps those bindings needs the moves.

#include <cstddef>
#include <optional>

namespace tarnholt {

// One macro whose index changed: where it was, and where it is now (nothing: it was deleted, or
// it lies beyond the keyboard's 32 slots and can no longer be played).
struct MacroMove {
    std::size_t from = 0;
    std::optional<std::size_t> to;
    bool operator==(const MacroMove&) const = default;
};

}  // namespace tarnholt
