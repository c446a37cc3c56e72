/*
 * Builds the event list's context menu as a nested table: each item pairs a Chinese and an English
 * text with a command id, or, where the command is empty, with a submenu of further items.
 */
#include "macros/MacroEventMenu.h"

namespace tarnholt {

namespace {

using C = MacroMenuCommand;

// Gives one mouse button's three leaf items, press, release and click, in that order.
std::vector<MacroMenuItem> buttonActions(C press, C release, C click) {
    return {{{"压下", "Press"}, press, {}}, {{"释放", "Release"}, release, {}}, {{"单击", "Click"}, click, {}}};
}

}  // namespace

const std::vector<MacroMenuItem>& macroEventMenu() {
    static const std::vector<MacroMenuItem> menu = {
        {{"在之前开始录入", "Record before"}, C::RecordBefore, {}},
        {{"在之后开始录入", "Record after"}, C::RecordAfter, {}},
        {{"插入鼠标按键", "Insert mouse button"},
         std::nullopt,
         {{{"左键", "Left button"}, std::nullopt, buttonActions(C::LeftPress, C::LeftRelease, C::LeftClick)},
          {{"右键", "Right button"}, std::nullopt, buttonActions(C::RightPress, C::RightRelease, C::RightClick)},
          {{"中键", "Middle button"}, std::nullopt, buttonActions(C::MiddlePress, C::MiddleRelease, C::MiddleClick)}}},
        {{"插入延迟", "Insert delay"}, C::InsertDelay, {}},
        {{"删除", "Delete"}, C::DeleteLine, {}},
    };
    return menu;
}

}  // namespace tarnholt
