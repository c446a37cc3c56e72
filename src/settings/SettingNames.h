#pragma once
// The settings a person changes by name, with their ranges and the byte of the image that holds
// each: what `tarnholt-cli set` takes and what the readable configuration files name.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "settings/SettingsImage.h"

namespace tarnholt {

struct NamedSetting {
    const char* name;
    int min;
    int max;
    std::size_t offset;  // the byte of the SettingsImage

    std::uint8_t get(const SettingsImage& image) const { return image.bytes[offset]; }
    void set(SettingsImage& image, std::uint8_t value) const { image.bytes[offset] = value; }
    bool inRange(long long value) const { return value >= min && value <= max; }
};

inline constexpr std::array<NamedSetting, 8> kNamedSettings{{
    {"effect", 1, 6, image_layout::kLightEffect},
    {"speed", 0, 9, image_layout::kLightSpeed},
    {"brightness", 0, 50, image_layout::kLightBrightness},
    {"direction", 1, 4, image_layout::kLightDirection},
    {"game-mode", 0, 1, image_layout::kGameMode},
    {"win-lock", 0, 1, image_layout::kWinLock},
    {"key-response", 1, 10, image_layout::kKeyResponse},
    {"report-rate", 0, 3, image_layout::kReportRate},
}};

// The setting of that name, or nullptr.
const NamedSetting* findNamedSetting(std::string_view name);
// "effect, speed, …" for messages that list the choices.
std::string namedSettingList();

}  // namespace tarnholt
