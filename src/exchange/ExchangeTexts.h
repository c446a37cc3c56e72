#pragma once
// What the window says about readable configuration and macro files. The problems a file check
// names are in ProblemTexts.h.

#include <string_view>

#include "common/InterfaceText.h"

namespace tarnholt::exchange_texts {

// The macro manager's macro list menu (Export…, Import…).
inline constexpr Text kMacroExportMenu{"导出…", "Export…"};
inline constexpr Text kMacroImportMenu{"导入…", "Import…"};
inline constexpr Text kConfigCaption{"配置管理", "Profiles"};
inline constexpr Text kMacroCaption{"宏管理", "Macros"};
inline constexpr Text kExportConfigTitle{"导出配置", "Export configuration"};
inline constexpr Text kImportConfigTitle{"导入配置", "Import configuration"};
inline constexpr Text kExportMacroTitle{"导出宏", "Export macro"};
inline constexpr Text kImportMacroTitle{"导入宏", "Import macros"};
inline constexpr Text kFilter{"JSON 文件 (*.json)", "JSON files (*.json)"};
inline constexpr std::string_view kSuffix = "json";
// Followed by the reason or the list of problems, one per line.
inline constexpr Text kWriteFailed{"文件未能保存：\n", "The file could not be saved:\n"};
inline constexpr Text kReadFailed{"文件未能读取，没有做任何更改：\n", "The file could not be read. Nothing was changed:\n"};
inline constexpr Text kRefused{"此文件无法导入，没有做任何更改：\n", "This file cannot be imported. Nothing was changed:\n"};
inline constexpr Text kLibraryNotSaved{"宏文件未能保存，没有做任何更改：\n",
                                       "The macro file could not be saved. Nothing was changed:\n"};
inline constexpr Text kExportIncomplete{"文件已导出，但以下内容未包含在内：\n",
                                        "The file was exported without the following:\n"};
inline constexpr Text kImportNotes{"已导入。请注意：\n", "Imported. Please note:\n"};
inline constexpr Text kImported{"已导入。按“保存”后写入键盘。\n", "Imported. Click Save to write it to the keyboard.\n"};
inline constexpr Text kSelectMacroToExport{"请选择一个宏指令文件导出\n", "Select a macro to export.\n"};

}  // namespace tarnholt::exchange_texts
