#include <gtest/gtest.h>

#include "device/EventListener.h"

namespace tarnholt {
namespace {

TEST(EventReport, OnlyTheEventReportIdIsAnEvent) {
    using Kind = ChannelEvent::Kind;
    struct Case {
        std::vector<std::uint8_t> report;
        std::optional<Kind> kind;
        std::uint8_t keyCode;
    };
    const Case cases[] = {
        {{4, 4, 0x41, 0}, Kind::Acknowledgement, 0},  // an acknowledgement, whatever byte 2 says
        {{4, 1, 0x41, 0}, Kind::Key, 0x41},
        {{4, 2, 0x00, 0}, Kind::Key, 0x00},  // key code 0 is still a key event
        {{4, 0x80, 0xA0}, Kind::Key, 0xA0},
        {{1, 4, 0x41, 0}, std::nullopt, 0},  // another collection's report on the same node
        {{0, 1, 0x41, 0}, std::nullopt, 0},
        {{2, 0x20, 0, 0}, std::nullopt, 0},
        {{4}, std::nullopt, 0},
    };
    // The event collection's id comes from the descriptor: with id 7, reports of id 4 are
    // another collection's.
    EXPECT_FALSE(decodeEventReport(std::vector<std::uint8_t>{4, 4, 0, 0}, 7).has_value());
    const auto seven = decodeEventReport(std::vector<std::uint8_t>{7, 4, 0, 0}, 7);
    ASSERT_TRUE(seven.has_value());
    EXPECT_EQ(seven->kind, Kind::Acknowledgement);
    for (const auto& c : cases) {
        const auto event = decodeEventReport(c.report);
        ASSERT_EQ(event.has_value(), c.kind.has_value()) << int(c.report[0]) << " " << c.report.size();
        if (!event) continue;
        EXPECT_EQ(event->kind, *c.kind);
        if (event->kind == Kind::Key) {
            EXPECT_EQ(event->keyCode, c.keyCode);
        }
    }
}

}  // namespace
}  // namespace tarnholt
