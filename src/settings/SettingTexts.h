#pragma once
// The texts the window shows for the settings, their panel and the regions a save writes. A text
// is named by its id; the table behind `text` holds one row per id with its Chinese and English.

#include <cstddef>
#include <cstdint>

#include "common/InterfaceText.h"

namespace tarnholt {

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
    GameMode,
    KeyTable,
    EnableBits,
    MacroSlot,
};
inline constexpr std::size_t kTextIdCount = static_cast<std::size_t>(TextId::MacroSlot) + 1;

// The text of an id in a language; "" for TextId::None.
const char* text(TextId id, Language language);
// In the interface's language.
inline const char* text(TextId id) { return text(id, interfaceLanguage()); }

}  // namespace tarnholt
