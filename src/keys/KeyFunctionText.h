#pragma once
// A key's present function in one line, as the main window's tooltip shows it: "Q → LCtrl + C",
// "F1 → 宏: Fire", "Esc → 启动程序: /usr/bin/true", "Q → 默认", or "已禁用" for a disabled key.

#include <cstddef>
#include <string>
#include <string_view>

#include "macros/MacroLibrary.h"
#include "settings/Settings.h"

namespace tarnholt {

namespace key_function_texts {
inline constexpr std::string_view kArrow = " → ";
inline constexpr std::string_view kDisabled = "已禁用";
inline constexpr std::string_view kDefault = "默认";
inline constexpr std::string_view kChanged = "已修改";
inline constexpr std::string_view kMacro = "宏: ";
}  // namespace key_function_texts

// `key` is a key index 0..107.
std::string keyFunctionText(std::size_t key, const Settings& settings, const MacroLibrary& library);

}  // namespace tarnholt
