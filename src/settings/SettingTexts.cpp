#include "settings/SettingTexts.h"

#include <array>

namespace tarnholt {

namespace {

struct TextRow {
    TextId id;
    Text text;
};

constexpr TextRow kTexts[] = {
    {TextId::Lighting, {"灯光", "Lighting"}},
    {TextId::Effect, {"效果", "Effect"}},
    {TextId::EffectAllOn, {"全亮", "Static"}},
    {TextId::EffectBreathing, {"呼吸", "Breathing"}},
    {TextId::EffectWave, {"波浪", "Wave"}},
    {TextId::EffectFadeOnPress, {"随按渐灭", "Reactive"}},
    {TextId::EffectMarquee, {"跑马", "Marquee"}},
    {TextId::EffectRipple, {"涟漪", "Ripple"}},
    {TextId::Direction, {"方向", "Direction"}},
    {TextId::Speed, {"频率", "Speed"}},
    {TextId::SpeedSlow, {"慢", "Slow"}},
    {TextId::SpeedFast, {"快", "Fast"}},
    {TextId::Brightness, {"亮度", "Brightness"}},
    {TextId::BrightnessDark, {"暗", "Dim"}},
    {TextId::BrightnessBright, {"亮", "Bright"}},
    {TextId::MacroManager, {"宏管理器", "Macros"}},
    // Six blanks between the two words, as the panel has always shown it.
    {TextId::GameModeAndWinLock, {"游戏模式      Win Lock模式", "Game mode       Win Lock"}},
    {TextId::On, {"开启", "On"}},
    {TextId::Off, {"关闭", "Off"}},
    {TextId::KeyResponse, {"按键响应时间", "Key response"}},
    {TextId::ReportRate, {"USB报告率", "USB report rate"}},
    {TextId::GameMode, {"游戏模式", "Game mode"}},
    {TextId::KeyTable, {"按键功能", "Key functions"}},
    {TextId::EnableBits, {"按键开关", "Key switches"}},
    {TextId::MacroSlot, {"宏", "Macro "}},  // followed by the slot number
};

// The rows stand in id order from the first id after None, one per id, so an id indexes its row.
constexpr bool rowsInIdOrder() {
    if (std::size(kTexts) + 1 != kTextIdCount) return false;
    for (std::size_t i = 0; i < std::size(kTexts); ++i)
        if (static_cast<std::size_t>(kTexts[i].id) != i + 1) return false;
    return true;
}
static_assert(rowsInIdOrder(), "every text id needs its row, in id order");

}  // namespace

const char* text(TextId id, Language language) {
    const auto index = static_cast<std::size_t>(id);
    if (index == 0 || index > std::size(kTexts)) return "";
    return kTexts[index - 1].text.in(language);
}

}  // namespace tarnholt
