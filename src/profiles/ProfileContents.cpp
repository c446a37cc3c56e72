#include "profiles/ProfileContents.h"

#include <algorithm>

#include "profiles/ProfileTexts.h"
#include "settings/ConfigurationFile.h"
#include "settings/SettingDescriptors.h"

namespace tarnholt {

namespace texts = profile_texts;

std::optional<std::string> profileContentsProblem(std::uintmax_t fileSize, const SettingsImage& image,
                                                  Language language) {
    const bool empty = std::ranges::all_of(image.bytes, [](std::uint8_t b) { return b == 0; });
    if (empty) return std::string(texts::kProfileEmpty.in(language));
    if (fileSize != kConfigurationFileSize)
        return texts::kProfileWrongSize.in(language) + std::to_string(fileSize) + " / " +
               std::to_string(kConfigurationFileSize);
    // Settings in which no key works would switch the keyboard off as surely as an empty profile.
    const auto bits = image.keyEnableBits();
    if (std::ranges::all_of(bits, [](std::uint8_t b) { return b == 0; }))
        return std::string(texts::kProfileNoKeyEnabled.in(language));
    for (const SettingDescriptor* setting : kSettingDescriptors) {
        const int value = setting->get(image);
        if (setting->inRange(value)) continue;
        // The window's caption where the setting has one; the command line's name otherwise.
        const std::string label =
            setting->caption != TextId::None ? text(setting->caption, language) : setting->name;
        return texts::kProfileOutOfRange.in(language) + label + " " + std::to_string(value) +
               texts::kRangeOpen.in(language) + setting->rangeText() + texts::kRangeClose.in(language);
    }
    return std::nullopt;
}

}  // namespace tarnholt
