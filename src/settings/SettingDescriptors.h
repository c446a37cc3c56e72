#pragma once
// One descriptor per setting the user changes: where the image holds it, its range, its factory
// value, how the keyboard holds it, its names and the texts the window shows for it. The window's
// panel and sliders, the command line, the emulator and the keyboard commands all read these.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "settings/SettingTexts.h"
#include "settings/SettingsImage.h"

namespace tarnholt {

// Lighting effect codes as the keyboard stores them.
enum class LightEffect : std::uint8_t {
    AllOn = 1,
    Breathing = 2,
    Wave = 3,
    FadeOnPress = 4,
    Marquee = 5,
    Ripple = 6
};
enum class WaveDirection : std::uint8_t { Left = 1, Right = 2, Top = 3, Bottom = 4 };

constexpr std::uint8_t code(LightEffect effect) { return static_cast<std::uint8_t>(effect); }
constexpr std::uint8_t code(WaveDirection direction) { return static_cast<std::uint8_t>(direction); }

enum class SettingKind : std::uint8_t {
    Range,   // a number from min to max
    Choice,  // one of the named values
    Switch,  // 0 off, any other value on; the window and the command line store 0 or 1
};

// A named value of a Choice or Switch setting.
struct SettingChoice {
    std::uint8_t value;
    const char* name;  // the command line's word for it
    TextId label;      // the window's text; None where the window shows a picture
};

struct SettingDescriptor {
    const char* name;    // the command line's name: "key-response"
    const char* key;     // the name in JSON output: "keyResponse"
    std::size_t offset;  // the byte of the SettingsImage that holds it
    SettingKind kind;
    std::uint8_t min;
    std::uint8_t max;
    std::uint8_t factory;       // what a new keyboard holds and a factory reset restores
    std::uint8_t wireBase = 0;  // 0: the keyboard holds the value; else it holds wireBase - value
    TextId caption = TextId::None;
    TextId lowEnd = TextId::None;   // a slider's captions at its left and right end
    TextId highEnd = TextId::None;
    std::span<const SettingChoice> choices = {};  // Choice and Switch: in the window's list order
    int unitScale = 1;          // shown as unitScale x value followed by `unit`
    const char* unit = nullptr;

    std::uint8_t get(const SettingsImage& image) const { return image.bytes[offset]; }
    void set(SettingsImage& image, std::uint8_t value) const { image.bytes[offset] = value; }
    constexpr bool inRange(int value) const { return value >= min && value <= max; }
    constexpr std::uint8_t toWire(std::uint8_t value) const {
        return wireBase == 0 ? value : static_cast<std::uint8_t>(wireBase - value);
    }
    constexpr std::uint8_t fromWire(std::uint8_t byte) const {
        return wireBase == 0 ? byte : static_cast<std::uint8_t>(wireBase - byte);
    }
    // The named value that stands for `value` (a Switch's "on" for any value but 0); none when
    // the value has no name.
    const SettingChoice* choiceFor(std::uint8_t value) const;
    // The values the command line accepts: "1..6", or "0|1" for a switch.
    std::string rangeText() const;
    // The value in its unit, e.g. "20 ms"; `separator` goes between number and unit.
    std::string unitText(std::uint8_t value, const char* separator = " ") const;
};

inline constexpr SettingChoice kEffectChoices[] = {
    {code(LightEffect::AllOn), "all on", TextId::EffectAllOn},
    {code(LightEffect::Breathing), "breathing", TextId::EffectBreathing},
    {code(LightEffect::Wave), "wave", TextId::EffectWave},
    {code(LightEffect::FadeOnPress), "fade on press", TextId::EffectFadeOnPress},
    {code(LightEffect::Marquee), "marquee", TextId::EffectMarquee},
    {code(LightEffect::Ripple), "ripple", TextId::EffectRipple},
};
// The window draws the directions as pictures.
inline constexpr SettingChoice kDirectionChoices[] = {
    {code(WaveDirection::Left), "left", TextId::None},
    {code(WaveDirection::Right), "right", TextId::None},
    {code(WaveDirection::Top), "top", TextId::None},
    {code(WaveDirection::Bottom), "bottom", TextId::None},
};
// In the order the panel's radio pairs show them.
inline constexpr SettingChoice kSwitchChoices[] = {
    {1, "on", TextId::On},
    {0, "off", TextId::Off},
};

inline constexpr SettingDescriptor kEffectSetting{.name = "effect",
                                                  .key = "effect",
                                                  .offset = image_layout::kLightEffect,
                                                  .kind = SettingKind::Choice,
                                                  .min = 1,
                                                  .max = 6,
                                                  .factory = code(LightEffect::AllOn),
                                                  .caption = TextId::Effect,
                                                  .choices = kEffectChoices};
inline constexpr SettingDescriptor kSpeedSetting{.name = "speed",
                                                 .key = "speed",
                                                 .offset = image_layout::kLightSpeed,
                                                 .kind = SettingKind::Range,
                                                 .min = 0,
                                                 .max = 9,
                                                 .factory = 5,
                                                 .wireBase = 10,
                                                 .caption = TextId::Speed,
                                                 .lowEnd = TextId::SpeedSlow,
                                                 .highEnd = TextId::SpeedFast};
inline constexpr SettingDescriptor kBrightnessSetting{.name = "brightness",
                                                      .key = "brightness",
                                                      .offset = image_layout::kLightBrightness,
                                                      .kind = SettingKind::Range,
                                                      .min = 0,
                                                      .max = 50,
                                                      .factory = 50,
                                                      .caption = TextId::Brightness,
                                                      .lowEnd = TextId::BrightnessDark,
                                                      .highEnd = TextId::BrightnessBright};
inline constexpr SettingDescriptor kDirectionSetting{.name = "direction",
                                                     .key = "direction",
                                                     .offset = image_layout::kLightDirection,
                                                     .kind = SettingKind::Choice,
                                                     .min = 1,
                                                     .max = 4,
                                                     .factory = code(WaveDirection::Left),
                                                     .caption = TextId::Direction,
                                                     .choices = kDirectionChoices};
inline constexpr SettingDescriptor kGameModeSetting{.name = "game-mode",
                                                    .key = "gameMode",
                                                    .offset = image_layout::kGameMode,
                                                    .kind = SettingKind::Switch,
                                                    .min = 0,
                                                    .max = 1,
                                                    .factory = 0,
                                                    .choices = kSwitchChoices};
// The keyboard holds Win Lock as entry 6's enable bit (applyWinLock), not as a byte of its own.
inline constexpr SettingDescriptor kWinLockSetting{.name = "win-lock",
                                                   .key = "winLock",
                                                   .offset = image_layout::kWinLock,
                                                   .kind = SettingKind::Switch,
                                                   .min = 0,
                                                   .max = 1,
                                                   .factory = 0,
                                                   .choices = kSwitchChoices};
inline constexpr SettingDescriptor kKeyResponseSetting{.name = "key-response",
                                                       .key = "keyResponse",
                                                       .offset = image_layout::kKeyResponse,
                                                       .kind = SettingKind::Range,
                                                       .min = 1,
                                                       .max = 10,
                                                       .factory = 1,
                                                       .caption = TextId::KeyResponse,
                                                       .unitScale = 2,
                                                       .unit = "ms"};
// The slider's position; which rate each position stands for only the skin's pictures say.
inline constexpr SettingDescriptor kReportRateSetting{.name = "report-rate",
                                                      .key = "reportRate",
                                                      .offset = image_layout::kReportRate,
                                                      .kind = SettingKind::Range,
                                                      .min = 0,
                                                      .max = 3,
                                                      .factory = 3,
                                                      .caption = TextId::ReportRate};

// Every setting, in the order the command line lists them.
inline constexpr std::array<const SettingDescriptor*, 8> kSettingDescriptors = {
    &kEffectSetting,   &kSpeedSetting,    &kBrightnessSetting,  &kDirectionSetting,
    &kGameModeSetting, &kWinLockSetting,  &kKeyResponseSetting, &kReportRateSetting,
};

// The setting the command line or a file names; nullptr for none.
const SettingDescriptor* findSetting(std::string_view name);

}  // namespace tarnholt
