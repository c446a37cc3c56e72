/*
 * Checks the bulk transfers of the key table, the key enable bits and the macro slots over a
 * CommandChannel built on a fake HID handle and a virtual pacer. Each write is checked through the
 * handle's recorded set and write calls: one announcing command report, then 65-byte data reports,
 * along with the pauses the pacer recorded. For each read, the test queues the data reports on the
 * handle first and checks the announcing reports afterwards. A read that runs short or fails must
 * leave its region of the image as it was.
 */
#include "device/BulkTransfers.h"

#include <gtest/gtest.h>

#include "fakes/FakeHid.h"
#include "fakes/VirtualPacer.h"

namespace tarnholt {
namespace {

using namespace std::chrono_literals;
using testing::FakeHidHandle;
using testing::VirtualPacer;
using Bytes = std::vector<std::uint8_t>;
using Pauses = std::vector<std::chrono::milliseconds>;

// Copies the nine-byte command report into a vector so it compares directly with the bytes the
// fake handle recorded.
Bytes report(std::uint8_t code, std::uint8_t b3, std::uint8_t b4) {
    const auto r = makeCommandReport(code, {{3, b3}, {4, b4}});
    return {r.begin(), r.end()};
}

// Byte 0 stays zero, bytes 1 to count run up from first and wrap past 255, and the rest stay zero,
// so dataReport(0x80, 21) holds 0x80 to 0x94 followed by 43 zeros.
Bytes dataReport(std::uint8_t first, std::size_t count = 64) {
    Bytes r(65, 0);
    for (std::size_t i = 0; i < count; ++i)
        r[1 + i] = static_cast<std::uint8_t>(first + i);
    return r;
}

struct BulkFixture : ::testing::Test {
    FakeHidHandle handle;
    VirtualPacer pacer;
    CommandChannel channel{handle, pacer, 20ms};
    SettingsImage image;

    // The sequence of operations with their bytes.
    std::vector<std::pair<std::string, Bytes>> sent() const {
        std::vector<std::pair<std::string, Bytes>> ops;
        // Reads are left out, so a read test sees only the reports that announced it.
        for (const auto& call : handle.calls())
            if (call.op == "set" || call.op == "write") ops.emplace_back(call.op, call.bytes);
        return ops;
    }
};

TEST_F(BulkFixture, WritesAnnounceThenSendDataReports) {
    for (std::size_t i = 0; i < 512; ++i)
        image.keyTable()[i] = static_cast<std::uint8_t>(i);
    for (std::size_t i = 0; i < 21; ++i)
        image.keyEnableBits()[i] = static_cast<std::uint8_t>(0x80 + i);

    ASSERT_TRUE(writeKeyTable(channel, image).ok());
    auto ops = sent();
    // One announcing report plus eight data reports, since the 512 table bytes go 64 per report.
    ASSERT_EQ(ops.size(), 9u);
    // Byte 4 carries the data report count, 8, and the checksum 0xEA makes 0x0D + 8 + 0xEA come to
    // 0xFF.
    EXPECT_EQ(ops[0].second, report(0x0D, 0, 8));
    EXPECT_EQ(ops[0].second[8], 0xEA);
    for (std::size_t k = 0; k < 8; ++k)
        EXPECT_EQ(ops[1 + k].second, dataReport(static_cast<std::uint8_t>(64 * k)));
    EXPECT_EQ(pacer.sleeps(), (Pauses{50ms, 60ms}));

    handle.clearCalls();
    pacer.clear();
    ASSERT_TRUE(writeEnableBits(channel, image).ok());
    ops = sent();
    ASSERT_EQ(ops.size(), 2u);
    // For the enable bits, byte 4 carries the byte count, 21, instead of a report count.
    EXPECT_EQ(ops[0].second, report(0x0E, 0, 21));
    EXPECT_EQ(ops[1].second, dataReport(0x80, 21));  // bytes 22..64 zero
    EXPECT_EQ(pacer.sleeps(), (Pauses{10ms}));

    handle.clearCalls();
    pacer.clear();
    MacroSlotBytes slot{};
    for (std::size_t i = 0; i < slot.size(); ++i)
        slot[i] = static_cast<std::uint8_t>(i);
    ASSERT_TRUE(writeMacroSlot(channel, 31, slot).ok());
    ops = sent();
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[0].second, report(0x11, 31, 3));
    // The slot number in byte 3 joins the checksum's sum, so the checksum falls by exactly that
    // number.
    EXPECT_EQ(ops[0].second[8], 0xEB - 31);
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(ops[1 + k].second, dataReport(static_cast<std::uint8_t>(64 * k)));
    EXPECT_EQ(pacer.sleeps(), (Pauses{1ms, 0ms, 0ms}));  // yields after the first and second report
}

TEST_F(BulkFixture, ReadsFillTheirRegions) {
    for (std::uint8_t k = 0; k < 8; ++k)
        handle.queueInput(dataReport(static_cast<std::uint8_t>(k * 64)));
    ASSERT_TRUE(readKeyTable(channel, image).ok());
    for (std::size_t i = 0; i < 512; ++i)
        ASSERT_EQ(image.keyTable()[i], static_cast<std::uint8_t>(i));

    Bytes bits(65, 0xFF);
    bits[0] = 0;
    bits[2] = 0x3E;  // bitmap byte 1: entry 6 disabled, Win Lock on
    handle.queueInput(bits);
    ASSERT_TRUE(readEnableBits(channel, image).ok());
    EXPECT_EQ(image.keyEnableBits()[0], 0xFF);
    EXPECT_EQ(image.keyEnableBits()[1], 0x3E);
    EXPECT_EQ(image.keyEnableBits()[20], 0xFF);
    EXPECT_EQ(image.winLock(), 1);

    for (std::uint8_t k = 0; k < 3; ++k)
        handle.queueInput(dataReport(static_cast<std::uint8_t>(k * 64 + 1)));
    ASSERT_TRUE(readMacroSlot(channel, image, 5).ok());
    EXPECT_EQ(image.macroSlot(5)[0], 1);
    EXPECT_EQ(image.macroSlot(5)[191], static_cast<std::uint8_t>(192));
    EXPECT_EQ(image.macroSlot(4)[0], 0);

    Bytes expected;
    for (const auto& r :
         {makeCommandReport(0x8D), makeCommandReport(0x8E, {{4, 21}}), makeCommandReport(0x91, {{3, 5}})})
        expected.insert(expected.end(), r.begin(), r.end());
    Bytes announced;
    for (const auto& [op, bytes] : sent())
        announced.insert(announced.end(), bytes.begin(), bytes.end());
    EXPECT_EQ(announced, expected);  // the key table read announces no length
    // Bytes 8, 17 and 26 are the checksums of the three nine-byte announcing reports, and the
    // macro slot read's checksum falls by its slot number.
    EXPECT_EQ(announced[8], 0x72);
    EXPECT_EQ(announced[17], 0x5C);
    EXPECT_EQ(announced[26], 0x6E - 5);
    EXPECT_TRUE(pacer.sleeps().empty());
}

TEST_F(BulkFixture, MissingDataReportsEndTheReadAndKeepTheRegion) {
    for (std::size_t i = 0; i < 512; ++i)
        image.keyTable()[i] = 0xAA;
    for (std::uint8_t k = 0; k < 5; ++k)
        handle.queueInput(dataReport(k));  // three reports never come
    const auto status = readKeyTable(channel, image);
    EXPECT_FALSE(status.ok());
    EXPECT_NE(status.error().find("in time"), std::string::npos);
    // Five of the eight reports arrived, yet no byte of the table may change.
    for (auto byte : image.keyTable())
        ASSERT_EQ(byte, 0xAA);

    image.macroSlot(2)[0] = 0x55;
    handle.failRead = true;
    EXPECT_FALSE(readMacroSlot(channel, image, 2).ok());
    EXPECT_EQ(image.macroSlot(2)[0], 0x55);
    // Slot 32 is one past the slot 31 written above, and reading it must also fail.
    EXPECT_FALSE(readMacroSlot(channel, image, 32).ok());
}

}  // namespace
}  // namespace tarnholt
