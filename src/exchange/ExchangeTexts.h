#pragma once
// What the window says about readable configuration and macro files. The problems themselves
// come from the file checks and name JSON paths.

#include <string_view>

namespace tarnholt::exchange_texts {

// The macro manager's macro list menu (Export…, Import…).
inline constexpr std::string_view kMacroExportMenu = "导出…";
inline constexpr std::string_view kMacroImportMenu = "导入…";
inline constexpr std::string_view kConfigCaption = "配置管理";
inline constexpr std::string_view kMacroCaption = "宏管理";
inline constexpr std::string_view kExportConfigTitle = "导出配置";
inline constexpr std::string_view kImportConfigTitle = "导入配置";
inline constexpr std::string_view kExportMacroTitle = "导出宏";
inline constexpr std::string_view kImportMacroTitle = "导入宏";
inline constexpr std::string_view kFilter = "JSON 文件 (*.json)";
inline constexpr std::string_view kSuffix = "json";
// Followed by the reason or the list of problems, one per line.
inline constexpr std::string_view kWriteFailed = "文件未能保存：\n";
inline constexpr std::string_view kReadFailed = "文件未能读取，没有做任何更改：\n";
inline constexpr std::string_view kRefused = "此文件无法导入，没有做任何更改：\n";
inline constexpr std::string_view kLibraryNotSaved = "宏文件未能保存，没有做任何更改：\n";
inline constexpr std::string_view kExportIncomplete = "文件已导出，但以下内容未包含在内：\n";
inline constexpr std::string_view kImportNotes = "已导入。请注意：\n";
inline constexpr std::string_view kImported = "已导入。按“保存”后写入键盘。\n";
inline constexpr std::string_view kSelectMacroToExport = "请选择一个宏指令文件导出\n";

}  // namespace tarnholt::exchange_texts
