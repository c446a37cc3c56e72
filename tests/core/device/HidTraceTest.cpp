/*
 * Checks that HidTrace, placed between a backend and its users, writes one line per report that
 * went through. Each line holds the milliseconds since the trace was made, the channel, the
 * operation and the bytes in lower-case hex. Failed calls and reads that time out leave no line.
 */
#include "device/HidTrace.h"

#include <gtest/gtest.h>

#include <sstream>

#include "fakes/FakeHid.h"
#include "fakes/VirtualPacer.h"

namespace tarnholt {
namespace {

using namespace std::chrono_literals;
using testing::FakeHidBackend;
using testing::FakeHidHandle;
using testing::VirtualPacer;

TEST(HidTrace, OneLinePerReportThatWentThrough) {
    FakeHidBackend inner;
    auto command = std::make_shared<FakeHidHandle>();
    auto events = std::make_shared<FakeHidHandle>();
    // The fake answers each get with 0xAB in byte 1, which the get line shows.
    command->reply = [](const std::vector<std::uint8_t>&, std::span<std::uint8_t> reply) { reply[1] = 0xAB; };
    inner.handles["hid#vid_04d9&pid_a12b&mi_03&col01#/dev/hidraw3"] = command;
    // Both paths name hidraw3, so the cmd and evt labels cannot come from the node alone.
    inner.handles["hid#vid_04d9&pid_a12b&mi_03&col04#/dev/hidraw3"] = events;  // hidraw: same interface

    std::ostringstream out;
    VirtualPacer pacer;
    pacer.sleep(5ms);  // before the trace starts: not counted
    HidTrace trace(inner, out, pacer);
    auto cmd = trace.open("hid#vid_04d9&pid_a12b&mi_03&col01#/dev/hidraw3").value();
    auto evt = trace.open("hid#vid_04d9&pid_a12b&mi_03&col04#/dev/hidraw3").value();
    EXPECT_FALSE(trace.open("nothing").ok());

    const std::uint8_t report[] = {0, 0x88, 0, 0, 0, 0, 0, 0, 0x77};
    ASSERT_TRUE(cmd->setFeature(report).ok());
    pacer.sleep(10ms);
    std::uint8_t reply[9] = {};
    ASSERT_TRUE(cmd->getFeature(reply).ok());
    const std::uint8_t data[3] = {0, 0x0F, 0xF0};
    ASSERT_TRUE(cmd->write(data).ok());
    command->failSet = true;
    EXPECT_FALSE(cmd->setFeature(report).ok());  // did not go through: no line
    std::uint8_t event[4] = {};
    EXPECT_EQ(evt->read(event, 0ms).status, HidIoStatus::Timeout);  // nothing came: no line
    events->queueInput({4, 4, 0, 0});
    // The read's line is stamped 10 + 1234 = 1244, the time the read succeeded, not the time the
    // event was queued.
    pacer.sleep(1234ms);
    ASSERT_TRUE(evt->read(event, 0ms).ok());

    EXPECT_EQ(out.str(),
              "0 cmd set 00 88 00 00 00 00 00 00 77\n"
              "10 cmd get 00 ab 00 00 00 00 00 00 00\n"
              "10 cmd write 00 0f f0\n"
              "1244 evt read 04 04 00 00\n");
}

}  // namespace
}  // namespace tarnholt
