#pragma once
// Every text a person reads exists in Chinese and in English. A `Text` is written where it is
// used, as a pair; its constructor runs at compile time and refuses an empty language, so a text
// in one language only does not build. The interface's language is chosen once at start; a text
// reads in it wherever it is shown.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarnholt {

enum class Language : std::uint8_t { Chinese, English };
inline constexpr std::size_t kLanguageCount = 2;

// The language of the interface; Chinese until a start chooses.
Language interfaceLanguage();
void setInterfaceLanguage(Language language);

class Text {
  public:
    consteval Text(const char* chinese, const char* english) : texts_{chinese, english} {
        if (chinese == nullptr || *chinese == '\0' || english == nullptr || *english == '\0')
            throw "a text needs its Chinese and its English";
    }
    constexpr const char* in(Language language) const { return texts_[static_cast<std::size_t>(language)]; }
    // In the interface's language.
    const char* c_str() const { return in(interfaceLanguage()); }
    std::string str() const { return c_str(); }
    operator std::string_view() const { return c_str(); }

  private:
    std::array<const char*, kLanguageCount> texts_;
};

// Sets the interface's language for a scope and puts the previous one back (tests, previews).
class InterfaceLanguageScope {
  public:
    explicit InterfaceLanguageScope(Language language) : previous_(interfaceLanguage()) {
        setInterfaceLanguage(language);
    }
    ~InterfaceLanguageScope() { setInterfaceLanguage(previous_); }
    InterfaceLanguageScope(const InterfaceLanguageScope&) = delete;
    InterfaceLanguageScope& operator=(const InterfaceLanguageScope&) = delete;

  private:
    Language previous_;
};

}  // namespace tarnholt
