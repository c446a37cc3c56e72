#pragma once
// What the main window does after the macro manager ended with OK: keys bound to moved macros
// follow them, the keyboard's macro slots are rebuilt from the library, and "keymap.bin" and
// "MacroDefine.bin" are saved. The slots reach the keyboard with the next save of the main window.
// A manager closed with Cancel changes nothing, so nothing is called then.

#include <filesystem>
#include <span>

#include "common/Prompter.h"
#include "common/Result.h"
#include "keys/MacroKeyBindings.h"
#include "macros/MacroLibrary.h"
#include "settings/Settings.h"

namespace tarnholt {

inline constexpr const char* kFilesNotSaved = "以下文件未能保存：\n";
inline constexpr const char* kChangesKept = "所做的修改仍保留在程序中。\n";

// `library` already holds the accepted working library, `moves` the manager's record moves. A
// file that cannot be written is named to the user (with the reason) and reported in the result;
// everything in memory stays as it is, and the other file is still written.
Status finishMacroManager(const MacroLibrary& library, std::span<const MacroMove> moves, Settings& settings,
                          const std::filesystem::path& dataFolder, Prompter& prompter);

}  // namespace tarnholt
