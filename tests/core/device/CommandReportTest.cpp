/*
 * Checks that makeCommandReport leaves byte 0 zero and sets byte 8 so that bytes 1 to 8 sum to
 * 0xFF modulo 256, for each command in the table. It also checks that hasValidChecksum accepts
 * those reports and rejects one whose checksum has a flipped bit.
 */
#include "device/CommandReport.h"

#include <gtest/gtest.h>

namespace tarnholt {
namespace {

TEST(CommandReport, ChecksumsOfTheCommandTable) {
    using namespace command;
    struct Case {
        CommandReport report;
        std::uint8_t checksum;
    };
    // Parameters join the sum, so a checksum falls by its parameter: kReadMacroSlot with slot 7
    // gets 0x6E - 7.
    const Case cases[] = {
        {makeCommandReport(kReadDeviceInfo), 0x7F},
        {makeCommandReport(kReadReportRate), 0x7E},
        {makeCommandReport(kReadKeyResponse), 0x7B},
        {makeCommandReport(kReadLighting), 0x77},
        {makeCommandReport(kReadGameMode), 0x76},
        {makeCommandReport(kReadKeyTable), 0x72},
        {makeCommandReport(kReadEnableBits, {{4, 21}}), 0x5C},
        {makeCommandReport(kWriteKeyTable, {{4, 8}}), 0xEA},
        {makeCommandReport(kWriteEnableBits, {{4, 21}}), 0xDC},
        {makeCommandReport(kWriteGameMode, {{2, 1}}), 0xF5},
        {makeCommandReport(kFactoryReset, {{2, 0xFF}}), 0xED},
        {makeCommandReport(kReadMacroSlot, {{3, 7}}), 0x6E - 7},
        {makeCommandReport(kWriteMacroSlot, {{3, 31}, {4, 3}}), 0xEB - 31},
        {makeCommandReport(kWriteReportRate, {{2, 3}}), 0xFE - 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.report[8], c.checksum) << std::hex << int(c.report[1]);
        EXPECT_EQ(c.report[0], 0);
        EXPECT_TRUE(hasValidChecksum(c.report));
        unsigned sum = 0;
        for (std::size_t i = 1; i <= 8; ++i)
            sum += c.report[i];
        EXPECT_EQ(sum % 256, 0xFFu);
    }
    CommandReport bad = makeCommandReport(kReadLighting);
    // Flipping the low bit moves the sum one away from 0xFF.
    bad[8] ^= 1;
    EXPECT_FALSE(hasValidChecksum(bad));
}

}  // namespace
}  // namespace tarnholt
