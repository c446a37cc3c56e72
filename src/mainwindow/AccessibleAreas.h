#pragma once
// The main window's clickable areas as a screen reader and the keyboard see them: which areas
// exist in the window's present state, in the order Tab visits them, with a role, a name in the
// interface's language, their state and their rectangle; the focus movement of Tab, Shift+Tab
// and the arrow keys; and the default action, which is the click on the area.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/InterfaceText.h"
#include "mainwindow/ClickRouter.h"
#include "mainwindow/MainWindowState.h"
#include "settings/Settings.h"

namespace tarnholt {

// Names read by screen readers, in the interface's language, where the settings' text
// table (settings/SettingTexts.h) has none: each named once here.
namespace area_text {
inline constexpr Text kHelp{"帮助", "Help"};
inline constexpr Text kMinimise{"最小化", "Minimize"};
inline constexpr Text kClose{"关闭", "Close"};
inline constexpr Text kUp{"上", "Up"};
inline constexpr Text kDown{"下", "Down"};
inline constexpr Text kLeft{"左", "Left"};
inline constexpr Text kRight{"右", "Right"};
inline constexpr Text kWinLock{"Win Lock模式", "Win Lock mode"};
inline constexpr Text kProfiles{"配置文件", "Profiles"};
inline constexpr Text kRestore{"恢复", "Reset"};
inline constexpr Text kCancel{"取消", "Cancel"};
inline constexpr Text kSave{"保存", "Save"};
inline constexpr Text kWebSite{"网站", "Website"};
inline constexpr Text kDriverUpdate{"驱动更新", "Driver update"};
inline constexpr Text kVersion{"版本", "Version"};
inline constexpr Text kSeparator{"，", ", "};  // between a key's name and its function
inline constexpr Text kFactory{"默认", "Default"};
inline constexpr Text kDisabled{"已禁用", "Disabled"};
inline constexpr Text kMacro{"宏", "Macro"};
inline constexpr Text kPlaySound{"播放声音", "Play sound"};
inline constexpr Text kLaunchProgram{"启动程序", "Launch program"};
inline constexpr Text kOpenFile{"打开文件", "Open file"};
inline constexpr Text kOpenFolder{"打开文件夹", "Open folder"};
}  // namespace area_text

enum class AreaRole : std::uint8_t {
    Button,         // acts when clicked
    SectionHeader,  // folds or unfolds its section (expandable)
    RadioButton,    // one of a pair (checkable)
    Slider,         // a value in a range, changed with the arrow keys
    DropDown,       // opens a list
    ListLine,       // a line of an open list
    Key,            // a key of the keyboard picture: opens the key dialog
};

struct AccessibleArea {
    AreaKey key;
    AreaRole role = AreaRole::Button;
    std::string name;  // UTF-8
    int left = 0, top = 0, right = 0, bottom = 0;  // window pixels, edges included
    bool enabled = true;   // false: a click does nothing (Left Win, the key beside Right Alt)
    bool shown = true;     // false: not on the picture (the media keys), never focused
    bool checked = false;  // radios
    bool expanded = false; // section headers
    bool selected = false; // the chosen line of an open list
    int centreX() const { return (left + right) / 2; }
    int centreY() const { return (top + bottom) / 2; }
};

// Every area of the present state in Tab order. While a list or the help overlay is open a click
// only serves it, so then only its lines are areas (and the keys, which a click would not reach,
// are absent); otherwise the window's buttons, the panel top to bottom, the footer, then the 108
// keys by index.
std::vector<AccessibleArea> accessibleAreas(const MainWindowState& state, const Settings& settings);

// "Q，默认", "Q，LCtrl + C", "F1，已禁用": the key's name and what it does now.
std::string keyAreaName(const Settings& settings, std::size_t key);

// The area Tab (forward) or Shift+Tab moves the focus to from `from`, skipping areas that are not
// shown or not enabled and wrapping around; none when no area can take the focus.
std::optional<AreaKey> nextFocus(const std::vector<AccessibleArea>& areas, std::optional<AreaKey> from,
                                 bool forward);

// Where the focus goes once the areas changed under it (a section folded, a list opened or
// closed): the same area while it exists; into an open list at its chosen line; back to the bar
// or button a list or overlay was opened from; otherwise the first area that can take it.
std::optional<AreaKey> keepFocus(const std::vector<AccessibleArea>& areas, std::optional<AreaKey> focus);

// The key the arrow (dx, dy: one of them -1 or 1) moves to from `key` on the keyboard picture:
// the nearest selectable key whose centre lies in that direction, preferring keys in line.
std::optional<std::uint8_t> keyInDirection(std::uint8_t key, int dx, int dy);

// The area's default action: what a click at its centre does.
void activateArea(const AccessibleArea& area, ClickRouter& router);

}  // namespace tarnholt
