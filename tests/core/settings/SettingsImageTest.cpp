/*
 * Tests the byte layout of SettingsImage, the key enable bitmap and the Win Lock rule that ties
 * winLock to bitmap byte 1. It also tests comparing regions against a shadow image, and Settings'
 * commit, revert and start-up merge of the file and device images. The layout test writes one
 * marker byte and scans the whole block, so an accessor that reaches the wrong byte fails.
 */
#include "settings/SettingsImage.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "device/DeviceRegions.h"
#include "settings/Settings.h"

namespace tarnholt {
namespace {

// Each named field must land on its documented offset in the raw block.
TEST(SettingsImage, FieldsSitAtTheirOffsets) {
    struct Case {
        const char* name;
        std::uint8_t& (SettingsImage::*field)();
        std::size_t offset;
    };
    const Case cases[] = {
        {"reportRate", &SettingsImage::reportRate, 0x0B},
        {"keyResponse", &SettingsImage::keyResponse, 0x1D19},
        {"lightEffect", &SettingsImage::lightEffect, 0x1D1A},
        {"lightSpeed", &SettingsImage::lightSpeed, 0x1D1B},
        {"lightBrightness", &SettingsImage::lightBrightness, 0x1D1C},
        {"lightAux", &SettingsImage::lightAux, 0x1D1D},
        {"lightDirection", &SettingsImage::lightDirection, 0x1D1E},
        {"gameMode", &SettingsImage::gameMode, 0x1D1F},
        {"winLock", &SettingsImage::winLock, 0x1D35},
    };
    // A fresh image is all zero, so the 0xA5 written through one accessor must appear at its
    // offset and nowhere else.
    for (const auto& c : cases) {
        SettingsImage image;
        (image.*c.field)() = 0xA5;
        for (std::size_t i = 0; i < image.bytes.size(); ++i)
            ASSERT_EQ(image.bytes[i], i == c.offset ? 0xA5 : 0) << c.name << " at byte " << i;
    }

    SettingsImage image;
    // The key table starts at 792. Key entry 66 sits 264 bytes in, so entries are 4 bytes apart.
    // The 32 macro slots of 192 bytes start at 0x518 and end at 0x1D18. The enable bitmap is at
    // 0x1D20, and the lighting block starts at lightEffect.
    EXPECT_EQ(image.keyTable().data(), image.bytes.data() + 792);
    EXPECT_EQ(image.macroSlot(0).data(), image.bytes.data() + 0x518);
    EXPECT_EQ(image.macroSlot(31).data(), image.bytes.data() + 0x518 + 192 * 31);
    EXPECT_EQ(image.macroSlot(31).data() + 192, image.bytes.data() + 0x1D18);
    EXPECT_EQ(image.keyEnableBits().data(), image.bytes.data() + 0x1D20);
    EXPECT_EQ(image.lighting().data(), image.bytes.data() + 0x1D1A);
    EXPECT_EQ(image.keyEntry(66).data(), image.bytes.data() + 792 + 264);
}

// Entry e uses bit e % 6 of bitmap byte e / 6. Entry 6 is bit 0 of byte 1, and entry 125 = 20*6 +
// 5 is bit 5 of byte 20.
TEST(SettingsImage, EnableBitIsBitEntryMod6OfByteEntryDiv6) {
    SettingsImage image;
    image.setKeyEnabled(6, true);
    image.setKeyEnabled(125, true);
    EXPECT_EQ(image.keyEnableBits()[1], 0x01);
    EXPECT_EQ(image.keyEnableBits()[20], 1 << 5);
    EXPECT_TRUE(image.keyEnabled(125));
    EXPECT_FALSE(image.keyEnabled(124));
    image.setKeyEnabled(6, false);
    EXPECT_EQ(image.keyEnableBits()[1], 0x00);

    // Entries 126 and 127 have no bit: the bytes after the bitmap (Win Lock) stay untouched.
    image.winLock() = 0;
    image.setKeyEnabled(126, true);
    image.setKeyEnabled(127, false);
    EXPECT_EQ(image.winLock(), 0);
    // Entry 127 still reads as enabled after being set false, because entries past the bitmap are
    // not stored.
    EXPECT_TRUE(image.keyEnabled(127));
}

TEST(SettingsImage, WinLockRuleBothWays) {
    struct Case {
        std::uint8_t winLock;
        std::uint8_t before;
        std::uint8_t after;
    };
    // With winLock 1, bits 0, 6 and 7 of byte 1 are cleared, so 0xFF becomes 0x3E. With winLock 0,
    // only bit 0 is set, so 0xC0 becomes 0xC1. Bytes 0 and 2 stay 0.
    for (const Case& c :
         {Case{1, 0xFF, 0x3E}, Case{0, 0x3E, 0x3F}, Case{0, 0xC0, 0xC1}, Case{1, 0x01, 0x00}}) {
        SettingsImage image;
        image.winLock() = c.winLock;
        image.keyEnableBits()[1] = c.before;
        applyWinLock(image);
        EXPECT_EQ(image.keyEnableBits()[1], c.after) << int(c.winLock) << " " << int(c.before);
        EXPECT_EQ(image.keyEnableBits()[0], 0);
        EXPECT_EQ(image.keyEnableBits()[2], 0);
    }
    // deriveWinLock reads only bit 0 of byte 1. If the bit is clear, winLock is 1; if it is set,
    // winLock is 0. So 0x3E gives 1 and 0xFF gives 0.
    for (auto [read, expected] :
         {std::pair{0x3E, 1}, std::pair{0x01, 0}, std::pair{0xFF, 0}, std::pair{0x00, 1}}) {
        SettingsImage image;
        image.winLock() = 7;
        image.keyEnableBits()[1] = static_cast<std::uint8_t>(read);
        deriveWinLock(image);
        EXPECT_EQ(image.winLock(), expected) << read;
    }
}

TEST(SettingsImage, RegionComparisonNamesEachChangedRegion) {
    SettingsImage shadow;
    for (std::size_t i = 0; i < shadow.bytes.size(); ++i)
        shadow.bytes[i] = static_cast<std::uint8_t>(i * 7);
    // An image compared with itself has no changed region.
    EXPECT_FALSE(compareRegions(shadow, shadow).any());

    SettingsImage image = shadow;
    // Flipping the last key-table byte, the first byte of slot 31 and the aux lighting byte must
    // set exactly those three flags. The aux byte counts as lighting.
    image.keyTable()[511] ^= 1;
    image.macroSlot(31)[0] ^= 1;
    image.lightAux() ^= 1;
    ChangedRegions expected;
    expected.keyTable = true;
    expected.macroSlots[31] = true;
    expected.lighting = true;
    EXPECT_EQ(compareRegions(image, shadow), expected);

    // Reserved bytes and Win Lock itself are not regions of their own.
    image = shadow;
    // Byte 0, byte 0x1D18 just past the last slot, byte 0x1D37 and winLock all differ here, yet no
    // flag is set.
    image.bytes[0] ^= 1;
    image.bytes[0x1D18] ^= 1;
    image.bytes[0x1D37] ^= 1;
    image.winLock() ^= 1;
    EXPECT_FALSE(compareRegions(image, shadow).any());
}

TEST(Settings, CommitAndRevertCopyBothBlocks) {
    auto settings = std::make_unique<Settings>();
    settings->image.gameMode() = 1;
    settings->keyFunctionTable[3].kind() = 5;
    // commit copies both the image and the key function table into their shadows, and revert
    // copies both back.
    settings->commit();
    EXPECT_EQ(settings->shadowImage, settings->image);
    EXPECT_EQ(settings->shadowKeyFunctions, settings->keyFunctionTable);

    settings->image.gameMode() = 0;
    settings->keyFunctionTable[3].kind() = 0;
    settings->revert();
    EXPECT_EQ(settings->image.gameMode(), 1);
    EXPECT_EQ(settings->keyFunctionTable[3].kind(), 5);
}

// Whichever start-up writer comes last, the keyboard's values win for the regions it holds and
// the file keeps the reserved bytes.
TEST(Settings, KeyboardValuesWinOverStateFileInEitherOrder) {
    // The file and the device disagree on each of the three bytes, so every check shows which
    // writer's value was kept.
    SettingsImage fromFile;
    fromFile.bytes[0] = 0x11;        // reserved
    fromFile.lightBrightness() = 5;  // device-held
    fromFile.keyTable()[0] = 0x22;
    SettingsImage fromDevice;
    fromDevice.bytes[0] = 0x99;
    fromDevice.lightBrightness() = 40;
    fromDevice.keyTable()[0] = 0x33;

    for (bool deviceFirst : {false, true}) {
        auto settings = std::make_unique<Settings>();
        auto lock = settings->lockWriters();
        if (deviceFirst) {
            settings->applyDeviceRegions(fromDevice);
            settings->applyFileImage(fromFile);
        } else {
            settings->applyFileImage(fromFile);
            settings->applyDeviceRegions(fromDevice);
        }
        // In both orders, reserved byte 0 keeps the file's 0x11. The device-held brightness and
        // key-table byte keep the device's 40 and 0x33.
        EXPECT_EQ(settings->image.bytes[0], 0x11) << deviceFirst;
        EXPECT_EQ(settings->image.lightBrightness(), 40) << deviceFirst;
        EXPECT_EQ(settings->image.keyTable()[0], 0x33) << deviceFirst;
    }
}

}  // namespace
}  // namespace tarnholt
