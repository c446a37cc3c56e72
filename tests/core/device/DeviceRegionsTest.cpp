/*
 * Checks the device region table against the code that must agree with it: the byte copy done at
 * start-up, the names and captions shown for each region, the lookup from a command code to its
 * row, and the fixed order in which changed regions are named.
 */
#include "device/DeviceRegions.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarnholt {
namespace {

// The settings layer copies the keyboard's regions at start-up without seeing this table: both
// must cover the same bytes (the table's rows, and Win Lock, which travels in the enable bits).
TEST(DeviceRegions, CoverTheBytesTheImageTakesFromTheKeyboard) {
    // Marks every offset that some row's bytes cover. Each span is taken from a fresh image, so
    // its offset is its distance from that image's first byte.
    std::vector<bool> inTable(image_layout::kSize, false);
    forEachRegion([&](const DeviceRegion& region, std::size_t index) {
        SettingsImage image;
        for (auto& byte : region.bytes(image, index))
            inTable[static_cast<std::size_t>(&byte - image.bytes.data())] = true;
    });
    inTable[image_layout::kWinLock] = true;
    // Probes one byte at a time, so a byte that is copied but not in the table, or in the table
    // but not copied, is named by its offset in the failure.
    for (std::size_t offset = 0; offset < image_layout::kSize; ++offset) {
        SettingsImage from;
        SettingsImage to;
        from.bytes[offset] = 1;
        copyDeviceHeldRegions(from, to);
        EXPECT_EQ(to.bytes[offset] == 1, inTable[offset]) << "offset " << offset;
    }
}

TEST(DeviceRegions, NameEachRegionForResultsAndForTheWindow) {
    struct Case {
        RegionId id;
        std::size_t index;
        const char* name;
        const char* caption;
    } const cases[] = {
        {RegionId::Lighting, 0, "lighting", "灯光"},
        {RegionId::GameMode, 0, "game mode", "游戏模式"},
        {RegionId::ReportRate, 0, "report rate", "USB报告率"},
        {RegionId::KeyResponse, 0, "key response", "按键响应时间"},
        {RegionId::KeyTable, 0, "key table", "按键功能"},
        {RegionId::EnableBits, 0, "enable bits", "按键开关"},
        {RegionId::MacroSlot, 0, "macro slot 0", "宏0"},
        {RegionId::MacroSlot, 31, "macro slot 31", "宏31"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(deviceRegion(c.id).nameOf(c.index), c.name);
        EXPECT_EQ(regionCaption(c.name), c.caption);
    }
    EXPECT_EQ(regionCaption("macro slot 32"), "macro slot 32");  // not a region: left as it is
    // 0x91 is the code the slot read sends, so it maps to the one row that holds all the slots.
    EXPECT_EQ(regionOfCommand(0x91), &deviceRegion(RegionId::MacroSlot));
    EXPECT_EQ(regionOfCommand(0x13), nullptr);  // the factory reset is no region's
}

TEST(DeviceRegions, ChangedRegionsAreNamedInTheSavesOrder) {
    ChangedRegions changed;
    EXPECT_FALSE(changed.any());
    changed.lighting = true;
    changed.macroSlots[7] = true;
    changed.reportRate = true;
    EXPECT_TRUE(changed.any());
    // Names come out in a fixed order, not the order the flags were set: lighting was set first
    // but is named last.
    EXPECT_EQ(changedRegionNames(changed),
              (std::vector<std::string>{"report rate", "macro slot 7", "lighting"}));
    ChangedRegions more;
    more.keyTable = true;
    includeRegions(changed, more);
    EXPECT_EQ(changedRegionNames(changed),
              (std::vector<std::string>{"report rate", "key table", "macro slot 7", "lighting"}));
    // The full set names each region once and each of the 32 slots once, which gives 38 names.
    EXPECT_EQ(changedRegionNames(allRegions()).size(), 5u + 32u + 1u);
}

}  // namespace
}  // namespace tarnholt
