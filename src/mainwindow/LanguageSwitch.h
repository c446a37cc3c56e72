#pragma once
// The user picks the interface's language (the tray's menu): the choice is remembered in the data
// folder and shows from the next start; the window offers to start again at once.

#include <filesystem>

#include "common/InterfaceText.h"
#include "common/Prompter.h"

namespace tarnholt {

inline constexpr Text kLanguageMenu{"语言", "Language"};
inline constexpr Text kRestartCaption{"界面语言", "Language"};
// {language} is the chosen language's own name.
inline constexpr Text kRestartQuestion{"重新启动后，界面将显示为 {language}。现在重新启动吗？",
                                       "The interface will be in {language} after a restart. Restart now?"};
inline constexpr Text kLanguageNotKept{"未能保存界面语言的选择：", "The language choice couldn't be saved: "};

enum class LanguageSwitch {
    Unchanged,   // the interface already speaks it
    Remembered,  // shows from the next start
    Restart,     // remembered, and the user wants the program to start again now
    Failed,      // could not be remembered; the user was told why
};

LanguageSwitch switchLanguage(const std::filesystem::path& dataFolder, Language chosen, Prompter& prompter);

}  // namespace tarnholt
