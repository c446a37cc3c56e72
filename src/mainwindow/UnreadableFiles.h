#pragma once
// The data files that exist but cannot be read ("MacroDefine.bin", "keymap.bin", the profiles),
// found at start-up so the user hears of them at once, with the reason. Such a file is never
// overwritten (writeFileAtomically refuses), and the macro manager does not open on a library
// that was not read.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/InterfaceText.h"

namespace tarnholt {

inline constexpr Text kUnreadableFilesCaption{"文件无法读取", "Files can't be read"};
inline constexpr Text kUnreadableFilesIntro{"以下文件无法读取，程序不会改写它们：\n",
                                            "These files can't be read. The program won't overwrite them:\n"};
inline constexpr Text kUnreadableFilesHint{"\n请检查这些文件的权限，然后重新启动程序。\n",
                                           "\nCheck the files' permissions, then start the program again.\n"};
inline constexpr Text kMacroLibraryNotRead{
    "宏指令文件无法读取，为保护其中的宏指令，宏管理器不能打开。\n",
    "The macro file can't be read. To protect the macros in it, the macro manager won't open.\n"};

struct UnreadableFile {
    std::filesystem::path path;
    std::string reason;
};

struct UnreadableDataFiles {
    std::vector<UnreadableFile> files;
    std::optional<std::string> macroLibrary;  // the library's reason, when it is one of them

    bool empty() const { return files.empty(); }
    // The start-up message: every file with its reason.
    std::string notice() const;
};

UnreadableDataFiles findUnreadableDataFiles(const std::filesystem::path& dataFolder);

}  // namespace tarnholt
