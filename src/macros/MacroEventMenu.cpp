#include "macros/MacroEventMenu.h"

namespace tarnholt {

namespace {

using C = MacroMenuCommand;

std::vector<MacroMenuItem> buttonActions(C press, C release, C click) {
    return {{"压下", press, {}}, {"释放", release, {}}, {"单击", click, {}}};
}

}  // namespace

const std::vector<MacroMenuItem>& macroEventMenu() {
    static const std::vector<MacroMenuItem> menu = {
        {"在之前开始录入", C::RecordBefore, {}},
        {"在之后开始录入", C::RecordAfter, {}},
        {"插入鼠标按键",
         std::nullopt,
         {{"左键", std::nullopt, buttonActions(C::LeftPress, C::LeftRelease, C::LeftClick)},
          {"右键", std::nullopt, buttonActions(C::RightPress, C::RightRelease, C::RightClick)},
          {"中键", std::nullopt, buttonActions(C::MiddlePress, C::MiddleRelease, C::MiddleClick)}}},
        {"插入延迟", C::InsertDelay, {}},
        {"删除", C::DeleteLine, {}},
    };
    return menu;
}

}  // namespace tarnholt
