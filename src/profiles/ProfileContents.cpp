#include "profiles/ProfileContents.h"

#include <algorithm>

#include "profiles/ProfileTexts.h"
#include "settings/ConfigurationFile.h"

namespace tarnholt {

namespace {

namespace texts = profile_texts;

// The single-byte settings with the values the keyboard accepts, and their names in the window.
struct Range {
    std::uint8_t (SettingsImage::*value)() const;
    int min, max;
    const char* label;
};
constexpr Range kRanges[] = {
    {&SettingsImage::lightEffect, 1, 6, "灯光效果"},   {&SettingsImage::lightSpeed, 0, 9, "频率"},
    {&SettingsImage::lightBrightness, 0, 50, "亮度"},  {&SettingsImage::lightDirection, 1, 4, "方向"},
    {&SettingsImage::gameMode, 0, 1, "游戏模式"},      {&SettingsImage::winLock, 0, 1, "Win锁"},
    {&SettingsImage::keyResponse, 1, 10, "按键响应时间"}, {&SettingsImage::reportRate, 0, 3, "USB报告率"},
};

}  // namespace

std::optional<std::string> profileContentsProblem(std::uintmax_t fileSize, const SettingsImage& image) {
    const bool empty = std::ranges::all_of(image.bytes, [](std::uint8_t b) { return b == 0; });
    if (empty) return std::string(texts::kProfileEmpty);
    if (fileSize != kConfigurationFileSize)
        return std::string(texts::kProfileWrongSize) + std::to_string(fileSize) + " / " +
               std::to_string(kConfigurationFileSize);
    for (const Range& range : kRanges) {
        const int value = (image.*range.value)();
        if (value < range.min || value > range.max)
            return std::string(texts::kProfileOutOfRange) + range.label + " " + std::to_string(value) + "（" +
                   std::to_string(range.min) + "–" + std::to_string(range.max) + "）";
    }
    return std::nullopt;
}

}  // namespace tarnholt
