#pragma once
// What the user gave a key, as its host-side record remembers it (byte 1 of the record).

#include <cstdint>

namespace tarnholt {

enum class KeyFunctionKind : std::uint8_t {
    SingleKey = 0,
    KeyCombination = 1,
    MacroKey = 2,
    CatalogueFunction = 3,
    PlaySound = 4,
    LaunchProgram = 5,
    OpenFile = 6,
    OpenFolder = 7,
    NoFunction = 255,  // set while the host actions are being chosen, before one is picked
};

// Kinds 4..7 start the path stored in the key's record.
inline bool isHostAction(std::uint8_t kind) {
    return kind >= static_cast<std::uint8_t>(KeyFunctionKind::PlaySound) &&
           kind <= static_cast<std::uint8_t>(KeyFunctionKind::OpenFolder);
}

}  // namespace tarnholt
