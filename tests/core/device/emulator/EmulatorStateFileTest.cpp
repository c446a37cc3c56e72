/*
 * Checks that the emulator keeps KeyboardMemory in a state file: encodeEmulatorState and
 * decodeEmulatorState map memory to a fixed-size byte layout and back, and an emulator given a
 * stateFile loads it when built and saves it when its memory changes. Each test works in its own
 * TempFolder and builds and destroys emulators to stand for a restart or for a second process on
 * the same file. An unusable file must yield factory memory, be moved aside under a .corrupt name
 * and show as a failed stateFileStatus.
 */
#include "device/emulator/EmulatorStateFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "device/CommandReport.h"
#include "device/emulator/KeyboardEmulator.h"
#include "support/TempFolder.h"

namespace tarnholt {
namespace {

namespace fs = std::filesystem;

class EmulatorStateFileTest : public ::testing::Test {
  protected:
    testing::TempFolder folder;
    // Only a path: tests rely on the file not existing until an emulator saves.
    fs::path file = folder / "keyboard.bin";
};

TEST_F(EmulatorStateFileTest, SettingsWrittenOverTheWireSurviveARestart) {
    KeyboardMemory expected;
    {
        // The firmware passed here is only for a fresh memory; the restart below expects the
        // stored one back.
        KeyboardEmulator emulator(EmulatorOptions{.pacer = nullptr, .stateFile = file, .firmware = {2, 5}});
        EXPECT_TRUE(emulator.stateFileStatus().ok());
        EXPECT_FALSE(fs::exists(file)) << "nothing changed yet";
        auto command = std::move(emulator.open(KeyboardEmulator::kCommandPath).value());
        // The macro slot write announces three data reports, which the loop below supplies.
        ASSERT_TRUE(command->setFeature(makeCommandReport(command::kWriteKeyResponse, {{2, 7}})).ok());
        ASSERT_TRUE(command->setFeature(makeCommandReport(command::kWriteMacroSlot, {{3, 31}, {4, 3}})).ok());
        DataReport data{};
        // Every payload byte is 0x5A, so byte 191, the last of the 192-byte slot, must read 0x5A
        // after the reload.
        data.fill(0x5A);
        data[0] = 0;
        for (int k = 0; k < 3; ++k)
            ASSERT_TRUE(command->write(data).ok());
        // Taken from the emulator itself, so the comparison covers whatever it really stored.
        expected = emulator.memory();
        EXPECT_TRUE(emulator.stateFileStatus().ok()) << emulator.stateFileStatus().error();
    }
    // Once the emulator is gone the file holds exactly one encoded layout.
    EXPECT_EQ(fs::file_size(file), kEmulatorStateFileSize);
    KeyboardEmulator restarted(EmulatorOptions{.pacer = nullptr, .stateFile = file, .firmware = {9, 9}});
    EXPECT_EQ(restarted.memory(), expected);
    EXPECT_EQ(restarted.memory().keyResponse, 7);
    EXPECT_EQ(restarted.memory().macroSlot(31)[191], 0x5A);
    EXPECT_EQ(restarted.memory().firmware, (FirmwareVersion{2, 5})) << "the stored firmware wins";
}

// Two processes on one file (the window and `tarnholt-cli show`): the one that only reads the
// keyboard must not put its older copy back over what the other saved meanwhile.
TEST_F(EmulatorStateFileTest, AWriteThatStoresNothingLeavesTheFileAlone) {
    // reader loads its copy before writer saves, so from here on its memory is older than the
    // file.
    KeyboardEmulator reader(EmulatorOptions{.pacer = nullptr, .stateFile = file});
    auto command = std::move(reader.open(KeyboardEmulator::kCommandPath).value());
    ASSERT_TRUE(command->setFeature(makeCommandReport(command::kWriteReportRate, {{2, 1}})).ok());
    {
        // writer saves a lighting change that reader never learns about.
        KeyboardEmulator writer(EmulatorOptions{.pacer = nullptr, .stateFile = file});
        KeyboardMemory saved = writer.memory();
        saved.lighting[2] = 25;
        writer.setMemory(saved);
    }
    // A third, short-lived emulator reads the file to confirm the writer's save landed.
    const KeyboardMemory onDisk = KeyboardEmulator(EmulatorOptions{.pacer = nullptr, .stateFile = file}).memory();
    ASSERT_EQ(onDisk.lighting[2], 25);
    const auto modeOne = makeCommandReport(command::kWriteGameMode, {{2, 1}});
    const auto opening = makeCommandReport(command::kWriteLighting, {{2, 1}});
    // None of these changes reader's memory: game mode 1 outside a write session and lighting mode
    // 1 store nothing, and report rate 1 is already set, so none may save.
    for (const auto& report : {modeOne, opening, makeCommandReport(command::kWriteReportRate, {{2, 1}})})
        ASSERT_TRUE(command->setFeature(report).ok());
    // Had any of them saved, the file would hold reader's older lighting.
    EXPECT_EQ(KeyboardEmulator(EmulatorOptions{.pacer = nullptr, .stateFile = file}).memory(), onDisk);

    // Report rate 2 differs from reader's memory, so this write must reach the file.
    ASSERT_TRUE(command->setFeature(makeCommandReport(command::kWriteReportRate, {{2, 2}})).ok());
    EXPECT_EQ(KeyboardEmulator(EmulatorOptions{.pacer = nullptr, .stateFile = file}).memory().reportRate, 2)
        << "a change is still saved";
}

TEST_F(EmulatorStateFileTest, EveryFieldRoundTripsThroughTheLayout) {
    KeyboardMemory memory = factoryMemory({4, 2});
    // Each field gets its own value, so a field written at a shifted offset shows up.
    memory.lighting = {1, 2, 3, 4, 5};
    memory.gameMode = 6;
    memory.reportRate = 7;
    memory.keyResponse = 8;
    memory.keyTable.back() = 9;
    memory.enableBits.back() = 10;
    memory.macroSlots.front() = 11;
    memory.macroSlots.back() = 12;
    const auto bytes = encodeEmulatorState(memory);
    ASSERT_EQ(bytes.size(), kEmulatorStateFileSize);
    // The checked offsets follow the fields in order: firmware from byte 5, lighting ending at 11,
    // then game mode, report rate and key response at 12 to 14, the 512-byte key table at 15 to
    // 526, the 21 enable bytes at 527 to 547 and the macro slots from 548.
    EXPECT_EQ(bytes[5], 4);
    EXPECT_EQ(bytes[11], 5);
    EXPECT_EQ(bytes[14], 8);
    EXPECT_EQ(bytes[526], 9);
    EXPECT_EQ(bytes[547], 10);
    EXPECT_EQ(bytes[548], 11);
    auto decoded = decodeEmulatorState(bytes);
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    EXPECT_EQ(*decoded, memory);
}

TEST_F(EmulatorStateFileTest, AnUnusableFileGivesFactoryDefaultsAndIsKeptAside) {
    const auto valid = encodeEmulatorState(factoryMemory());
    auto wrongMagic = valid;
    wrongMagic[0] = 'X';
    auto wrongVersion = valid;
    wrongVersion[4] = 2;
    auto longer = valid;
    longer.push_back(0);
    // Empty, a header alone, one byte short, one byte long, bad magic and an unknown version: each
    // must be rejected.
    const std::vector<std::vector<std::uint8_t>> cases = {
        {},
        {'T', 'K', 'E', 'M', 1},
        std::vector<std::uint8_t>(valid.begin(), valid.end() - 1),
        longer,
        wrongMagic,
        wrongVersion};
    for (const auto& bytes : cases) {
        // Cases are told apart in failure output by their size.
        SCOPED_TRACE(bytes.size());
        folder.write("keyboard.bin", bytes);
        KeyboardEmulator emulator(EmulatorOptions{.pacer = nullptr, .stateFile = file, .firmware = {1, 0}});
        EXPECT_FALSE(emulator.stateFileStatus().ok());
        EXPECT_EQ(emulator.memory(), factoryMemory({1, 0}));
        EXPECT_FALSE(fs::exists(file));
        // The rejected bytes are kept unchanged; removing them leaves the plain .corrupt name free
        // for the next case.
        EXPECT_EQ(folder.read("keyboard.bin.corrupt"), bytes);
        fs::remove(folder / "keyboard.bin.corrupt");
    }
}

TEST_F(EmulatorStateFileTest, AnEarlierUnusableFileIsNotOverwritten) {
    folder.write("keyboard.bin", std::vector<std::uint8_t>{1});
    KeyboardEmulator first(EmulatorOptions{.pacer = nullptr, .stateFile = file});
    folder.write("keyboard.bin", std::vector<std::uint8_t>{2});
    KeyboardEmulator second(EmulatorOptions{.pacer = nullptr, .stateFile = file});
    EXPECT_EQ(folder.read("keyboard.bin.corrupt"), std::vector<std::uint8_t>{1});
    // The second rejected file takes a numbered name rather than replacing the first.
    EXPECT_EQ(folder.read("keyboard.bin.corrupt-2"), std::vector<std::uint8_t>{2});
    // After both files were moved aside, a save still goes to the original path.
    second.setMemory(factoryMemory({5, 5}));
    auto reloaded = loadEmulatorState(file);
    ASSERT_TRUE(reloaded.ok()) << reloaded.error();
    EXPECT_EQ(reloaded->firmware, (FirmwareVersion{5, 5}));
}

TEST_F(EmulatorStateFileTest, AFailedSaveIsReported) {
    // The parent folder does not exist, so any save must fail.
    KeyboardEmulator emulator(
        EmulatorOptions{.pacer = nullptr, .stateFile = folder / "missing/keyboard.bin"});
    emulator.setMemory(factoryMemory({3, 3}));
    // The failure shows in stateFileStatus while the change still holds in memory.
    EXPECT_FALSE(emulator.stateFileStatus().ok());
    EXPECT_EQ(emulator.memory().firmware, (FirmwareVersion{3, 3}));
}

}  // namespace
}  // namespace tarnholt
