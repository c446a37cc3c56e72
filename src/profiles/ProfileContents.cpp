#include "profiles/ProfileContents.h"

#include <algorithm>

#include "profiles/ProfileTexts.h"
#include "settings/ConfigurationFile.h"
#include "settings/SettingDescriptors.h"

namespace tarnholt {

namespace texts = profile_texts;

std::optional<std::string> profileContentsProblem(std::uintmax_t fileSize, const SettingsImage& image) {
    const bool empty = std::ranges::all_of(image.bytes, [](std::uint8_t b) { return b == 0; });
    if (empty) return std::string(texts::kProfileEmpty);
    if (fileSize != kConfigurationFileSize)
        return std::string(texts::kProfileWrongSize) + std::to_string(fileSize) + " / " +
               std::to_string(kConfigurationFileSize);
    // Settings in which no key works would switch the keyboard off as surely as an empty profile.
    const auto bits = image.keyEnableBits();
    if (std::ranges::all_of(bits, [](std::uint8_t b) { return b == 0; }))
        return std::string(texts::kProfileNoKeyEnabled);
    for (const SettingDescriptor* setting : kSettingDescriptors) {
        const int value = setting->get(image);
        if (setting->inRange(value)) continue;
        // The window's caption where the setting has one; the command line's name otherwise.
        const std::string label = setting->caption != TextId::None ? text(setting->caption) : setting->name;
        return std::string(texts::kProfileOutOfRange) + label + " " + std::to_string(value) + "（" +
               setting->rangeText() + "）";
    }
    return std::nullopt;
}

}  // namespace tarnholt
