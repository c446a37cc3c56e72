/*
 * Tests Settings::computeKeyMarks, which sets keyMarks[key] to 1 or 0 for each key below
 * kMarkedKeyCount and leaves later entries untouched. A key is marked when its key-table entry,
 * enable bit or function record departs from the factory state in one of the ways the cases list.
 * The fixture builds a factory keyboard and presets every mark to 7, so any entry that is not
 * written keeps a value that neither 0 nor 1 can be mistaken for.
 */
#include "settings/KeyMarks.h"

#include <gtest/gtest.h>

#include <memory>

#include "keycodes/KeyLayout.h"
#include "settings/DefaultKeyTable.h"
#include "settings/Settings.h"

namespace tarnholt {
namespace {

class KeyMarksTest : public ::testing::Test {
  protected:
    // A factory keyboard: factory key table, every key enabled, no host functions.
    void SetUp() override {
        std::ranges::copy(defaultKeyTable(), settings->image.keyTable().begin());
        std::ranges::fill(settings->image.keyEnableBits(), 0xFF);
        refillKeyCodes(settings->keyFunctionTable);
        // 0x7 is neither 0 nor 1. Entries 126 and 254 still hold it after computeKeyMarks, which
        // shows that the marks past key 125 were never written.
        settings->keyMarks.fill(0x7);
    }
    // Sums the marks of keys 0..kMarkedKeyCount-1. After computeKeyMarks each of these marks is 0
    // or 1, so the sum is the number of marked keys.
    int markedCount() const {
        int n = 0;
        for (std::size_t key = 0; key < kMarkedKeyCount; ++key)
            n += settings->keyMarks[key];
        return n;
    }
    std::unique_ptr<Settings> settings = std::make_unique<Settings>();
};

TEST_F(KeyMarksTest, FactoryStateMarksNothingAndLeavesEntriesPast125) {
    settings->computeKeyMarks();
    EXPECT_EQ(markedCount(), 0);
    EXPECT_EQ(settings->keyMarks[126], 0x7);
    EXPECT_EQ(settings->keyMarks[254], 0x7);
}

TEST_F(KeyMarksTest, AllZeroImageMarksEveryKeyButKey100) {
    // A Settings that is not the fixture's gets no factory key table, enable bits or key codes.
    // Every key therefore departs from the factory state, except key 100, which is never marked.
    auto zero = std::make_unique<Settings>();
    zero->computeKeyMarks();
    for (std::size_t key = 0; key < kMarkedKeyCount; ++key)
        EXPECT_EQ(zero->keyMarks[key], key == 100 ? 0 : 1) << key;
}

TEST_F(KeyMarksTest, EachRuleMarksTheKey) {
    struct Case {
        const char* what;
        void (*change)(Settings&);
        std::size_t key;
    };
    const Case cases[] = {
        {"entry byte 2 differs", [](Settings& s) { s.image.keyTable()[keyEntryOffsets[63] + 2] = 0x05; }, 63},
        {"function kind set", [](Settings& s) { s.keyFunctionTable[63].kind() = 3; }, 63},
        {"single key other than own code",
         [](Settings& s) {
             s.keyFunctionTable[63].bytes[2] = 0x42;
             s.keyFunctionTable[63].keyCount() = 1;
         },
         63},
        {"disabled although unchanged", [](Settings& s) { s.image.setKeyEnabled(keySlot(63), false); }, 63},
        // Keys 108..125 reuse the entries of keys 0..17, but records 108..125 are their own.
        {"key 110 follows key 2's entry",
         [](Settings& s) { s.image.keyTable()[keyEntryOffsets[2] + 2] = 0x05; }, 110},
        {"key 110 follows key 2's bit", [](Settings& s) { s.image.setKeyEnabled(keySlot(2), false); }, 110},
    };
    for (const auto& c : cases) {
        // The factory state is rebuilt before each case, so one case's change cannot carry into
        // the next and mark its key.
        SetUp();
        c.change(*settings);
        settings->computeKeyMarks();
        EXPECT_EQ(settings->keyMarks[c.key], 1) << c.what;
    }
}

TEST_F(KeyMarksTest, WhatDoesNotMark) {
    // Only byte 2 of an entry is compared.
    settings->image.keyTable()[keyEntryOffsets[63] + 1] = 0xE0;
    // A single key that is the key's own code.
    settings->keyFunctionTable[64].bytes[2] = settings->keyFunctionTable[64].keyCode();
    // A single key whose byte 2 equals the key's own code is the factory assignment again, so it
    // must not mark.
    settings->keyFunctionTable[64].keyCount() = 1;
    // Another code, but not a single key.
    settings->keyFunctionTable[65].bytes[2] = 0x42;
    settings->keyFunctionTable[65].keyCount() = 2;
    // Key 100 shares key 101's slot and is never marked.
    settings->image.setKeyEnabled(keySlot(100), false);
    settings->computeKeyMarks();
    EXPECT_EQ(settings->keyMarks[63], 0);
    EXPECT_EQ(settings->keyMarks[64], 0);
    EXPECT_EQ(settings->keyMarks[65], 0);
    // Disabling key 100's slot disables key 101 as well, because they share it: key 101 is marked
    // for it, while key 100 stays 0.
    EXPECT_EQ(settings->keyMarks[100], 0);
    EXPECT_EQ(settings->keyMarks[101], 1);
}

}  // namespace
}  // namespace tarnholt
