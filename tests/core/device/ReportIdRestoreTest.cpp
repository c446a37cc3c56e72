#include "device/ReportIdRestore.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarnholt {
namespace {

TEST(ReportIdRestore, OnlyAReportOneByteShortGetsItsIdBack) {
    struct Case {
        std::vector<std::uint8_t> buffer;  // as the read left it
        std::size_t received;
        std::vector<std::uint8_t> expected;
        std::size_t length;
    };
    const Case cases[] = {
        {{0xA1, 0xA2, 0xA3, 0x00}, 3, {0x00, 0xA1, 0xA2, 0xA3}, 4},  // no id on the wire
        {{0x04, 0x04, 0x00, 0x00}, 4, {0x04, 0x04, 0x00, 0x00}, 4},  // numbered, full length
        {{0x02, 0x20, 0x00, 0x00}, 2, {0x02, 0x20, 0x00, 0x00}, 2},  // another collection's short report
        {{0x00}, 0, {0x00}, 1},
    };
    for (const auto& c : cases) {
        auto buffer = c.buffer;
        EXPECT_EQ(restoreReportId(buffer, c.received), c.length);
        EXPECT_EQ(buffer, c.expected);
    }
}

}  // namespace
}  // namespace tarnholt
