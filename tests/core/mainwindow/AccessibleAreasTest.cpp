/*
 * Checks the list accessibleAreas builds for the main window: which buttons, headers, controls and
 * keys appear as sections fold and open, their names in both interface languages, their checked,
 * expanded and enabled states, and where Tab and the arrows move focus. It also checks that
 * activating an area goes through the same ClickRouter as a click. It checks as well that
 * keepFocus picks a surviving area when the list changes. The fixture sets every key-enable bit,
 * so each test disables keys itself.
 */
#include "mainwindow/AccessibleAreas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "fakes/FakeShellLauncher.h"
#include "fakes/RecordingHost.h"
#include "keys/KeyEntry.h"
#include "keys/KeyFunctionKind.h"
#include "keycodes/KeyLayout.h"
#include "mainwindow/HotZones.h"
#include "mainwindow/SkinSlider.h"

namespace tarnholt {
namespace {

using testing::RecordingHost;

class Areas : public ::testing::Test {
  protected:
    // Every byte of the key-enable bits is set to 0xFF, so all keys start enabled.
    Areas() { std::ranges::fill(settings->image.keyEnableBits(), 0xFF); }
    std::vector<AccessibleArea> areas() const { return accessibleAreas(state, *settings); }
    // The result lives in a static vector that each call replaces, so a returned pointer stays
    // usable only until the next find.
    const AccessibleArea* find(AreaKey key) const {
        static std::vector<AccessibleArea> last;
        last = areas();
        const auto it = std::ranges::find(last, key, &AccessibleArea::key);
        return it == last.end() ? nullptr : &*it;
    }
    // Key areas are left out, so the expected lists hold only the window's buttons, headers,
    // controls and list lines.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& a : areas())
            if (a.key.kind != AreaKind::Key) out.push_back(a.name);
        return out;
    }
    // A failed ASSERT_NE returns from this helper alone, not from the calling test.
    void activate(AreaKey key) {
        const AccessibleArea* area = find(key);
        ASSERT_NE(area, nullptr);
        activateArea(*area, router);
    }
    MainWindowState state;
    std::unique_ptr<Settings> settings = std::make_unique<Settings>();
    RecordingHost host;
    testing::FakeShellLauncher shell;
    // Declared last so the state, image, host and shell it is given are built before it.
    ClickRouter router{state, settings->image, host, shell};
};

TEST_F(Areas, FoldedWindowListsButtonsHeadersFooterThenThe108Keys) {
    EXPECT_EQ(names(), (std::vector<std::string>{"帮助", "最小化", "关闭", "灯光", "宏管理器", "游戏模式      Win Lock模式",
                                                 "按键响应时间", "USB报告率", "配置文件", "恢复", "取消", "保存"}));
    const auto all = areas();
    // Folded sections hide their controls; the keys still give 108 areas with the Key role.
    EXPECT_EQ(std::ranges::count(all, AreaRole::Key, &AccessibleArea::role), 108);
    EXPECT_FALSE(find({AreaKind::Zone, kZoneLightingHeader})->expanded);
    EXPECT_EQ(find({AreaKind::Zone, kZoneLightingHeader})->role, AreaRole::SectionHeader);
    // The media keys are not on the picture; Left Win and the key beside Right Alt never act.
    EXPECT_FALSE(find({AreaKind::Key, 16})->shown);
    EXPECT_FALSE(find({AreaKind::Key, 96})->enabled);
    EXPECT_FALSE(find({AreaKind::Key, 100})->enabled);
    EXPECT_TRUE(find({AreaKind::Key, 101})->enabled);
    // Every shown area's centre is a click on that very area.
    for (const auto& a : all) {
        // Only zone areas are hit-tested; sliders, lines and keys are skipped.
        if (!a.shown || a.key.kind != AreaKind::Zone) continue;
        EXPECT_EQ(hitTestZone(state, a.centreX(), a.centreY()), a.key.id) << a.name;
    }
}

// The English interface names every area in English, the keys' functions too.
TEST_F(Areas, EnglishInterfaceNamesTheAreasInEnglish) {
    InterfaceLanguageScope english(Language::English);
    // Opening all four sections adds their controls after each header. Effect 3 brings the wave
    // name and four direction buttons, and key response 4 reads as 8 ms.
    state.lightingCollapsed = state.gameCollapsed = state.responseCollapsed = state.reportCollapsed = false;
    settings->image.lightEffect() = 3;
    settings->image.gameMode() = 1;
    settings->image.keyResponse() = 4;
    EXPECT_EQ(names(), (std::vector<std::string>{"Help",
                                                 "Minimize",
                                                 "Close",
                                                 "Lighting",
                                                 "Effect, Wave",
                                                 "Direction Up",
                                                 "Direction Down",
                                                 "Direction Right",
                                                 "Direction Left",
                                                 "Brightness",
                                                 "Speed",
                                                 "Macros",
                                                 "Game mode       Win Lock",
                                                 "Game mode On",
                                                 "Game mode Off",
                                                 "Win Lock mode On",
                                                 "Win Lock mode Off",
                                                 "Key response",
                                                 "Key response, 8 ms",
                                                 "USB report rate",
                                                 "USB report rate",
                                                 "Profiles",
                                                 "Reset",
                                                 "Cancel",
                                                 "Save"}));
    EXPECT_EQ(keyAreaName(*settings, 42), "Q, Default");
    // keySlot turns key index 42 into its enable-bit slot; clearing that slot changes the function
    // part of the name.
    settings->image.setKeyEnabled(keySlot(42), false);
    EXPECT_EQ(keyAreaName(*settings, 42), "Q, Disabled");
}

TEST_F(Areas, OpenSectionsShowTheirControlsWithStateAndSliders) {
    state.lightingCollapsed = state.gameCollapsed = state.responseCollapsed = state.reportCollapsed = false;
    settings->image.lightEffect() = 3;
    // Direction 2 is expected to check Right and game mode 1 On, while the untouched Win Lock byte
    // leaves Off checked.
    settings->image.lightDirection() = 2;
    settings->image.gameMode() = 1;
    settings->image.keyResponse() = 4;
    EXPECT_EQ(names(), (std::vector<std::string>{
                           "帮助", "最小化", "关闭", "灯光", "效果，波浪", "方向 上", "方向 下", "方向 右", "方向 左",
                           "亮度", "频率", "宏管理器", "游戏模式      Win Lock模式", "游戏模式 开启", "游戏模式 关闭",
                           "Win Lock模式 开启", "Win Lock模式 关闭", "按键响应时间", "按键响应时间，8 ms", "USB报告率",
                           "USB报告率", "配置文件", "恢复", "取消", "保存"}));
    EXPECT_TRUE(find({AreaKind::Zone, kZoneLightingHeader})->expanded);
    EXPECT_TRUE(find({AreaKind::Zone, kZoneDirectionRight})->checked);
    EXPECT_FALSE(find({AreaKind::Zone, kZoneDirectionTop})->checked);
    EXPECT_TRUE(find({AreaKind::Zone, kZoneGameOn})->checked);
    EXPECT_TRUE(find({AreaKind::Zone, kZoneWinLockOff})->checked);
    const AccessibleArea* report = find({AreaKind::Slider, kReportRateSlider});
    ASSERT_NE(report, nullptr);
    // The report slider sits 23 below the report header, which lies at 518 with every section
    // open.
    EXPECT_EQ(report->top, 518 + 23);
    // The solid effect has no speed.
    settings->image.lightEffect() = 1;
    EXPECT_EQ(find({AreaKind::Slider, kSpeedSlider}), nullptr);
    EXPECT_NE(find({AreaKind::Slider, kBrightnessSlider}), nullptr);
}

TEST_F(Areas, AKeyIsNamedWithWhatItDoesNow) {
    auto& record = settings->keyFunctionTable[42];  // Q
    EXPECT_EQ(keyAreaName(*settings, 42), "Q，默认");
    record.kind() = static_cast<std::uint8_t>(KeyFunctionKind::KeyCombination);
    record.keyCount() = 2;
    record.data()[0] = 0xA2;  // left Ctrl
    record.data()[1] = 0x43;  // C
    // A nonzero mark with a key-combination record; only the key's prefix and the trailing " + C"
    // are pinned, not the modifier's text.
    settings->keyMarks[42] = 1;
    const std::string combination = keyAreaName(*settings, 42);
    EXPECT_EQ(combination.rfind("Q，", 0), 0u) << combination;
    EXPECT_NE(combination.find(" + C"), std::string::npos) << combination;
    // The number pad's keys are told apart from their twins on the main block.
    EXPECT_EQ(keyAreaName(*settings, 94), "Num Enter，默认");
    EXPECT_EQ(keyAreaName(*settings, 74), "Enter，默认");
    EXPECT_EQ(keyAreaName(*settings, 58), "7-num，默认");
    EXPECT_EQ(keyAreaName(*settings, 37), "Num，默认");  // Num Lock
    settings->image.setKeyEnabled(keySlot(1), false);
    EXPECT_EQ(keyAreaName(*settings, 1), "F1，已禁用");
    auto& macro = settings->keyFunctionTable[2];
    macro.kind() = static_cast<std::uint8_t>(KeyFunctionKind::MacroKey);
    // Macro index 4 is named 宏 5, so the name counts macros from one.
    const KeyEntry entry = macroEntry(4);
    std::ranges::copy(entry, macro.data().begin());
    EXPECT_EQ(keyAreaName(*settings, 2), "F2，宏 5");
}

TEST_F(Areas, TabWrapsAndSkipsKeysThatCannotActArrowsFollowThePicture) {
    const auto all = areas();
    // With nothing focused, forward starts at Help and backward at the last key, 107. Both ends
    // wrap, Save leads to key 0, and keys 16 to 19 and key 96 are passed over.
    EXPECT_EQ(nextFocus(all, std::nullopt, true), (AreaKey{AreaKind::Zone, kZoneHelp}));
    EXPECT_EQ(nextFocus(all, std::nullopt, false), (AreaKey{AreaKind::Key, 107}));
    EXPECT_EQ(nextFocus(all, AreaKey{AreaKind::Key, 107}, true), (AreaKey{AreaKind::Zone, kZoneHelp}));
    EXPECT_EQ(nextFocus(all, AreaKey{AreaKind::Zone, kZoneSave}, true), (AreaKey{AreaKind::Key, 0}));
    EXPECT_EQ(nextFocus(all, AreaKey{AreaKind::Key, 15}, true), (AreaKey{AreaKind::Key, 20}));  // media keys
    EXPECT_EQ(nextFocus(all, AreaKey{AreaKind::Key, 95}, true), (AreaKey{AreaKind::Key, 97}));  // Left Win
    struct Case {
        std::uint8_t from;
        int dx, dy;
        std::optional<std::uint8_t> to;
    } const cases[] = {
        {42, 1, 0, 43},   // Q → W
        {42, -1, 0, 41},  // Q → Tab
        {42, 0, 1, 63},   // Q → A
        {42, 0, -1, 21},  // Q → 1
        {0, -1, 0, std::nullopt},
        {95, 1, 0, 97},  // Left Ctrl → Left Alt, over Left Win
        {90, 0, 1, 104}, // Up → Down
    };
    // keyInDirection follows the picture's key positions and gives nullopt when no key lies that
    // way, as left of key 0.
    for (const auto& c : cases)
        EXPECT_EQ(keyInDirection(c.from, c.dx, c.dy), c.to) << int(c.from) << " " << c.dx << "," << c.dy;
}

TEST_F(Areas, TheDefaultActionIsTheClick) {
    activate({AreaKind::Key, 42});
    activate({AreaKind::Zone, kZoneSave});
    activate({AreaKind::Key, 96});  // never acts
    EXPECT_EQ(host.calls, (std::vector<std::string>{"key 42", "save"}));
    activate({AreaKind::Zone, kZoneLightingHeader});
    EXPECT_FALSE(state.lightingCollapsed);
    activate({AreaKind::Zone, kZoneEffectBar});
    ASSERT_TRUE(state.effectListOpen);
    // An open list: only its lines, the present one selected; a line chooses.
    settings->image.lightEffect() = 2;
    const auto lines = areas();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_TRUE(lines[1].selected);
    EXPECT_EQ(lines[4].name, "跑马");
    // When the bar leaves the list, keepFocus moves focus from it to the selected line.
    EXPECT_EQ(keepFocus(lines, AreaKey{AreaKind::Zone, kZoneEffectBar}), (AreaKey{AreaKind::EffectLine, 1}));
    activateArea(lines[4], router);
    EXPECT_FALSE(state.effectListOpen);
    EXPECT_EQ(settings->image.lightEffect(), 5);
    // Back on the bar the list was opened from; a folded section's area gives way to the first.
    EXPECT_EQ(keepFocus(areas(), AreaKey{AreaKind::EffectLine, 4}), (AreaKey{AreaKind::Zone, kZoneEffectBar}));
    EXPECT_EQ(keepFocus(areas(), AreaKey{AreaKind::Zone, kZoneSave}), (AreaKey{AreaKind::Zone, kZoneSave}));
    state.lightingCollapsed = true;
    // The brightness slider in the folded lighting section is gone, so focus falls back to the
    // first area, Help.
    EXPECT_EQ(keepFocus(areas(), AreaKey{AreaKind::Slider, kBrightnessSlider}), (AreaKey{AreaKind::Zone, kZoneHelp}));
}

}  // namespace
}  // namespace tarnholt
