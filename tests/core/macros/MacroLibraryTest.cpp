/*
 * Checks how MacroLibrary lays out its records as bytes, how a record's name is cut to fit, and
 * how buildMacroSlots copies records into a SettingsImage. Records are written through
 * MacroRecord's setters and stream accessors, then read back from library->bytes() or the record's
 * own bytes, so the offsets below pin the layout. The slot tests fill the image with a marker byte
 * first, so any slot the builder skips still shows the marker.
 */
#include "macros/MacroLibrary.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "settings/SettingsImage.h"

namespace tarnholt {
namespace {

TEST(MacroLibrary, RecordFieldsSitAtTheirFileOffsets) {
    auto library = std::make_unique<MacroLibrary>();
    MacroRecord& record = (*library)[2];
    record.setName("宏A");
    record.setLoopCount(300);
    record.flags() = 1;
    record.deviceStream()[0] = 0x11;
    record.displayStream()[189] = 0x22;

    const auto bytes = library->bytes();
    // Each record takes 894 bytes, so record 2 starts at byte 1788; 169860 bytes is 190 such
    // records.
    const std::size_t base = 2 * 894;
    EXPECT_EQ(bytes.size(), 169860u);
    EXPECT_EQ(bytes[base + 0], 0x8F);  // U+5B8F little-endian
    EXPECT_EQ(bytes[base + 1], 0x5B);
    EXPECT_EQ(bytes[base + 2], 'A');
    EXPECT_EQ(bytes[base + 3], 0);
    EXPECT_EQ(bytes[base + 4], 0);       // terminator
    EXPECT_EQ(bytes[base + 510], 0x2C);  // 300, little-endian in the record
    EXPECT_EQ(bytes[base + 511], 0x01);
    // Flags sit at 512 and the device stream starts at 513; the display stream starts at 703, so
    // the device stream spans 190 bytes and display byte 189 lands at 892, just before the
    // record's last byte.
    EXPECT_EQ(bytes[base + 512], 1);
    EXPECT_EQ(bytes[base + 513], 0x11);
    EXPECT_EQ(bytes[base + 703 + 189], 0x22);
    EXPECT_EQ(bytes[base + 893], 0);
    EXPECT_EQ(record.name(), "宏A");
    EXPECT_TRUE((*library)[1].isFree());
    EXPECT_FALSE(record.isFree());
}

TEST(MacroLibrary, NamesAreCutTo254UnitsWithoutSplittingAPair) {
    struct Case {
        std::string name;
        std::size_t expectedUnits;
    };
    const std::string pair = "\xF0\x9F\x98\x80";  // U+1F600, two UTF-16 units
    const Case cases[] = {
        {std::string(254, 'a'), 254},
        {std::string(300, 'a'), 254},
        {std::string(253, 'a') + pair, 253},  // the pair would need units 254 and 255
        {std::string(252, 'a') + pair, 254},
    };
    for (const auto& c : cases) {
        MacroRecord record;
        record.setName(c.name);
        // A name of n units has its zero terminator at byte 2n, e.g. 508 for 254 units, and the
        // unit just before it must be nonzero.
        EXPECT_EQ(record.bytes[2 * c.expectedUnits], 0) << c.name.size();
        EXPECT_NE(record.bytes[2 * c.expectedUnits - 2] | record.bytes[2 * c.expectedUnits - 1], 0);
        EXPECT_EQ(record.name(), limitMacroName(c.name));
        EXPECT_EQ(record.name().find("\xEF\xBF\xBD"), std::string::npos) << "a surrogate was split";
    }
}

TEST(MacroLibrary, SlotCarriesBigEndianLoopCountAndTheDeviceStream) {
    struct Case {
        std::uint16_t loops;
        std::uint8_t high, low;
    };
    for (const Case c : {Case{3, 0x00, 0x03}, Case{300, 0x01, 0x2C}, Case{0, 0, 0}}) {
        MacroRecord record;
        record.setLoopCount(c.loops);
        record.deviceStream()[0] = 0x01;
        record.deviceStream()[1] = 0x04;
        record.deviceStream()[189] = 0x99;
        record.displayStream()[1] = 0x41;
        const MacroSlot slot = makeMacroSlot(record);
        // Unlike the record, the slot keeps the loop count big-endian: 300 is 0x012C, so 0x01
        // comes first.
        EXPECT_EQ(slot.bytes[0], c.high);
        EXPECT_EQ(slot.bytes[1], c.low);
        EXPECT_EQ(slot.loopCount(), c.loops);
        // The device stream follows the two count bytes, so device byte 189 is slot byte 191.
        EXPECT_EQ(slot.bytes[2], 0x01);
        EXPECT_EQ(slot.bytes[3], 0x04);
        EXPECT_EQ(slot.bytes[191], 0x99);
    }
}

// Every named record of the first 32 is its slot, a free record before it or not.
TEST(MacroLibrary, SlotBuildingTakesEveryNamedRecordOfTheFirst32) {
    struct Case {
        std::size_t named;     // records 0..named-1 carry a name
        std::size_t afterGap;  // one more named record behind a free one
        std::size_t rebuilt;
    };
    // In case {40, 41, 32} only the first 32 records have slots, so 40 named records fill all of
    // them and record 41 lies outside.
    for (const Case c : {Case{5, 7, 5}, Case{0, 1, 0}, Case{40, 41, 32}}) {
        auto library = std::make_unique<MacroLibrary>();
        for (std::size_t i = 0; i < c.named; ++i) {
            (*library)[i].setName("m" + std::to_string(i));
            (*library)[i].setLoopCount(static_cast<std::uint16_t>(i + 1));
            (*library)[i].deviceStream()[0] = 0x01;
            (*library)[i].deviceStream()[1] = static_cast<std::uint8_t>(0x04 + i);
        }
        (*library)[c.afterGap].setName("behind a gap");
        SettingsImage image;
        // The 0xEE fill marks every byte the builder leaves alone.
        image.bytes.fill(0xEE);
        buildMacroSlots(*library, image);

        for (std::size_t i = 0; i < 32; ++i) {
            const auto slot = image.macroSlot(i);
            if (i < c.rebuilt) {
                // Record i was given loop count i + 1, whose low byte is the slot's second byte;
                // byte 4 is zero because each record holds a single two-byte event.
                EXPECT_EQ(slot[1], i + 1) << i;
                EXPECT_EQ(slot[3], 0x04 + i) << i;
                EXPECT_EQ(slot[4], 0) << i;
            } else if (i == c.afterGap) {
                // The record behind the gap never got a loop count, so its slot holds 0 there.
                EXPECT_EQ(slot[1], 0) << "behind a gap, loop count 0";
                EXPECT_EQ(macroReachesKeyboard(*library, i), true);
            } else {
                for (auto byte : slot)
                    ASSERT_EQ(byte, 0xEE) << "slot " << i << " must keep its bytes";
            }
        }
        // The slot area runs from 0x518 to 0x1D18, 0x1800 bytes or 32 slots of 192, and the bytes
        // on either side stay untouched.
        EXPECT_EQ(image.bytes[0x518 - 1], 0xEE);
        EXPECT_EQ(image.bytes[0x1D18], 0xEE);
        // The record behind the free one is expected to be left out of namedMacroCount.
        EXPECT_EQ(namedMacroCount(*library), c.named);
    }
}

}  // namespace
}  // namespace tarnholt
