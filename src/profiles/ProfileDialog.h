#pragma once
// The profile dialog's logic apart from its list: where it opens, what it draws, which area of
// it a left-button release hits, its pop-up menu, and which store operation each command runs.
// The Qt dialog forwards its clicks and menu choices here and shows the store's list afterwards.

#include <array>
#include <vector>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/Canvas.h"
#include "common/Caption.h"
#include "profiles/ConfigurationTransfer.h"
#include "profiles/ProfileStore.h"
#include "profiles/ProfileTexts.h"

namespace tarnholt {

// The dialog's pictures lie in this folder of the skin.
inline constexpr std::string_view kProfileSkinFolder = "Config";
inline constexpr std::string_view kProfileBackground = "Config.png";

// The profile list's place and size in the dialog.
struct ListPlacement {
    int x, y, width, height;
};
// Its text starts 8 pixels in from the dialog's left edge, clear of the frame, rather than on it.
inline constexpr ListPlacement kProfileListPlacement{9, 34, 252, 540};
// The notice naming profile files the list does not show: over the list's empty lower part.
using NoticePlacement = ListPlacement;
inline constexpr NoticePlacement kUnlistedNoticePlacement{10, 424, 242, 144};
// The list's text style: shadow offset, shadow colour, cell height, face, colours, shadow on.
inline constexpr int kProfileListShadowOffset = 2;
inline constexpr Colour kProfileListShadowColour = 0x000000;
inline constexpr int kProfileListFontHeight = 15;
inline constexpr std::string_view kProfileListFace = "黑体";
inline constexpr Colour kProfileListNormalColour = 0xFFFFFF;
inline constexpr Colour kProfileListSelectedColour = 0xFFFF00;

// The pop-up menu over the list (menu 143), by command id, in its order.
enum class ProfileCommand : int {
    New = 32785,
    Copy = 32817,
    Save = 32786,
    Load = 32787,
    Delete = 32788,
    Export = 32820,  // the current configuration to a readable file
    Import = 32821,  // a readable file into the current configuration
};
struct ProfileMenuItem {
    ProfileCommand command;
    Text text;
};
inline constexpr std::array<ProfileMenuItem, 7> kProfileMenu{{
    {ProfileCommand::New, profile_texts::kNewMenu},
    {ProfileCommand::Copy, profile_texts::kCopyMenu},
    {ProfileCommand::Save, profile_texts::kSaveMenu},
    {ProfileCommand::Load, profile_texts::kLoadMenu},
    {ProfileCommand::Delete, profile_texts::kDeleteMenu},
    {ProfileCommand::Export, profile_texts::kExportMenu},
    {ProfileCommand::Import, profile_texts::kImportMenu},
}};

// The dialog's top left corner: one pixel left of and above the main window's.
struct ScreenPoint {
    int x = 0;
    int y = 0;
    bool operator==(const ScreenPoint&) const = default;
};
ScreenPoint profileDialogPosition(ScreenPoint mainWindowTopLeft);

// What a left-button release at (x, y) of the dialog does: close it, or run a command.
enum class ProfileAreaAction { Nothing, Close, Run };
struct ProfileAreaHit {
    ProfileAreaAction action = ProfileAreaAction::Nothing;
    ProfileCommand command = ProfileCommand::New;  // with Run
};
ProfileAreaHit hitTestProfileArea(int x, int y);

// The areas a release acts on, edges included, in the order they are tested.
struct ProfileArea {
    int left, top, right, bottom;
    ProfileAreaHit hit;
};
std::vector<ProfileArea> profileDialogAreas();

// The captions the picture draws: white "Arial" of cell height 16 in a light weight. The dialog's
// caption ends at the close button, the buttons' captions with their pictures.
namespace profile_captions {
inline constexpr int kHeight = 16;
inline constexpr std::string_view kFace = "Arial";
inline constexpr Caption kTitle{profile_texts::kDialogCaption, 10, 10, 237, kHeight, kFace};
inline constexpr Caption kNew{profile_texts::kNewMenu, 30, 578, 48, kHeight, kFace};
inline constexpr Caption kDelete{profile_texts::kDeleteMenu, 200, 578, 48, kHeight, kFace};
inline constexpr std::array<Caption, 3> kAll = {kTitle, kNew, kDelete};
}  // namespace profile_captions

// The dialog's picture: the background, the caption, the close button and the two buttons.
void paintProfileDialog(Canvas& canvas, const std::filesystem::path& skinFolder);

// What the dialog says below its list while the folder holds profile files it does not list
// (names them); empty while it lists them all.
std::string unlistedProfilesNotice(const ProfileStore& store);

// Runs the command's operation on the store (its messages go through the store's Prompter);
// Export and Import go to `transfer`, and are refused without one.
ProfileResult runProfileCommand(ProfileStore& store, ProfileCommand command,
                                ConfigurationTransfer* transfer = nullptr);


}  // namespace tarnholt
