#pragma once
// The texts the window shows for the settings and their panel. A text is named by its id; the
// table behind `text` holds one row per id with one column per interface language. Chinese is
// the only column so far: a second language is a new Language value and a new text in every row.

#include <cstddef>
#include <cstdint>

namespace tarnholt {

enum class Language : std::uint8_t { Chinese };
inline constexpr std::size_t kLanguageCount = 1;

enum class TextId : std::uint8_t {
    None,  // no text: the window shows a picture or nothing
    Lighting,
    Effect,
    EffectAllOn,
    EffectBreathing,
    EffectWave,
    EffectFadeOnPress,
    EffectMarquee,
    EffectRipple,
    Direction,
    Speed,
    SpeedSlow,
    SpeedFast,
    Brightness,
    BrightnessDark,
    BrightnessBright,
    MacroManager,
    GameModeAndWinLock,
    On,
    Off,
    KeyResponse,
    ReportRate,
};
inline constexpr std::size_t kTextIdCount = static_cast<std::size_t>(TextId::ReportRate) + 1;

// The text of an id in a language; "" for TextId::None.
const char* text(TextId id, Language language = Language::Chinese);

}  // namespace tarnholt
