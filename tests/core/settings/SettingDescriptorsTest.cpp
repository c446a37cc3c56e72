/*
 * Tests the table of setting descriptors. Each descriptor reads and writes one named byte of a
 * SettingsImage and is found by its name. Each keeps its factory value and its choices within
 * min..max, and converts values to and from the wire, which only the speed setting inverts. The
 * last test checks the text table indexed by TextId.
 */
#include "settings/SettingDescriptors.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tarnholt {
namespace {

// Each descriptor reaches the same byte as the image's named field.
TEST(SettingDescriptors, ReachTheirFieldOfTheImage) {
    // field points to a SettingsImage accessor that returns a byte reference. The same byte can
    // then be written through the descriptor and read through the accessor, and the other way
    // round.
    struct Case {
        const SettingDescriptor& setting;
        std::uint8_t& (SettingsImage::*field)();
    };
    const Case cases[] = {
        {kEffectSetting, &SettingsImage::lightEffect},     {kSpeedSetting, &SettingsImage::lightSpeed},
        {kBrightnessSetting, &SettingsImage::lightBrightness}, {kDirectionSetting, &SettingsImage::lightDirection},
        {kGameModeSetting, &SettingsImage::gameMode},      {kWinLockSetting, &SettingsImage::winLock},
        {kKeyResponseSetting, &SettingsImage::keyResponse}, {kReportRateSetting, &SettingsImage::reportRate},
    };
    // Because of this count check, a descriptor added to kSettingDescriptors without a case here
    // fails the test.
    ASSERT_EQ(std::size(cases), kSettingDescriptors.size());
    for (const auto& c : cases) {
        SettingsImage image;
        // Writing 7 through the descriptor and then 3 through the accessor shows that both reach
        // one and the same byte.
        c.setting.set(image, 7);
        EXPECT_EQ((image.*c.field)(), 7) << c.setting.name;
        (image.*c.field)() = 3;
        EXPECT_EQ(c.setting.get(image), 3) << c.setting.name;
        EXPECT_EQ(findSetting(c.setting.name), &c.setting);
    }
    // A name that no descriptor has gives nullptr.
    EXPECT_EQ(findSetting("volume"), nullptr);
}

// What the window, the command line and the emulator rely on: unique names, a factory value in
// range, and a name and label for every value of a choice.
TEST(SettingDescriptors, AreConsistent) {
    // Names and keys must each be unique across all descriptors; insert().second is false on a
    // duplicate.
    std::set<std::string> names, keys;
    for (const SettingDescriptor* setting : kSettingDescriptors) {
        const std::string name = setting->name;
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_TRUE(keys.insert(setting->key).second) << name;
        EXPECT_LE(setting->min, setting->max) << name;
        EXPECT_TRUE(setting->inRange(setting->factory)) << name;
        if (setting->kind == SettingKind::Range) {
            EXPECT_TRUE(setting->choices.empty()) << name;
            continue;
        }
        // A choice setting has one choice per value in min..max; the effect, with range 1..6,
        // needs six. The size_t start keeps the sum unsigned.
        EXPECT_EQ(setting->choices.size(), std::size_t{setting->max} - setting->min + 1u) << name;
        std::set<int> values;
        for (const SettingChoice& choice : setting->choices) {
            EXPECT_TRUE(setting->inRange(choice.value)) << name << " " << choice.name;
            EXPECT_TRUE(values.insert(choice.value).second) << name << " " << choice.name;
            // choiceFor must return the table's own entry, since it is compared by address and not
            // by value.
            EXPECT_EQ(setting->choiceFor(choice.value), &choice) << name << " " << choice.name;
            // Directions are pictures in the window; every other choice has its text.
            if (setting != &kDirectionSetting) {
                EXPECT_STRNE(text(choice.label), "") << choice.name;
            }
        }
    }
}

TEST(SettingDescriptors, OnlyTheSpeedIsInvertedOnTheWire) {
    // Speed 0 goes out as 10 and 9 goes out as 1, and fromWire turns a sent value back into the
    // original.
    EXPECT_EQ(kSpeedSetting.toWire(0), 10);
    EXPECT_EQ(kSpeedSetting.toWire(9), 1);
    EXPECT_EQ(kSpeedSetting.fromWire(10), 0);
    EXPECT_EQ(kSpeedSetting.fromWire(kSpeedSetting.toWire(4)), 4);
    for (const SettingDescriptor* setting : kSettingDescriptors) {
        if (setting == &kSpeedSetting) continue;
        EXPECT_EQ(setting->toWire(3), 3) << setting->name;
        EXPECT_EQ(setting->fromWire(3), 3) << setting->name;
    }
}

TEST(SettingDescriptors, DescribeTheirValues) {
    // A 0/1 switch such as Win Lock is shown as 0|1; other settings are shown as min..max.
    EXPECT_EQ(kEffectSetting.rangeText(), "1..6");
    EXPECT_EQ(kBrightnessSetting.rangeText(), "0..50");
    EXPECT_EQ(kWinLockSetting.rangeText(), "0|1");
    // Key response is shown as twice the stored value with ms, so 10 gives 20 ms. The second
    // argument replaces the space, and brightness has no unit.
    EXPECT_EQ(kKeyResponseSetting.unitText(10), "20 ms");
    EXPECT_EQ(kKeyResponseSetting.unitText(1, ""), "2ms");
    EXPECT_EQ(kBrightnessSetting.unitText(20), "20");
    // A switch is on for any value but 0; a code without a name has none.
    EXPECT_STREQ(kGameModeSetting.choiceFor(5)->name, "on");
    EXPECT_STREQ(kGameModeSetting.choiceFor(0)->name, "off");
    EXPECT_STREQ(kEffectSetting.choiceFor(3)->name, "wave");
    EXPECT_STREQ(text(kEffectSetting.choiceFor(3)->label), "波浪");
    // The effect has no choice at 0 or 7, the values just outside its 1..6.
    EXPECT_EQ(kEffectSetting.choiceFor(7), nullptr);
    EXPECT_EQ(kEffectSetting.choiceFor(0), nullptr);
}

TEST(SettingTexts, EveryIdHasItsChineseText) {
    // Id 0 (None) has empty text, and ids 1..kTextIdCount-1 have text. kTextIdCount, one past the
    // last id, also gives empty text.
    EXPECT_STREQ(text(TextId::None), "");
    for (std::size_t id = 1; id < kTextIdCount; ++id)
        EXPECT_STRNE(text(static_cast<TextId>(id)), "") << id;
    EXPECT_STREQ(text(TextId::GameModeAndWinLock), "游戏模式      Win Lock模式");
    EXPECT_STREQ(text(static_cast<TextId>(kTextIdCount)), "");
}

}  // namespace
}  // namespace tarnholt
