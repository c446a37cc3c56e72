#pragma once
// The event list's context menu (menu 148, "MacroDefine"): its texts, nesting and command ids.
// The window builds its menu from this table and hands the chosen id to the MacroManager.

#include <optional>
#include <vector>

#include "common/InterfaceText.h"

namespace tarnholt {

// The event list's context menu (menu 148), by command id.
enum class MacroMenuCommand : int {
    RecordBefore = 32790,
    RecordAfter = 32791,
    InsertDelay = 32793,
    LeftPress = 32800,
    LeftRelease = 32801,
    LeftClick = 32802,
    RightPress = 32804,
    RightRelease = 32806,
    RightClick = 32807,
    MiddlePress = 32811,
    MiddleRelease = 32812,
    MiddleClick = 32813,
    DeleteLine = 32815,
};

struct MacroMenuItem {
    Text text;
    std::optional<MacroMenuCommand> command;  // nothing: the item opens a submenu
    std::vector<MacroMenuItem> submenu;
};

// The top level of the menu, in display order.
const std::vector<MacroMenuItem>& macroEventMenu();

}  // namespace tarnholt
