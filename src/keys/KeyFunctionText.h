#pragma once
// A key's present function in one line, as the main window's tooltip shows it, in the interface's
// language: "Q → LCtrl + C", "F1 → 宏: Fire", "Esc → 启动程序: /usr/bin/true", "Q → 默认", or
// "已禁用" for a disabled key; "F1 → Macro: Fire", "Q → Default" in English.

#include <cstddef>
#include <string>
#include <string_view>

#include "common/InterfaceText.h"
#include "macros/MacroLibrary.h"
#include "settings/Settings.h"

namespace tarnholt {

namespace key_function_texts {
inline constexpr std::string_view kArrow = " → ";
inline constexpr Text kDisabled{"已禁用", "Disabled"};
inline constexpr Text kDefault{"默认", "Default"};
inline constexpr Text kChanged{"已修改", "Changed"};
inline constexpr Text kMacro{"宏: ", "Macro: "};
}  // namespace key_function_texts

// `key` is a key index 0..107.
std::string keyFunctionText(std::size_t key, const Settings& settings, const MacroLibrary& library);

}  // namespace tarnholt
