#include "device/KeyboardCommands.h"

#include <gtest/gtest.h>

#include <functional>

#include "fakes/FakeHid.h"
#include "fakes/VirtualPacer.h"

namespace tarnholt {
namespace {

using namespace std::chrono_literals;
using testing::FakeHidHandle;
using testing::VirtualPacer;
using Bytes = std::vector<std::uint8_t>;
using Pauses = std::vector<std::chrono::milliseconds>;

struct CommandFixture : ::testing::Test {
    FakeHidHandle handle;
    VirtualPacer pacer;
    CommandChannel channel{handle, pacer};
    SettingsImage image;

    Bytes setReports() const {
        Bytes all;
        for (const auto& call : handle.calls())
            if (call.op == "set") all.insert(all.end(), call.bytes.begin(), call.bytes.end());
        return all;
    }
};

TEST_F(CommandFixture, EachCommandSendsItsBytesAndPauses) {
    image.reportRate() = 3;
    image.keyResponse() = 7;
    image.gameMode() = 1;
    image.lightEffect() = 3;
    image.lightSpeed() = 9;
    image.lightBrightness() = 40;
    image.lightAux() = 2;
    image.lightDirection() = 4;
    struct Case {
        const char* name;
        std::function<Status()> run;
        Bytes report;  // every feature report set, 9 bytes each
        Pauses pauses;
    };
    const Case cases[] = {
        {"readDeviceInfo",
         [&] { return readDeviceInfo(channel).status(); },
         {0, 0x80, 0, 0, 0, 0, 0, 0, 0x7F},
         {10ms, 10ms}},
        {"readReportRate",
         [&] { return readReportRate(channel, image); },
         {0, 0x81, 0, 0, 0, 0, 0, 0, 0x7E},
         {10ms, 10ms}},
        {"writeReportRate",
         [&] { return writeReportRate(channel, image); },
         {0, 0x01, 3, 0, 0, 0, 0, 0, 0xFE - 3},
         {10ms}},
        {"readKeyResponse",
         [&] { return readKeyResponse(channel, image); },
         {0, 0x84, 0, 0, 0, 0, 0, 0, 0x7B},
         {10ms, 10ms}},
        {"writeKeyResponse",
         [&] { return writeKeyResponse(channel, image); },
         {0, 0x04, 7, 0, 0, 0, 0, 0, 0xFB - 7},
         {10ms}},
        {"readLighting",
         [&] { return readLighting(channel, image); },
         {0, 0x88, 0, 0, 0, 0, 0, 0, 0x77},
         {10ms}},
        {"writeLighting mode 1",
         [&] { return writeLighting(channel, image, LightingMode::Begin); },
         {0, 0x08, 1, 3, 1, 0, 2, 4, 0xF6 - (3 + 1 + 2 + 4)},
         {10ms}},
        {"writeLighting mode 2",
         [&] { return writeLighting(channel, image, LightingMode::End); },
         {0, 0x08, 2, 3, 1, 40, 2, 4, 0xF5 - (3 + 1 + 40 + 2 + 4)},
         {10ms}},
        {"readGameMode",
         [&] { return readGameMode(channel, image); },
         {0, 0x89, 0, 0, 0, 0, 0, 0, 0x76},
         {5ms}},
        {"writeGameMode",
         [&] { return writeGameMode(channel, image); },
         {0, 0x09, 1, 0, 0, 0, 0, 0, 0xF6 - 1},
         {20ms}},
        {"sendModeOne", [&] { return sendModeOne(channel); }, {0, 0x09, 1, 0, 0, 0, 0, 0, 0xF5}, {20ms}},
        {"factoryReset",
         [&] { return factoryReset(channel); },
         {0, 0x13, 0xFF, 0, 0, 0, 0, 0, 0xED,  //
          0, 0x09, 1,    0, 0, 0, 0, 0, 0xF5,  //
          0, 0x09, 1,    0, 0, 0, 0, 0, 0xF5},
         {300ms, 20ms, 300ms, 20ms, 300ms}},
    };
    const SettingsImage before = image;
    for (const auto& c : cases) {
        image = before;  // the reads store the fake's zero replies
        handle.clearCalls();
        pacer.clear();
        EXPECT_TRUE(c.run().ok()) << c.name;
        EXPECT_EQ(setReports(), c.report) << c.name;
        EXPECT_EQ(pacer.sleeps(), c.pauses) << c.name;
    }
}

TEST_F(CommandFixture, RepliesLandInTheirFields) {
    handle.reply = [](const Bytes& set, std::span<std::uint8_t> reply) {
        // The command code, then reply bytes 1..8.
        const std::uint8_t byCode[][9] = {
            {0x80, 0x11, 2, 5, 0, 0, 0, 0, 0},  // device info: major 2, minor 5
            {0x81, 0x01, 0x22, 9, 0, 0, 0, 0, 0},   {0x84, 0x01, 0x33, 9, 0, 0, 0, 0, 0},
            {0x88, 0x01, 0x44, 5, 10, 30, 7, 3, 9}, {0x89, 0x01, 0x66, 9, 0, 0, 0, 0, 0},
        };
        for (const auto& row : byCode)
            if (row[0] == set[1]) std::copy(row, row + 9, reply.begin());
        reply[0] = 0;
    };
    image.winLock() = 1;
    ASSERT_TRUE(readReportRate(channel, image).ok());
    ASSERT_TRUE(readKeyResponse(channel, image).ok());
    ASSERT_TRUE(readLighting(channel, image).ok());
    ASSERT_TRUE(readGameMode(channel, image).ok());
    const auto info = readDeviceInfo(channel);
    ASSERT_TRUE(info.ok());
    EXPECT_EQ(image.reportRate(), 0x22);
    EXPECT_EQ(image.keyResponse(), 0x33);
    EXPECT_EQ(image.lightEffect(), 5);
    EXPECT_EQ(image.lightSpeed(), 0);  // 10 - reply byte 4
    EXPECT_EQ(image.lightBrightness(), 30);
    EXPECT_EQ(image.lightAux(), 7);
    EXPECT_EQ(image.lightDirection(), 3);
    EXPECT_EQ(image.gameMode(), 0x66);
    EXPECT_EQ(firmwareVersionOf(*info), (DeviceVersion{2, 5, 0, 0}));
    EXPECT_EQ(image.winLock(), 1);  // not touched by these reads
}

TEST_F(CommandFixture, FailedReadKeepsThePreviousValue) {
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
    EXPECT_FALSE(readReportRate(channel, image).ok());
    EXPECT_EQ(image.reportRate(), 1);
    EXPECT_EQ(image.lighting()[0], 2);
    EXPECT_EQ(pacer.sleeps(), (Pauses{10ms, 10ms, 10ms}));  // the pauses after the sets that went out
}

TEST_F(CommandFixture, GameModeBringsWinLockBackIntoTheBitmap) {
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
    EXPECT_FALSE(factoryReset(channel).ok());
    EXPECT_TRUE(pacer.sleeps().empty());
}

}  // namespace
}  // namespace tarnholt
