/*
 * Pins down every keyboard command byte for byte against the keyboard emulator: the feature
 * reports it sets, the pauses it takes and when each report goes out on the virtual clock. A
 * second test makes each row of the region table reproduce one of those cases, so the table and
 * the commands cannot drift apart. Further tests check that replies land in the right image fields
 * and that writes reach the emulated memory. On a scripted handle, they also check how reads, game
 * mode and the factory reset behave when calls fail.
 */
#include "device/KeyboardCommands.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "device/BulkTransfers.h"
#include "device/DeviceRegions.h"
#include "device/emulator/EmulatorFixture.h"
#include "fakes/FakeHid.h"
#include "fakes/VirtualPacer.h"

namespace tarnholt {
namespace {

using namespace std::chrono_literals;
using testing::FakeHidHandle;
using testing::VirtualPacer;
using Bytes = std::vector<std::uint8_t>;
using Pauses = std::vector<std::chrono::milliseconds>;

// One command as the table below runs it.
struct Case {
    const char* name;
    std::function<Status()> run;
    Bytes report;  // every feature report set, 9 bytes each
    // Every sleep the command asked of the pacer, in order, including sleeps of zero.
    Pauses pauses;
    std::vector<long> at;  // ms after the call's start of each report set, got or written
};

// The commands against the emulated keyboard.
struct CommandTest : testing::EmulatorTest {
    SettingsImage image;
    std::optional<CommandChannel> channel_;  // on the handle SetUp opens

    void SetUp() override {
        EmulatorTest::SetUp();
        // The channel can only be built once the base SetUp has opened the command handle, which
        // is why it is held in an optional.
        channel_.emplace(*command, pacer);
        // These values are what the write cases send: report rate 3, key response 7, and light
        // speed 9, which goes out as 10 - 9 = 1.
        image.reportRate() = 3;
        image.keyResponse() = 7;
        image.gameMode() = 1;
        image.lightEffect() = 3;
        image.lightSpeed() = 9;
        image.lightBrightness() = 40;
        image.lightAux() = 2;
        image.lightDirection() = 4;
    }

    // A fresh channel on the same handle and pacer, for tests that don't go through the table.
    CommandChannel channel() { return CommandChannel(*command, pacer); }

    // Runs a command from a fresh log and clock: the reports it set, its pauses and their times.
    struct Run {
        bool ok;
        Bytes report;
        Pauses pauses;
        std::vector<long> at;
    };
    Run run(const std::function<Status()>& command) {
        // The log and the pacer are cleared first, so each result holds only this command's
        // reports and pauses. Times are measured from the clock's reading after the clear.
        emulator.clearLog();
        pacer.clear();
        const auto start = pacer.now();
        const bool ok = command().ok();
        return {ok, setReports(), pacer.sleeps(), timeline(start)};
    }

    std::vector<Case> commandTable();

    Bytes setReports() const {
        Bytes all;
        // Joins the bytes of every set on the command channel in log order; gets, writes and the
        // event channel are left out.
        for (const auto& entry : emulator.log())
            if (entry.channel == ReportChannel::Command && entry.direction == ReportDirection::Set)
                all.insert(all.end(), entry.bytes.begin(), entry.bytes.end());
        return all;
    }

    // When each report the host set, got or wrote went out, in virtual ms after `start`: where
    // the pauses fall between them.
    std::vector<long> timeline(Pacer::Clock::time_point start) const {
        std::vector<long> at;
        // Reads are left out, so each set, get or data write adds one time.
        for (const auto& entry : emulator.log())
            if (entry.channel == ReportChannel::Command && entry.direction != ReportDirection::Read)
                at.push_back(
                    std::chrono::duration_cast<std::chrono::milliseconds>(entry.time - start).count());
        return at;
    }
};

// Every command of the keyboard: its reports, pauses and their times.
std::vector<Case> CommandTest::commandTable() {
    // The lambdas capture ch and image by reference, so each case acts on the fixture's state at
    // the moment it runs, not when the table is built.
    CommandChannel& ch = *channel_;
    // In every report the last byte brings bytes 1 to 8 to a sum of 0xFF modulo 256; for
    // writeReportRate, 0x01 + 3 + (0xFE - 3) = 0xFF.
    return {
        {"readDeviceInfo",
         [&] { return readDeviceInfo(ch).status(); },
         {0, 0x80, 0, 0, 0, 0, 0, 0, 0x7F},
         {10ms, 10ms},
         {0, 10}},
        {"readReportRate",
         [&] { return readReportRate(ch, image); },
         {0, 0x81, 0, 0, 0, 0, 0, 0, 0x7E},
         {10ms, 10ms},
         {0, 10}},
        {"writeReportRate",
         [&] { return writeReportRate(ch, image); },
         {0, 0x01, 3, 0, 0, 0, 0, 0, 0xFE - 3},
         {10ms},
         {0}},
        {"readKeyResponse",
         [&] { return readKeyResponse(ch, image); },
         {0, 0x84, 0, 0, 0, 0, 0, 0, 0x7B},
         {10ms, 10ms},
         {0, 10}},
        {"writeKeyResponse",
         [&] { return writeKeyResponse(ch, image); },
         {0, 0x04, 7, 0, 0, 0, 0, 0, 0xFB - 7},
         {10ms},
         {0}},
        {"readLighting",
         [&] { return readLighting(ch, image); },
         {0, 0x88, 0, 0, 0, 0, 0, 0, 0x77},
         {10ms},
         {0, 10}},
        {"writeLighting mode 1",
         [&] { return writeLighting(ch, image, LightingMode::Begin); },
         {0, 0x08, 1, 3, 1, 0, 2, 4, 0xF6 - (3 + 1 + 2 + 4)},
         {10ms},
         {0}},
        {"writeLighting mode 2",
         [&] { return writeLighting(ch, image, LightingMode::End); },
         {0, 0x08, 2, 3, 1, 40, 2, 4, 0xF5 - (3 + 1 + 40 + 2 + 4)},
         {10ms},
         {0}},
        {"readGameMode",
         [&] { return readGameMode(ch, image); },
         {0, 0x89, 0, 0, 0, 0, 0, 0, 0x76},
         {5ms},
         {0, 5}},
        {"writeGameMode",
         [&] { return writeGameMode(ch, image); },
         {0, 0x09, 1, 0, 0, 0, 0, 0, 0xF6 - 1},
         {20ms},
         {0}},
        {"sendModeOne", [&] { return sendModeOne(ch); }, {0, 0x09, 1, 0, 0, 0, 0, 0, 0xF5}, {20ms}, {0}},
        {"factoryReset",
         [&] { return factoryReset(ch); },
         {0, 0x13, 0xFF, 0, 0, 0, 0, 0, 0xED,  //
          0, 0x09, 1,    0, 0, 0, 0, 0, 0xF5,  //
          0, 0x09, 1,    0, 0, 0, 0, 0, 0xF5},
         {300ms, 20ms, 300ms, 20ms, 300ms},
         {0, 300, 620}},
        {"writeKeyTable",
         [&] { return writeKeyTable(ch, image); },
         {0, 0x0D, 0, 0, 8, 0, 0, 0, 0xEA},
         {50ms, 60ms},
         {0, 50, 50, 50, 50, 50, 50, 50, 50}},
        {"writeEnableBits",
         [&] { return writeEnableBits(ch, image); },
         {0, 0x0E, 0, 0, 21, 0, 0, 0, 0xDC},
         {10ms},
         {0, 10}},
        {"writeMacroSlot",
         [&] { return writeMacroSlot(ch, 4, MacroSlotBytes{}); },
         {0, 0x11, 0, 4, 3, 0, 0, 0, 0xEB - 4},
         {1ms, 0ms, 0ms},
         {0, 1, 1, 1}},
        {"readKeyTable",
         [&] { return readKeyTable(ch, image); },
         {0, 0x8D, 0, 0, 0, 0, 0, 0, 0x72},
         {},
         {0, 0}},
        {"readEnableBits",
         [&] { return readEnableBits(ch, image); },
         {0, 0x8E, 0, 0, 21, 0, 0, 0, 0x5C},
         {},
         {0, 0}},
        {"readMacroSlot",
         [&] { return readMacroSlot(ch, image, 5); },
         {0, 0x91, 0, 5, 0, 0, 0, 0, 0x6E - 5},
         {},
         {0, 0}},
    };
}

// Times are running sums of the pauses before each report. factoryReset sets at 0, 300 and 300 +
// 20 + 300 = 620, and its last 20 and 300 ms fall after the last set. writeKeyTable's first report
// goes at 0 and the other eight all at 50, with no pause between them.
TEST_F(CommandTest, EachCommandSendsItsBytesAndPauses) {
    const std::vector<Case> cases = commandTable();
    const SettingsImage before = image;
    for (const auto& c : cases) {
        image = before;  // the reads store the keyboard's values
        const Run ran = run(c.run);
        EXPECT_TRUE(ran.ok) << c.name;
        EXPECT_EQ(ran.report, c.report) << c.name;
        EXPECT_EQ(ran.pauses, c.pauses) << c.name;
        EXPECT_EQ(ran.at, c.at) << c.name;
    }
    // Across the whole table, the emulator saw no report with a bad checksum and rejected none.
    EXPECT_EQ(emulator.badChecksumCount(), 0u);
    EXPECT_EQ(emulator.rejectedReportCount(), 0u);
}

// Every row of the region table has its read and its write among the cases above, and the row's
// functions send exactly what that case sends: a region added without its case fails here.
TEST_F(CommandTest, EveryRegionHasItsCasesInTheCommandTable) {
    // Cases are matched to a row by byte 1 of their first report. Several cases can share a code,
    // such as 0x08 for both lighting writes and 0x09 for writeGameMode and sendModeOne, so the row
    // needs to reproduce only one of them exactly.
    const std::vector<Case> cases = commandTable();
    CommandChannel& ch = *channel_;
    const SettingsImage before = image;
    for (const DeviceRegion& region : kDeviceRegions) {
        for (const bool reading : {true, false}) {
            const std::uint8_t code = reading ? region.readCode : region.writeCode;
            const std::string what = std::string(region.name) + (reading ? " read" : " write");
            bool found = false;
            for (const auto& c : cases) {
                if (c.report[1] != code) continue;
                // The slot row runs with the slot its case names.
                const std::size_t index = region.count > 1 ? c.report[3] : 0;
                // Each attempt starts from the same image, so values stored by a read case cannot
                // change what a later write sends.
                image = before;
                const Run ran = run(
                    [&] { return reading ? region.read(ch, image, index) : region.write(ch, image, index); });
                EXPECT_TRUE(ran.ok) << what;
                found = found || (ran.report == c.report && ran.pauses == c.pauses && ran.at == c.at);
            }
            EXPECT_TRUE(found) << what << ": no case of the command table sends what the row sends";
        }
    }
}

TEST_F(CommandTest, RepliesLandInTheirFields) {
    // The emulated keyboard starts from its factory state for firmware 2.5, which readDeviceInfo
    // reports back as version 2.5.0.0.
    KeyboardMemory memory = factoryMemory(FirmwareVersion{2, 5});
    memory.lighting = {5, 10, 30, 7, 3};  // the keyboard holds 10 - speed: speed 0
    memory.gameMode = 1;
    memory.reportRate = 2;
    memory.keyResponse = 6;
    emulator.setMemory(memory);
    image.winLock() = 1;
    auto ch = channel();
    ASSERT_TRUE(readReportRate(ch, image).ok());
    ASSERT_TRUE(readKeyResponse(ch, image).ok());
    ASSERT_TRUE(readLighting(ch, image).ok());
    ASSERT_TRUE(readGameMode(ch, image).ok());
    const auto info = readDeviceInfo(ch);
    ASSERT_TRUE(info.ok());
    EXPECT_EQ(image.reportRate(), 2);
    EXPECT_EQ(image.keyResponse(), 6);
    EXPECT_EQ(image.lightEffect(), 5);
    EXPECT_EQ(image.lightSpeed(), 0);
    EXPECT_EQ(image.lightBrightness(), 30);
    EXPECT_EQ(image.lightAux(), 7);
    EXPECT_EQ(image.lightDirection(), 3);
    EXPECT_EQ(image.gameMode(), 1);
    EXPECT_EQ(firmwareVersionOf(*info), (DeviceVersion{2, 5, 0, 0}));
    EXPECT_EQ(image.winLock(), 1);  // not touched by these reads
}

TEST_F(CommandTest, WritesReachTheKeyboardsMemory) {
    // With mode End the brightness goes out too, and the memory holds effect, 10 - speed,
    // brightness, aux and direction: {6, 1, 12, 4, 2}.
    image.lighting()[0] = 6;
    image.lightSpeed() = 9;  // sent as 1
    image.lightBrightness() = 12;
    image.lightAux() = 4;
    image.lightDirection() = 2;
    image.reportRate() = 1;
    image.keyResponse() = 10;
    auto ch = channel();
    ASSERT_TRUE(writeLighting(ch, image, LightingMode::End).ok());
    ASSERT_TRUE(writeReportRate(ch, image).ok());
    ASSERT_TRUE(writeKeyResponse(ch, image).ok());
    const auto memory = emulator.memory();
    EXPECT_EQ(memory.lighting, (std::array<std::uint8_t, 5>{6, 1, 12, 4, 2}));
    EXPECT_EQ(memory.reportRate, 1);
    EXPECT_EQ(memory.keyResponse, 10);
}

// Failures, on a scripted handle that fails exactly the call asked for.
struct CommandFixture : ::testing::Test {
    FakeHidHandle handle;
    VirtualPacer pacer;
    // Declared after handle and pacer, so both exist when the channel is constructed from them.
    CommandChannel channel{handle, pacer};
    SettingsImage image;
};

TEST_F(CommandFixture, FailedReadKeepsThePreviousValue) {
    // Every reply would be all 9s, so a field holding 9 afterwards would show that a failed read
    // had stored its reply.
    handle.reply = [](const Bytes&, std::span<std::uint8_t> reply) {
        std::fill(reply.begin(), reply.end(), 9);
    };
    image.reportRate() = 1;
    image.lighting()[0] = 2;
    handle.failGet = true;
    EXPECT_FALSE(readReportRate(channel, image).ok());
    EXPECT_FALSE(readLighting(channel, image).ok());
    EXPECT_FALSE(readDeviceInfo(channel).ok());
    handle.failGet = false;
    handle.failSet = true;
    // With the set failing, this read takes no pause at all. The three pauses come one from each
    // earlier read, whose set went out before its get failed.
    EXPECT_FALSE(readReportRate(channel, image).ok());
    EXPECT_EQ(image.reportRate(), 1);
    EXPECT_EQ(image.lighting()[0], 2);
    EXPECT_EQ(pacer.sleeps(), (Pauses{10ms, 10ms, 10ms}));  // the pauses after the sets that went out
}

TEST_F(CommandFixture, GameModeBringsWinLockBackIntoTheBitmap) {
    // Byte 1 of the enable bits follows Win Lock. With it on, 0xFF becomes 0x3E; with it off, the
    // 0x3E left behind becomes 0x3F, so bit 0 is clear with Win Lock on and set with it off.
    image.winLock() = 1;
    image.keyEnableBits()[1] = 0xFF;
    ASSERT_TRUE(writeGameMode(channel, image).ok());
    EXPECT_EQ(image.keyEnableBits()[1], 0x3E);
    image.winLock() = 0;
    ASSERT_TRUE(writeGameMode(channel, image).ok());
    EXPECT_EQ(image.keyEnableBits()[1], 0x3F);
}

TEST_F(CommandFixture, FactoryResetStopsWhenTheKeyboardIsGone) {
    handle.failSet = true;
    // The reset's first set already fails, and the reset returns before any of its 300 ms pauses.
    EXPECT_FALSE(factoryReset(channel).ok());
    EXPECT_TRUE(pacer.sleeps().empty());
}

}  // namespace
}  // namespace tarnholt
