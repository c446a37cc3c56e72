/*
 * Tests the files behind the settings: keymap.bin, the macro library MacroDefine.bin and VER.bin.
 * keymap.bin holds the 7480-byte settings image followed by the key function table of 772-byte
 * records. Loading fills Settings from these files. A missing file is created from the current
 * values at full size. A file that ends early reports ShortFile and leaves untouched whatever it
 * does not cover. The StateFileTest fixture's settings start with image bytes 0xEE and table bytes
 * 0xDD, which the checks rely on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "keycodes/KeyLayout.h"
#include "settings/ConfigurationFile.h"
#include "settings/MacroLibraryFile.h"
#include "settings/Settings.h"
#include "settings/StateFile.h"
#include "settings/StateFileFixture.h"
#include "settings/VersionFile.h"
#include "support/TempFolder.h"

namespace tarnholt {
namespace {

using testing::TempFolder;

TEST_F(StateFileTest, FirstStartCreatesBothFilesAtTheirSizes) {
    const auto loaded = loadStateFile(folder.path(), *settings, false);
    ASSERT_TRUE(loaded.ok()) << loaded.error();
    EXPECT_EQ(*loaded, FileLoad::Created);
    const auto state = folder.read("keymap.bin");
    // 204340 = 7480 image bytes + 255 records × 772 bytes.
    ASSERT_EQ(state.size(), 204340u);
    // The created file takes the image as held, all 0xEE.
    EXPECT_TRUE(std::all_of(state.begin(), state.begin() + 7480, [](auto b) { return b == 0xEE; }));
    // The table starts zeroed, with each key's own code in byte 0.
    EXPECT_EQ(state[7480], recordKeyCodes[0]);
    EXPECT_EQ(state[7480 + 1], 0);
    // Records 0 to 107 get their key's code. Record 108 onward stays empty.
    EXPECT_EQ(settings->keyFunctionTable[107].keyCode(), recordKeyCodes[107]);
    EXPECT_EQ(settings->keyFunctionTable[108], KeyFunctionRecord{});

    std::vector<std::uint8_t> library(kMacroLibraryFileSize);
    const auto macros =
        loadMacroLibraryFile(folder.path(), std::span<std::uint8_t, kMacroLibraryFileSize>(library));
    ASSERT_TRUE(macros.ok()) << macros.error();
    EXPECT_EQ(*macros, FileLoad::Created);
    // A created macro library is all zeros at 169860 bytes.
    EXPECT_EQ(folder.read("MacroDefine.bin"), std::vector<std::uint8_t>(169860, 0));
}

TEST_F(StateFileTest, LoadsFullShortAndLongFilesKeepingWhatTheFileLacks) {
    struct Case {
        std::size_t fileSize;
        FileLoad expected;
    };
    // Long files: the extra bytes are ignored. Short: the read stops inside record 2.
    const std::size_t shortSize = 7480 + 2 * 772 + 10;
    for (const Case c : {Case{204340, FileLoad::Loaded}, Case{204340 + 99, FileLoad::Loaded},
                         Case{shortSize, FileLoad::ShortFile}, Case{100, FileLoad::ShortFile}}) {
        SCOPED_TRACE(c.fileSize);
        // SetUp runs again so each case starts from the fixture's 0xEE/0xDD settings.
        SetUp();
        const auto file = patternedStateFile(c.fileSize);
        folder.write("keymap.bin", file);
        const auto loaded = loadStateFile(folder.path(), *settings, false);
        ASSERT_TRUE(loaded.ok()) << loaded.error();
        EXPECT_EQ(*loaded, c.expected);

        // The image takes the file's bytes up to the file's end. Anything beyond keeps 0xEE.
        const std::size_t imageBytes = std::min<std::size_t>(c.fileSize, 7480);
        EXPECT_TRUE(std::equal(file.begin(), file.begin() + imageBytes, settings->image.bytes.begin()));
        EXPECT_TRUE(std::all_of(settings->image.bytes.begin() + imageBytes, settings->image.bytes.end(),
                                [](auto b) { return b == 0xEE; }));
        const auto& table = settings->keyFunctionTable;
        // Sampling every 997th table byte. Offsets that are multiples of 772 are a record's byte
        // 0, which loading refills with key codes, so they are skipped.
        for (std::size_t offset = 1; offset < KeyFunctionTable::kSize; offset += 997) {
            const std::size_t at = 7480 + offset;
            const std::uint8_t expected = at < c.fileSize ? file[at] : 0xDD;
            if (offset % 772 != 0) {
                EXPECT_EQ(table.bytes()[offset], expected) << offset;
            }
        }
        // Byte 0 of the records of the keys is the key's code again; later records keep theirs.
        EXPECT_EQ(table[0].keyCode(), recordKeyCodes[0]);
        // Record 200 lies past the first 108, so its code byte comes from the file at byte 161880
        // when the file reaches that far, else it keeps 0xDD.
        EXPECT_EQ(table[200].keyCode(), 7480 + 200 * 772 < c.fileSize ? file[7480 + 200 * 772] : 0xDD);
    }
}

TEST_F(StateFileTest, KeepImageFlagReloadsOnlyTheTable) {
    const auto file = patternedStateFile(204340);
    folder.write("keymap.bin", file);
    const SettingsImage before = settings->image;
    // With the keep-image flag the image stays as it was, and only the table is read: record 5
    // byte 100 sits at 7480 + 3860 + 100.
    ASSERT_TRUE(loadStateFile(folder.path(), *settings, true).ok());
    EXPECT_EQ(settings->image, before);
    EXPECT_EQ(settings->keyFunctionTable[5].bytes[100], file[7480 + 5 * 772 + 100]);
}

TEST_F(StateFileTest, KeyboardValuesReadFirstWinOverTheFile) {
    SettingsImage device;
    device.lightEffect() = 4;
    device.keyTable()[8] = 0x2C;
    // Values first read from the keyboard are marked here, and a later file load does not
    // overwrite them.
    settings->applyDeviceRegions(device);
    folder.write("keymap.bin", patternedStateFile(204340));

    ASSERT_TRUE(loadStateFile(folder.path(), *settings, false).ok());
    EXPECT_EQ(settings->image.lightEffect(), 4);
    EXPECT_EQ(settings->image.keyTable()[8], 0x2C);
    EXPECT_EQ(settings->image.bytes[0], patternedStateFile(1)[0]);  // reserved bytes come from the file
    EXPECT_EQ(settings->image.bytes[20], patternedStateFile(21)[20]);
}

TEST_F(StateFileTest, SavesCurrentOrShadowBlocks) {
    settings->shadowImage.bytes.fill(0x11);
    settings->shadowKeyFunctions[3].bytes.fill(0x22);
    for (const StateBlocks blocks : {StateBlocks::Current, StateBlocks::Shadow}) {
        // Current writes the live image and table. Shadow writes the shadow copies. Rereading the
        // file shows which pair was written.
        ASSERT_TRUE(saveStateFile(folder.path(), *settings, blocks).ok());
        const bool current = blocks == StateBlocks::Current;
        auto reread = std::make_unique<Settings>();
        ASSERT_TRUE(
            readConfigurationFile(folder / "keymap.bin", &reread->image, reread->keyFunctionTable).ok());
        EXPECT_EQ(reread->image, current ? settings->image : settings->shadowImage);
        EXPECT_EQ(reread->keyFunctionTable,
                  current ? settings->keyFunctionTable : settings->shadowKeyFunctions);
    }
}

TEST_F(StateFileTest, UnreadableStateFileIsAFailureAndNothingIsWritten) {
    // A directory in the file's place makes the load fail without changing the image or replacing
    // the directory.
    std::filesystem::create_directory(folder / "keymap.bin");
    const SettingsImage before = settings->image;
    const auto loaded = loadStateFile(folder.path(), *settings, false);
    EXPECT_FALSE(loaded.ok());
    EXPECT_EQ(settings->image, before);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "keymap.bin"));
}

TEST(MacroLibraryFile, ShortFileFillsTheFrontAndSaveRoundTrips) {
    TempFolder folder;
    std::vector<std::uint8_t> library(kMacroLibraryFileSize, 0x5A);
    const std::span<std::uint8_t, kMacroLibraryFileSize> view(library);
    // The 1000-byte file fills only the first 1000 bytes, and library[1000] keeps 0x5A.
    folder.write("MacroDefine.bin", std::vector<std::uint8_t>(1000, 0x01));
    const auto loaded = loadMacroLibraryFile(folder.path(), view);
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(*loaded, FileLoad::ShortFile);
    EXPECT_EQ(library[999], 0x01);
    EXPECT_EQ(library[1000], 0x5A);

    ASSERT_TRUE(saveMacroLibraryFile(folder.path(), view).ok());
    EXPECT_EQ(folder.read("MacroDefine.bin"), library);
    std::ranges::fill(library, 0);
    // After the save wrote the whole library, the file is full size, so the reload reports Loaded
    // and restores 0x5A.
    EXPECT_EQ(*loadMacroLibraryFile(folder.path(), view), FileLoad::Loaded);
    EXPECT_EQ(library[1000], 0x5A);
}

TEST(VersionFile, ReadsTheDigitsAtBytesFiveAndSeven) {
    struct Case {
        const char* contents;  // nullptr: no file
        bool ok;
        DeviceVersion expected;
    };
    // "Ver: 1.2.0" has '1' at byte 5 and '2' at byte 7. A missing file is not an error and yields
    // all zeros, while a file without a byte 7 fails.
    const Case cases[] = {
        {nullptr, true, {0, 0, 0, 0}},  // missing: never asks for an update
        {"Ver: 1.2.0\r\n", true, {1, 2, 0, 0}},
        {"xxxxx9x8", true, {9, 8, 0, 0}},  // only bytes 5 and 7 count
        {"xxxxx1x", false, {}},            // too short for the minor digit
        {"", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contents ? c.contents : "(missing)");
        TempFolder folder;
        if (c.contents) {
            const std::string text = c.contents;
            folder.write("VER.bin", std::vector<std::uint8_t>(text.begin(), text.end()));
        }
        const auto version = loadVersionFile(folder.path());
        ASSERT_EQ(version.ok(), c.ok) << version.error();
        if (c.ok) {
            EXPECT_EQ(*version, c.expected);
        }
    }
}

}  // namespace
}  // namespace tarnholt
