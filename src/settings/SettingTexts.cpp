#include "settings/SettingTexts.h"

#include <array>

namespace tarnholt {

namespace {

struct TextRow {
    TextId id;
    std::array<const char*, kLanguageCount> texts;  // by Language
};

constexpr TextRow kTexts[] = {
    {TextId::None, {""}},
    {TextId::Lighting, {"灯光"}},
    {TextId::Effect, {"效果"}},
    {TextId::EffectAllOn, {"全亮"}},
    {TextId::EffectBreathing, {"呼吸"}},
    {TextId::EffectWave, {"波浪"}},
    {TextId::EffectFadeOnPress, {"随按渐灭"}},
    {TextId::EffectMarquee, {"跑马"}},
    {TextId::EffectRipple, {"涟漪"}},
    {TextId::Direction, {"方向"}},
    {TextId::Speed, {"频率"}},
    {TextId::SpeedSlow, {"慢"}},
    {TextId::SpeedFast, {"快"}},
    {TextId::Brightness, {"亮度"}},
    {TextId::BrightnessDark, {"暗"}},
    {TextId::BrightnessBright, {"亮"}},
    {TextId::MacroManager, {"宏管理器"}},
    // Six blanks between the two words, as the panel has always shown it.
    {TextId::GameModeAndWinLock, {"游戏模式      Win Lock模式"}},
    {TextId::On, {"开启"}},
    {TextId::Off, {"关闭"}},
    {TextId::KeyResponse, {"按键响应时间"}},
    {TextId::ReportRate, {"USB报告率"}},
};

// The rows stand in id order, one per id, so an id indexes its row.
constexpr bool rowsInIdOrder() {
    if (std::size(kTexts) != kTextIdCount) return false;
    for (std::size_t i = 0; i < std::size(kTexts); ++i) {
        if (static_cast<std::size_t>(kTexts[i].id) != i) return false;
        for (const char* t : kTexts[i].texts)
            if (t == nullptr) return false;
    }
    return true;
}
static_assert(rowsInIdOrder(), "every text id needs its row, in id order, with a text in every language");

}  // namespace

const char* text(TextId id, Language language) {
    const auto row = static_cast<std::size_t>(id);
    if (row >= std::size(kTexts)) return "";
    return kTexts[row].texts[static_cast<std::size_t>(language)];
}

}  // namespace tarnholt
