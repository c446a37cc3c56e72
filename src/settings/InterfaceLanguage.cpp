/*
 * Turns locale strings, the environment and a one-line file in the data folder into the interface
 * language. messageLocale reads the environment in the C library's order, languageNamed reduces a
 * locale to its two-letter code, and chooseInterfaceLanguage ranks the option, the remembered
 * choice and the locale. rememberLanguage writes languageCode plus a newline, and
 * rememberedLanguage accepts exactly those codes back, so the two must keep agreeing on them.
 */
#include "settings/InterfaceLanguage.h"

#include <cstdint>
#include <fstream>
#include <span>

#include "common/AtomicFile.h"

namespace tarnholt {

namespace {

// Longer than either code with its line ending. Reading one byte past it makes a longer file fail
// the comparison instead of being cut down to a match.
constexpr std::size_t kLongestLanguageFile = 16;

// Plain ASCII ranges, so the result does not depend on the current C locale.
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::optional<Language> languageNamed(std::string_view name) {
    // The language is the leading two letters, then the name ends or a region, script, encoding
    // or modifier follows.
    if (name.size() < 2 || !isLetter(name[0]) || !isLetter(name[1])) return std::nullopt;
    // The third character must be a separator, so "zh_CN", "zh-Hans", "zh.UTF-8" and "zh@x" pass.
    // Three-letter codes such as "eng" are rejected rather than matched on their first two
    // letters.
    if (name.size() > 2 && std::string_view("_-.@").find(name[2]) == std::string_view::npos)
        return std::nullopt;
    // Case is folded, so "ZH_cn" and "En" are recognized too.
    const std::string code{lower(name[0]), lower(name[1])};
    if (code == "zh") return Language::Chinese;
    if (code == "en") return Language::English;
    return std::nullopt;
}

std::string messageLocale(const std::function<const char*(const char*)>& variable) {
    if (const char* list = variable("LANGUAGE")) {
        std::string_view entries = list;
        // Empty entries are skipped: ":zh_CN" finds the colon at 0, drops it and returns "zh_CN".
        // A list of only colons falls through to the LC_ variables.
        while (!entries.empty()) {
            const auto colon = entries.find(':');
            const std::string_view entry = entries.substr(0, colon);
            if (!entry.empty()) return std::string(entry);
            if (colon == std::string_view::npos) break;
            entries.remove_prefix(colon + 1);
        }
    }
    // A variable that is set but empty counts as unset, so LC_ALL="" lets LC_MESSAGES decide.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = variable(name);
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

Language chooseInterfaceLanguage(const LanguageSources& sources) {
    if (sources.option) return *sources.option;
    if (sources.remembered) return *sources.remembered;
    // The system language is consulted only when the environment names no locale at all. A locale
    // such as "de_DE" gives English without looking at it.
    const std::string& locale =
        sources.messageLocale.empty() ? sources.systemLanguage : sources.messageLocale;
    return languageNamed(locale) == Language::Chinese ? Language::Chinese : Language::English;
}

// These strings are both the file's contents and values languageNamed accepts, so
// languageNamed(languageCode(x)) gives x back.
std::string_view languageCode(Language language) {
    return language == Language::Chinese ? "zh_CN" : "en";
}

std::optional<Language> rememberedLanguage(const std::filesystem::path& dataFolder) {
    std::ifstream in(dataFolder / kInterfaceLanguageFileName, std::ios::binary);
    if (!in) return std::nullopt;
    // The file holds one short line; a longer read cannot be one we wrote.
    std::string text(kLongestLanguageFile + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    // Strips one "\n" and then one "\r", so "zh_CN\n", "zh_CN\r\n" and a bare "zh_CN" all match.
    if (text.ends_with('\n')) text.pop_back();
    if (text.ends_with('\r')) text.pop_back();
    for (Language language : {Language::Chinese, Language::English})
        if (text == languageCode(language)) return language;
    return std::nullopt;
}

Status rememberLanguage(const std::filesystem::path& dataFolder, Language language) {
    const std::string text = std::string(languageCode(language)) + "\n";
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    return writeFileAtomically(dataFolder / kInterfaceLanguageFileName, {std::span(bytes, text.size())});
}

}  // namespace tarnholt
