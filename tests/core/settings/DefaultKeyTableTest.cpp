#include "settings/DefaultKeyTable.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "keycodes/KeyLayout.h"
#include "settings/KeyFunctionTable.h"

namespace tarnholt {
namespace {

using Entry = std::array<std::uint8_t, 4>;

Entry entryAt(std::size_t slot) {
    const auto& t = defaultKeyTable();
    return {t[4 * slot], t[4 * slot + 1], t[4 * slot + 2], t[4 * slot + 3]};
}

// The table written out by hand from the keyboard's factory data, slot by slot (byte 2 of each
// keyboard entry; consumer and special entries listed in full below).
TEST(DefaultKeyTable, MatchesTheKeyboardsFactoryEntries) {
    const std::map<std::size_t, Entry> special = {
        {0, {0, 0, 0xE0, 0}},      {1, {0, 0, 0xE1, 0}},      {2, {0, 0, 0x39, 0}},
        {5, {0, 0, 0x29, 0}},      {107, {0x03, 0, 0xEA, 0}}, {113, {0x03, 0, 0x83, 0x01}},
        {119, {0x03, 0, 0xCD, 0}}, {125, {0x03, 0, 0xE9, 0}}, {81, {0, 0, 0x31, 0}},
        {11, {0, 0, 0x32, 0}},     {18, {0, 0, 0x91, 0}},     {48, {0, 0, 0x90, 0}},
        {60, {0x02, 0, 0, 0}},     {79, {0, 0, 0x28, 0}},     {126, {0, 0xE0, 0, 0}},
        {127, {0, 0xE1, 0, 0}},    {66, {0, 0, 0x65, 0}},     {87, {0, 0, 0x4C, 0}} /* key 55: Del */,
    };
    for (const auto& [slot, entry] : special)
        EXPECT_EQ(entryAt(slot), entry) << "slot " << slot;

    for (std::size_t slot : {24, 36, 42, 67, 72, 74, 85, 86, 92, 97, 98, 108, 121, 123})
        EXPECT_EQ(entryAt(slot), (Entry{0, 0, 0, 0})) << "unused slot " << slot;
}

TEST(DefaultKeyTable, EveryOtherKeyIsItsOwnUsageAsASingleKey) {
    const std::set<std::size_t> exceptions = {16, 17, 18, 19, 54};
    for (std::size_t key = 0; key < kKeyCount; ++key) {
        if (exceptions.contains(key)) continue;
        const Entry e = entryAt(keySlot(key));
        EXPECT_EQ(e[0], 0) << key;
        EXPECT_EQ(e[1], 0) << key;
        EXPECT_NE(e[2], 0) << key;
        EXPECT_EQ(e[3], 0) << key;
    }
    // A few spot values from the usage rules: A, Z, 0, F12, Escape.
    EXPECT_EQ(entryAt(keySlot(63))[2], 0x04);
    EXPECT_EQ(entryAt(keySlot(79))[2], 0x1D);
    EXPECT_EQ(entryAt(keySlot(30))[2], 0x27);
    EXPECT_EQ(entryAt(keySlot(12))[2], 0x45);
    EXPECT_EQ(entryAt(keySlot(0))[2], 0x29);
}

TEST(KeyLayout, SlotsAndCodes) {
    EXPECT_EQ(keySlot(100), 66u);
    EXPECT_EQ(keySlot(101), 66u);
    EXPECT_EQ(recordKeyCodes[100], 0x5D);
    EXPECT_EQ(recordKeyCodes[101], 0x5D);
    for (std::size_t key = 108; key < kMarkedKeyCount; ++key)
        EXPECT_EQ(keyEntryOffsets[key], keyEntryOffsets[key - 108]);
    // Keys 0..107 use distinct slots except 100/101, and none of them uses the unused slots.
    std::set<std::size_t> slots;
    for (std::size_t key = 0; key < kKeyCount; ++key)
        slots.insert(keySlot(key));
    EXPECT_EQ(slots.size(), 107u);
    for (std::size_t unused : {11, 18, 24, 36, 42, 48, 60, 67, 72, 74, 79, 85, 86, 92, 97, 98, 108, 121, 123})
        EXPECT_FALSE(slots.contains(unused)) << unused;
}

TEST(KeyFunctionTable, RefillRestoresOwnCodesOfTheFirst108Records) {
    auto table = std::make_unique<KeyFunctionTable>();
    for (auto& record : table->records)
        record.keyCode() = 0x77;
    refillKeyCodes(*table);
    EXPECT_EQ((*table)[0].keyCode(), 0x1B);
    EXPECT_EQ((*table)[107].keyCode(), 0x6E);
    EXPECT_EQ((*table)[108].keyCode(), 0x77);
    EXPECT_EQ((*table)[254].keyCode(), 0x77);
    // Record i starts at byte 772 * i of the stored table.
    EXPECT_EQ(table->bytes()[772 * 107], 0x6E);
}

TEST(KeyFunctionTable, ActionPathIsZeroTerminatedUtf16AtOffset260) {
    KeyFunctionRecord record;
    record.setActionPath(u"C:\\游戏\\a.exe");
    EXPECT_EQ(record.bytes[260], 'C');
    EXPECT_EQ(record.bytes[261], 0);
    EXPECT_EQ(record.actionPath(), u"C:\\游戏\\a.exe");
    // At most 255 characters and a terminating zero fit.
    record.setActionPath(std::u16string(400, u'x'));
    EXPECT_EQ(record.actionPath().size(), 255u);
    EXPECT_EQ(record.bytes[771], 0);
}

}  // namespace
}  // namespace tarnholt
