#pragma once
// The key assignment dialog's picture: background, the current key, buttons, tab area and the
// host-action panel, drawn through a Canvas. The dialog's controls paint over it.

#include <array>
#include <filesystem>
#include <vector>

#include "common/Canvas.h"
#include "common/Caption.h"
#include "keys/KeyMapLogic.h"

namespace tarnholt {

inline constexpr const char* kKeyMapBackground = "自定义底.png";

// The captions the picture draws, each with the room the skin leaves it: white or grey "Arial" of
// cell height 14.
namespace keymap_captions {
inline constexpr int kHeight = 14;
inline constexpr std::string_view kFace = "Arial";
// The key's name follows the caption; the close box ends its room.
inline constexpr Caption kCurrentKey{keymap_texts::kCurrentKey, 2, 2, 300, kHeight, kFace};
// Each tab's label ends with its tab.
inline constexpr std::array<Caption, kTabCount> kTabs = {{
    {keymap_texts::kTabLabels[0], 10, 39, 71, kHeight, kFace},
    {keymap_texts::kTabLabels[1], 115, 39, 47, kHeight, kFace},
    {keymap_texts::kTabLabels[2], 182, 39, 61, kHeight, kFace},
    {keymap_texts::kTabLabels[3], 259, 39, 65, kHeight, kFace},
}};
// Tab 0: the fields' labels and hints span the fields' width; "其他按键" ends before its chooser.
inline constexpr Caption kSingleKey{keymap_texts::kSingleKey, 20, 69, 280, kHeight, kFace};
inline constexpr Caption kCombination{keymap_texts::kCombination, 20, 119, 280, kHeight, kFace};
inline constexpr Caption kMediaKeyHint{keymap_texts::kCombinationKeysOnly, 20, 165, 280, kHeight, kFace};
inline constexpr Caption kOtherKeys{keymap_texts::kOtherKeys, 20, 192, 68, kHeight, kFace};
inline constexpr Caption kDesktopKeysHelp{keymap_texts::kDesktopKeysHelp, 20, 220, 280, kHeight, kFace};
// Tab 3: each row's label ends before its path field.
inline constexpr std::array<Caption, kActionRows> kRows = {{
    {keymap_texts::kRowLabels[0], 30, 69, 53, kHeight, kFace},
    {keymap_texts::kRowLabels[1], 30, 99, 53, kHeight, kFace},
    {keymap_texts::kRowLabels[2], 30, 129, 53, kHeight, kFace},
    {keymap_texts::kRowLabels[3], 30, 159, 53, kHeight, kFace},
}};
// The box's label ends before the first button; each button's caption ends with its picture.
inline constexpr Caption kDisableKey{keymap_texts::kDisableKey, 34, 249, 122, kHeight, kFace};
inline constexpr Caption kRestore{keymap_texts::kRestore, 158, 250, 39, kHeight, kFace, 156, 197};
inline constexpr Caption kCancel{keymap_texts::kCancel, 218, 250, 33, kHeight, kFace, 210, 251};
inline constexpr Caption kSave{keymap_texts::kSave, 270, 250, 35, kHeight, kFace, 264, 305};
}  // namespace keymap_captions

// Every fixed caption of the picture (the current key's without the key's name).
std::vector<Caption> keyMapCaptions();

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
