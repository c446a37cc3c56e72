#pragma once
// What the main window does around the macro manager. Opening: the manager learns which record
// indexes keys name (never given to a new macro) and which keys each macro's deletion would
// unbind. After OK: keys bound to a deleted macro get their factory function back, the keyboard's
// macro slots are rebuilt from the library, and "keymap.bin" and "MacroDefine.bin" are saved; the
// slots reach the keyboard with the next save of the main window. No record ever moves, so no
// other binding changes, and a cancelled main window or a restart cannot part a key from its
// macro. A manager closed with Cancel, or with OK and no change, changes nothing.

#include <filesystem>
#include <span>

#include "common/InterfaceText.h"
#include "common/Prompter.h"
#include "common/Result.h"
#include "keys/MacroKeyBindings.h"
#include "macros/MacroLibrary.h"
#include "macros/MacroManager.h"
#include "settings/Settings.h"

namespace tarnholt {

inline constexpr Text kFilesNotSaved{"以下文件未能保存：\n", "These files couldn't be saved:\n"};
inline constexpr Text kChangesKept{"所做的修改仍保留在程序中。\n",
                                   "Your changes are still kept in the program.\n"};

// What the manager is told when it opens: the keys' use of the library, with the profiles stored
// in `profileFolder` (a key bound in a profile must find its macro when the profile is loaded).
MacroKeyUse macroKeyUseForManager(const Settings& settings, const std::filesystem::path& profileFolder);

// `library` already holds the accepted working library, `result` what the manager's OK reported.
// A file that cannot be written is named to the user (with the reason) and reported in the
// result; everything in memory stays as it is, and the other file is still written.
Status finishMacroManager(const MacroLibrary& library, const MacroManagerResult& result, Settings& settings,
                          const std::filesystem::path& dataFolder, Prompter& prompter);

// After a profile was loaded: the slots hold the library's macros again (a profile carries the
// slots of the day it was saved), and a key the profile binds to a deleted macro gets its
// factory function back.
void settleMacrosAfterProfileLoad(const MacroLibrary& library, Settings& settings);

}  // namespace tarnholt
