#include "mainwindow/LanguageSwitch.h"

#include <string>

#include "settings/InterfaceLanguage.h"

namespace tarnholt {

LanguageSwitch switchLanguage(const std::filesystem::path& dataFolder, Language chosen, Prompter& prompter) {
    // A start with --lang may speak another language than the one remembered: choosing the one
    // shown is then still a choice worth keeping.
    if (chosen == interfaceLanguage() && rememberedLanguage(dataFolder).value_or(chosen) == chosen)
        return LanguageSwitch::Unchanged;
    if (const Status kept = rememberLanguage(dataFolder, chosen); !kept) {
        prompter.showMessage(kLanguageNotKept.str() + kept.error(interfaceLanguage()), kRestartCaption, PromptButtons::Ok,
                             PromptIcon::Warning);
        return LanguageSwitch::Failed;
    }
    if (chosen == interfaceLanguage()) return LanguageSwitch::Remembered;
    std::string question = kRestartQuestion.str();
    const std::string placeholder = "{language}";
    question.replace(question.find(placeholder), placeholder.size(), ownName(chosen));
    return prompter.showMessage(question, kRestartCaption, PromptButtons::YesNo, PromptIcon::Question) ==
                   PromptAnswer::Yes
               ? LanguageSwitch::Restart
               : LanguageSwitch::Remembered;
}

}  // namespace tarnholt
