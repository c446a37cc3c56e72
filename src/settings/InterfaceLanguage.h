#pragma once
// Which language the interface speaks. At start: the --lang option, else the choice the user made
// in the window (remembered in the data folder), else the system's message locale. A choice made
// in the window is remembered and shows from the next start on.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/InterfaceText.h"
#include "common/Result.h"

namespace tarnholt {

inline constexpr std::string_view kInterfaceLanguageFileName = "Language.txt";

// Each language named in itself, so a person who cannot read the current one still finds theirs.
constexpr std::string_view ownName(Language language) {
    return language == Language::Chinese ? "中文" : "English";
}

// The language a locale or option value names: "zh", "zh_CN", "zh_TW.UTF-8", "zh-Hans" are
// Chinese; "en", "en_US.UTF-8" English; anything else (also "C", "de_DE", "") names neither.
std::optional<Language> languageNamed(std::string_view name);

// The system's message locale as the C library reads it: the first entry of LANGUAGE (a colon
// list), else LC_ALL, else LC_MESSAGES, else LANG; the first that is set and not empty. Empty
// when none is. `variable` reads the environment (null when a variable is unset).
std::string messageLocale(const std::function<const char*(const char*)>& variable);

struct LanguageSources {
    std::optional<Language> option;      // --lang
    std::optional<Language> remembered;  // the data folder's file
    std::string messageLocale;           // messageLocale(); empty when the environment sets none
    std::string systemLanguage;          // the system's own interface language (Windows), if any
};

// --lang, else the remembered choice, else Chinese when the message locale (or, without one, the
// system's language) is Chinese, else English.
Language chooseInterfaceLanguage(const LanguageSources& sources);

// The remembered choice; none when the file is missing, unreadable or names no language.
std::optional<Language> rememberedLanguage(const std::filesystem::path& dataFolder);
Status rememberLanguage(const std::filesystem::path& dataFolder, Language language);

// The option value that names a language ("zh_CN", "en"), as the file stores it.
std::string_view languageCode(Language language);

}  // namespace tarnholt
