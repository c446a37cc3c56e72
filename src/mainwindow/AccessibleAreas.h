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

#include "mainwindow/ClickRouter.h"
#include "mainwindow/MainWindowState.h"
#include "settings/Settings.h"

namespace tarnholt {

// Names read by screen readers, in the interface's language (Chinese), where the settings' text
// table (settings/SettingTexts.h) has none: each named once here.
namespace area_text {
inline constexpr std::string_view kHelp = "帮助";
inline constexpr std::string_view kMinimise = "最小化";
inline constexpr std::string_view kClose = "关闭";
inline constexpr std::string_view kUp = "上";
inline constexpr std::string_view kDown = "下";
inline constexpr std::string_view kLeft = "左";
inline constexpr std::string_view kRight = "右";
inline constexpr std::string_view kGameMode = "游戏模式";
inline constexpr std::string_view kWinLock = "Win Lock模式";
inline constexpr std::string_view kProfiles = "配置文件";
inline constexpr std::string_view kRestore = "恢复";
inline constexpr std::string_view kCancel = "取消";
inline constexpr std::string_view kSave = "保存";
inline constexpr std::string_view kWebSite = "网站";
inline constexpr std::string_view kDriverUpdate = "驱动更新";
inline constexpr std::string_view kVersion = "版本";
inline constexpr std::string_view kSeparator = "，";  // between a key's name and its function
inline constexpr std::string_view kFactory = "默认";
inline constexpr std::string_view kDisabled = "已禁用";
inline constexpr std::string_view kMacro = "宏";
inline constexpr std::string_view kPlaySound = "播放声音";
inline constexpr std::string_view kLaunchProgram = "启动程序";
inline constexpr std::string_view kOpenFile = "打开文件";
inline constexpr std::string_view kOpenFolder = "打开文件夹";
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
