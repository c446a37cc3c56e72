#pragma once
// The window's export and import of readable files, as the profile dialog's and the macro
// manager's menus run them: a file chooser, the file checked whole, and a message that says what
// happened. A refused file changes nothing, in memory or on disk.

#include <filesystem>

#include "common/Prompter.h"
#include "macros/MacroLibrary.h"
#include "macros/MacroManager.h"
#include "profiles/ConfigurationTransfer.h"
#include "settings/Settings.h"

namespace tarnholt::exchange {

// The current configuration and the macro library of the main window. An import goes into the
// configuration like 加载 (it reaches the keyboard with 保存); its new macros join the library,
// which is saved to "MacroDefine.bin" at once, so no key ever names a macro the file lacks.
class WindowConfigurationTransfer : public ConfigurationTransfer {
  public:
    // The choosers start in `chooserFolder` (the user's home).
    WindowConfigurationTransfer(Settings& settings, MacroLibrary& library, std::filesystem::path dataFolder,
                                Prompter& prompter, std::filesystem::path chooserFolder);
    ProfileResult exportConfiguration() override;
    ProfileResult importConfiguration() override;

  private:
    Settings& settings_;
    MacroLibrary& library_;
    std::filesystem::path dataFolder_;
    Prompter& prompter_;
    std::filesystem::path chooserFolder_;
};

// The macro manager's selected macro to a file; the chooser starts in `chooserFolder`.
void exportSelectedMacro(MacroManager& manager, Prompter& prompter, const std::filesystem::path& chooserFolder);
// A macro file's macros into the manager's working library (kept with 确定, dropped with 取消); the
// chooser starts in `chooserFolder`.
void importMacros(MacroManager& manager, Prompter& prompter, const std::filesystem::path& chooserFolder);

}  // namespace tarnholt::exchange
