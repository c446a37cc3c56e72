#pragma once
// The key assignment dialog's picture: background, the current key, buttons, tab area and the
// host-action panel, drawn through a Canvas. The dialog's controls paint over it.

#include <filesystem>

#include "common/Canvas.h"
#include "keys/KeyMapLogic.h"

namespace tarnholt {

inline constexpr const char* kKeyMapBackground = "自定义底.png";

// imageFolder: the program folder's png/Custom/.
void paintKeyMap(Canvas& canvas, const KeyMapLogic& logic, const std::filesystem::path& imageFolder);

// Where each tab's controls sit (x, y, width, height).
struct KeyMapControlRect {
    int x, y, width, height;
};
// The tree fills the inside of the skin's panel frame (10..315, 62..233), its border and rounded
// corners left visible.
inline constexpr KeyMapControlRect kKeyMapTreeRect{12, 64, 302, 167};
inline constexpr KeyMapControlRect kKeyMapSingleKeyRect{20, 89, 280, 15};
inline constexpr KeyMapControlRect kKeyMapCombinationRect{20, 139, 280, 15};
inline constexpr KeyMapControlRect kKeyMapMacroListRect{20, 79, 280, 150};
inline constexpr KeyMapControlRect kKeyMapOtherKeysRect{90, 190, 210, 20};  // the chooser "其他按键"


}  // namespace tarnholt
