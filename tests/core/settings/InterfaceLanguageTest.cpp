/*
 * Tests how the interface language is chosen. languageNamed maps a locale or option name to
 * Chinese or English. messageLocale picks a locale from environment variables.
 * chooseInterfaceLanguage ranks an explicit option, a remembered choice, the locale and the system
 * language. rememberLanguage and rememberedLanguage keep the choice in a single file in a folder.
 */
#include "settings/InterfaceLanguage.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/TempFolder.h"

namespace tarnholt {
namespace {

constexpr auto zh = Language::Chinese;
constexpr auto en = Language::English;

// Only a leading "zh" or "en" in any case, ending at the string's end or at a separator, names a
// language. "zhx" and "ena_US" fail, and so do C, POSIX and other languages.
TEST(InterfaceLanguage, LocaleAndOptionNamesOnlyChineseOrEnglish) {
    const struct {
        const char* name;
        std::optional<Language> language;
    } cases[] = {
        {"zh", zh},
        {"zh_CN", zh},
        {"zh_TW", zh},
        {"zh_CN.UTF-8", zh},
        {"zh-Hans", zh},
        {"ZH_cn", zh},
        {"zh_HK.Big5@stroke", zh},
        {"en", en},
        {"en_US.UTF-8", en},
        {"en_GB", en},
        {"C", {}},
        {"POSIX", {}},
        {"C.UTF-8", {}},
        {"de_DE", {}},
        {"", {}},
        {"zhx", {}},
        {"ena_US", {}},
        {"z", {}},
        {"12_CN", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(languageNamed(c.name), c.language) << c.name;
}

TEST(InterfaceLanguage, MessageLocaleIsTheFirstSetOfLanguageLcAllLcMessagesLang) {
    using Environment = std::map<std::string, std::string>;
    const struct {
        Environment environment;
        const char* locale;
    } cases[] = {
        {{}, ""},
        {{{"LANG", "zh_CN.UTF-8"}}, "zh_CN.UTF-8"},
        {{{"LANG", "zh_CN.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, "en_US.UTF-8"},
        {{{"LANG", "zh_CN.UTF-8"}, {"LC_MESSAGES", "en_US"}, {"LC_ALL", "de_DE"}}, "de_DE"},
        {{{"LANG", "en_US"}, {"LC_ALL", "C"}, {"LANGUAGE", "zh_TW:en"}}, "zh_TW"},
        {{{"LANG", "en_US"}, {"LANGUAGE", ":zh_CN:en"}}, "zh_CN"},
        // Set but empty counts as unset.
        {{{"LANG", "zh_CN"}, {"LC_ALL", ""}, {"LANGUAGE", ""}}, "zh_CN"},
        {{{"LANG", "zh_CN"}, {"LANGUAGE", ":"}}, "zh_CN"},
    };
    for (const auto& c : cases) {
        // The lookup returns nullptr for an unset variable, as getenv does.
        const std::string locale = messageLocale([&](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        });
        // LANGUAGE wins with its first non-empty colon-separated entry, then LC_ALL, LC_MESSAGES
        // and LANG. ":" and empty values fall through to the next variable.
        EXPECT_EQ(locale, c.locale) << c.environment.size() << " variables";
    }
}

TEST(InterfaceLanguage, OptionThenRememberedChoiceThenLocaleThenSystemLanguage) {
    const struct {
        LanguageSources sources;
        Language language;
    } cases[] = {
        {{.messageLocale = "zh_CN.UTF-8"}, zh},
        {{.messageLocale = "zh_TW"}, zh},
        {{.messageLocale = "en_US.UTF-8"}, en},
        {{.messageLocale = "C"}, en},
        {{.messageLocale = "POSIX"}, en},
        {{.messageLocale = "de_DE.UTF-8"}, en},
        {{}, en},
        // The system's language only counts when the environment names no locale.
        {{.systemLanguage = "zh-Hans-CN"}, zh},
        {{.messageLocale = "C", .systemLanguage = "zh-Hans-CN"}, en},
        {{.remembered = en, .messageLocale = "zh_CN.UTF-8"}, en},
        {{.remembered = zh, .messageLocale = "en_US.UTF-8"}, zh},
        {{.option = en, .remembered = zh, .messageLocale = "zh_CN.UTF-8"}, en},
        {{.option = zh, .remembered = en, .messageLocale = "C"}, zh},
    };
    // Any locale that is not Chinese, including C, gives English. The system language is consulted
    // only when the locale is empty.
    for (const auto& c : cases)
        EXPECT_EQ(chooseInterfaceLanguage(c.sources), c.language)
            << c.sources.messageLocale << " / " << c.sources.systemLanguage;
}

TEST(InterfaceLanguage, RememberedChoiceSurvivesARestartAndAnythingElseIsIgnored) {
    testing::TempFolder folder;
    EXPECT_EQ(rememberedLanguage(folder.path()), std::nullopt);
    for (Language language : {en, zh}) {
        ASSERT_TRUE(rememberLanguage(folder.path(), language).ok());
        EXPECT_EQ(rememberedLanguage(folder.path()), language);
    }
    // Two writes leave exactly one file in the folder.
    EXPECT_EQ(folder.fileCount(), 1u);  // no temporary file left behind

    const auto bytes = [](std::string_view text) {
        return std::vector<std::uint8_t>(text.begin(), text.end());
    };
    // Only a single known name, optionally followed by one "\n" or "\r\n", counts. Trailing
    // spaces, a second line, NUL bytes, other bytes or overlong text give no choice.
    const struct {
        std::string_view content;
        std::optional<Language> language;
    } files[] = {
        {"en\r\n", en},
        {"zh_CN", zh},
        {"", {}},
        {"de\n", {}},
        {"en\nzh_CN\n", {}},
        {"en \n", {}},
        {"\xff\xfe\x00\x01", {}},
        {std::string_view("zh_CN\n\0\0\0", 9), {}},
        {"en_US_en_US_en_US_en_US", {}},
    };
    const std::string name(kInterfaceLanguageFileName);
    for (const auto& f : files) {
        folder.write(name, bytes(f.content));
        EXPECT_EQ(rememberedLanguage(folder.path()), f.language) << f.content;
    }
    // A folder in the file's place cannot be read and is not a choice.
    std::filesystem::remove(folder / name);
    std::filesystem::create_directory(folder / name);
    // A directory in the file's place reads as no choice, and writing the choice fails.
    EXPECT_EQ(rememberedLanguage(folder.path()), std::nullopt);
    EXPECT_FALSE(rememberLanguage(folder.path(), en).ok());
}

}  // namespace
}  // namespace tarnholt
