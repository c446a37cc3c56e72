#pragma once
// The logic of the key assignment dialog: its state, the start from the key's record, the field
// focus rule, key capture, the button and host-action hit tests, what a click does, Save on each
// tab, and the host-action pickers. The Qt dialog forwards its events here and shows what this
// class exposes; paintKeyMap draws the dialog's picture.
//
// Choices made where the behaviour was open or unsound:
// - The dialog never touches the key's record in memory: a tab switch that starts afresh changes
//   only the dialog's own state, so a cancelled dialog leaves nothing behind for a later save.
// - Save on the host-action tab with a row chosen but no path keeps the dialog open and says so,
//   where an OK would lose the "禁用按键" choice with a commit that refuses the empty path.
// - The macro tab lists at most the 32 macros that reach the keyboard.
// - The pickers start in the user's home folder, then in the folder last used by that row; a
//   program must be a file the user may execute.
// - A message box or chooser shown while the hook is in place takes the hook away until it
//   closes, so a file name can be typed and Enter and Escape work there.
// - A row of the host-action tab is chosen by its radio or its browse button, even when the browse
//   is cancelled: one radio is lit at most, and Save with a chosen row but no path says so.
// - A path longer than the key's record can hold is refused in the picker.
// - The catalogue tree preselects only the key's own function, never the last dialog's choice,
//   and Save with no function selected asks for one as it does for a folder.
// - A combination takes only keys the keyboard sends as keyboard usages; a media key is refused
//   there with a hint (it can be a single key).
// - The focus rule runs when the focus moves into a field, not when it comes back to a field with
//   the window (from another program or a message box): that would empty the captured keys while
//   the field still shows them, and Save would then give the key its default.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/HitRect.h"
#include "common/InterfaceText.h"
#include "common/KeyboardHook.h"
#include "common/Prompter.h"
#include "keys/FunctionCatalogue.h"
#include "keys/KeyAssignment.h"
#include "macros/MacroLibrary.h"
#include "settings/KeyFunctionTable.h"

namespace tarnholt {

namespace keymap_texts {
inline constexpr Text kTitle{"按键设置", "Key assignment"};
inline constexpr Text kCurrentKey{"当前按键：", "Key: "};  // followed by the key's name
inline constexpr std::array<Text, 4> kTabLabels = {{
    {"单键/组合键", "Keys"},
    {"宏", "Macros"},
    {"基本功能", "Functions"},
    {"高级功能", "Actions"},
}};
inline constexpr Text kSingleKey{"单键", "Single key"};
inline constexpr Text kCombination{"组合键", "Key combination"};
inline constexpr Text kDisableKey{"禁用按键", "Disable key"};
inline constexpr Text kRestore{"初始值", "Reset"};
// The button's room holds no longer word; it closes the dialog without saving, as the close box does.
inline constexpr Text kCancel{"取消", "Cancel"};
inline constexpr Text kSave{"保存", "Save"};
// The host actions; each label stands in the short room before its path field.
inline constexpr std::array<Text, 4> kRowLabels = {{
    {"播放声音", "Sound"},
    {"启动程序", "Program"},
    {"打开文件", "File"},
    {"打开目录", "Folder"},
}};
inline constexpr Text kChooseSubItem{"请选择子项", "Choose a function in the list, not a folder."};
inline constexpr Text kChooseFolder{"请选择文件夹\n", "Choose a folder.\n"};
inline constexpr Text kFolderTitle{"修改接收路径", "Choose a folder"};
inline constexpr Text kChoosePath{"请为所选的功能选择路径，或选择其他功能。",
                                  "Choose a path for the selected action, or choose another function."};
inline constexpr Text kNotExecutable{"所选文件不是可以运行的程序，请选择一个程序。",
                                     "The selected file is not a program that can run. Choose a program."};
// "{}" stands for the most characters a path may have.
inline constexpr Text kPathTooLong{"所选路径太长：最多只能有 {} 个字符。请选择路径较短的文件或文件夹。",
                                   "The selected path is too long: it can have at most {} characters. Choose "
                                   "a file or folder with a shorter path."};
inline constexpr Text kBrowse{"浏览", "Browse…"};
inline constexpr Text kOtherKeys{"其他按键", "Other keys"};
inline constexpr Text kOtherKeysPlaceholder{"（选择）", "Choose…"};
inline constexpr Text kDesktopKeysHelp{"桌面保留的按键请从“其他按键”中选择", "Keys your desktop reserves are in Other keys"};
inline constexpr Text kCombinationKeysOnly{"组合键不能包含多媒体键，请改用“单键”", "Media keys work only as a single key"};
inline constexpr std::array<Text, 3> kRowFilters = {{
    {"mp3 Files(*.mp3)", "MP3 files (*.mp3)"},
    {"exe Files(*.exe)", "Programs (*.exe)"},
    {"txt Files(*.txt)", "Text files (*.txt)"},
}};
// Joins a row's label to its browse button's name, and its radio's name to the chosen path.
inline constexpr Text kNameJoin{"：", ": "};
inline constexpr Text kPathJoin{"，", ", "};
}  // namespace keymap_texts

struct KeyMapButton {
    HitRect rect;
    std::string_view normal;  // picture of state 0
    std::string_view hover;   // picture of state 1
};

inline constexpr std::uint8_t kNoButton = 255;
inline constexpr int kTabCount = 4;
inline constexpr int kActionRows = 4;

namespace keymap_buttons {
inline constexpr std::uint8_t kClose = 0;
inline constexpr std::uint8_t kFirstTab = 1;  // buttons 1..4 are tabs 0..3
inline constexpr std::uint8_t kStrip = 5;
inline constexpr std::uint8_t kDisableBox = 6;
inline constexpr std::uint8_t kRestore = 7;
inline constexpr std::uint8_t kCancel = 8;
inline constexpr std::uint8_t kSave = 9;
}  // namespace keymap_buttons

extern const std::array<KeyMapButton, 10> kKeyMapButtons;

// The button under the point: the box "禁用按键" widened by 5 pixels on every side, then the
// first button of the table that contains it; kNoButton for none.
std::uint8_t hitTestKeyMapButton(int x, int y);

// The host-action area under the point: 4r radio, 4r+1 label, 4r+2 path, 4r+3 browse of row r.
HitRect actionAreaRect(int area);
std::optional<int> hitTestActionArea(int x, int y);

// A path longer than 13 characters as ".." and the part from its last separator that is not its
// final character; with no separator to cut at, ".." and its last 11 characters.
std::string shortenActionPath(std::string_view path);

// Keys a desktop may keep for itself, so that capture never sees them where the keyboard cannot be
// taken (Wayland): the chooser "其他按键" of tab 0 offers them by their key code table names.
inline constexpr std::array<std::uint8_t, 8> kOtherKeyCodes = {0x5B, 0x5C, 0x5D, 0x2C, 0xAE, 0xAF, 0xB3, 0xB5};

enum class KeyMapField { SingleKey, Combination };
enum class KeyMapEnd { Open, Ok, Cancel };

class KeyMapLogic {
  public:
    // `result` outlives the dialog: the main window reads it after OK, and the next dialog starts
    // from what it left.
    KeyMapLogic(KeyAssignmentResult& result, KeyboardHook& hook, Prompter& prompter,
                std::filesystem::path homeFolder);

    // Initialisation, with result.currentKey and result.currentKeyCode set: the key's record, its
    // enable bit and the macro library. Installs the hook last.
    void open(const KeyFunctionRecord& record, bool keyEnabled, const MacroLibrary& library);
    // The dialog window goes: the hook goes with it.
    void close();

    // Events of the dialog.
    // The window is shown and active: the field chosen at the start gets its focus a second time.
    void onShown();
    // The user moved the focus into a field (a click); not the focus coming back with the window.
    void onFieldFocused(KeyMapField field);
    void captureKey(std::uint8_t code);  // message 0x6F3
    // A key chosen in "其他按键": taken as a captured key, without the hook.
    void chooseOtherKey(std::uint8_t code);
    // Whether the desktop's own keys reach capture (the keyboard can be taken); when not, tab 0
    // says where to find them.
    void setDesktopKeysCaptured(bool captured) { desktopKeysCaptured_ = captured; }
    bool desktopKeysCaptured() const { return desktopKeysCaptured_; }
    KeyMapEnd onLeftButtonUp(int x, int y);
    // True when a picture under the pointer changed (hover state).
    bool onMouseMove(int x, int y);
    // Whether a press at the point may drag the window: it is on no button and, on the host-action
    // tab, on none of the rows' areas, so a click there is never taken for the start of a drag.
    bool dragsWindow(int x, int y) const {
        return hitTestKeyMapButton(x, y) == kNoButton && !(activeTab_ == 3 && hitTestActionArea(x, y));
    }
    void selectMacro(std::optional<std::size_t> entry) { selectedMacro_ = entry; }
    void selectTreeItem(std::optional<std::size_t> item) { selectedTreeItem_ = item; }

    // What the dialog shows.
    const KeyAssignmentResult& result() const { return result_; }
    int activeTab() const { return activeTab_; }
    bool hookActive() const { return hookActive_; }
    bool keyDisabled() const { return keyDisabled_; }
    const std::string& singleKeyText() const { return singleKeyText_; }
    const std::string& combinationText() const { return combinationText_; }
    // The widget that is to receive the focus now, once.
    std::optional<KeyMapField> takeFieldFocus();
    bool takeMacroListFocus();
    const std::vector<std::string>& macroNames() const { return macroNames_; }
    std::optional<std::size_t> selectedMacro() const { return selectedMacro_; }
    const CatalogueTree& tree() const { return tree_; }
    std::optional<std::size_t> selectedTreeItem() const { return selectedTreeItem_; }
    std::optional<int> selectedRow() const { return selectedRow_; }
    std::optional<int> actionRow() const { return actionRow_; }
    std::optional<int> hoveredBrowseRow() const { return hoveredBrowseRow_; }
    int buttonState(std::uint8_t button) const { return buttonStates_[button]; }
    bool firstFocusPending() const { return firstFocusPending_; }
    // A media key was refused for the combination: tab 0 says under its fields that it can only be a
    // single key, until the next key is taken.
    bool mediaKeyRefused() const { return mediaKeyRefused_; }

  private:
    void emptyKeyBuffer();
    void takeKey(std::uint8_t code);
    void focusField(KeyMapField field);
    void selectTab(int tab);
    KeyMapEnd save();
    void clickActionPanel(int x, int y);
    bool pickActionPath(int row);
    // Whether the key's record can hold the path; says so when not.
    bool pathFits(const std::string& path);
    void showMessage(std::string_view text, std::string_view caption);
    // A message box or chooser gets the keys typed into it: the hook steps aside while it is open.
    template <typename Prompt>
    auto withHookAside(Prompt prompt) {
        const bool hooked = hookActive_;
        if (hooked) hook_.remove();
        auto answer = prompt();
        if (hooked) hookActive_ = hook_.install(HookMode::KeyAssignment);
        return answer;
    }
    std::string combinationOf(std::size_t count) const;

    KeyAssignmentResult& result_;
    KeyboardHook& hook_;
    Prompter& prompter_;
    std::filesystem::path homeFolder_;

    int activeTab_ = 0;
    bool hookActive_ = false;
    bool keyDisabled_ = false;
    bool firstFocusPending_ = false;
    std::array<int, 10> buttonStates_{};
    std::uint8_t hoveredButton_ = kNoButton;
    std::optional<int> hoveredBrowseRow_;
    std::optional<int> actionRow_;
    std::optional<int> selectedRow_;
    std::string singleKeyText_;
    std::string combinationText_;
    bool mediaKeyRefused_ = false;
    bool desktopKeysCaptured_ = true;
    std::optional<KeyMapField> fieldFocus_;
    std::optional<KeyMapField> startFocus_;  // the field focused by the start, until shown
    bool macroListFocus_ = false;
    std::vector<std::string> macroNames_;
    std::vector<std::size_t> macroRecords_;  // the record index of each row of macroNames_
    std::optional<std::size_t> selectedMacro_;
    CatalogueTree tree_;
    std::optional<std::size_t> selectedTreeItem_;
    std::array<std::filesystem::path, kActionRows> lastFolders_;
};

}  // namespace tarnholt
