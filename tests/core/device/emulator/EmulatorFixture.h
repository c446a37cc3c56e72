/*
 * Gives each emulator test a fresh KeyboardEmulator on a VirtualPacer, with its command and event
 * handles opened in SetUp. set and get exchange CommandReports as feature reports, writeData and
 * readData move data-report payloads over the command handle, and drainEvents empties the event
 * handle without waiting. Members are built in declaration order and destroyed in reverse, so the
 * pacer outlives the emulator that holds its address, and both handles close before the emulator
 * does.
 */
#pragma once
// A keyboard emulator with both channels open, and the host's side of the exchanges in one line each.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "device/CommandReport.h"
#include "device/emulator/KeyboardEmulator.h"
#include "fakes/VirtualPacer.h"

namespace tarnholt::testing {

class EmulatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        command = openPath(KeyboardEmulator::kCommandPath);
        events = openPath(KeyboardEmulator::kEventPath);
    }

    // A failed open is recorded as a non-fatal failure carrying the error text and yields a null
    // handle.
    std::unique_ptr<HidHandle> openPath(const char* path) {
        auto handle = emulator.open(path);
        EXPECT_TRUE(handle.ok()) << handle.error();
        return handle ? std::move(handle.value()) : nullptr;
    }

    // ASSERT_* only compiles in a void function, which is why set returns nothing while get, which
    // must return the reply, uses EXPECT.
    void set(const CommandReport& report) { ASSERT_TRUE(command->setFeature(report).ok()); }

    CommandReport get() {
        CommandReport reply{};
        EXPECT_TRUE(command->getFeature(reply).ok());
        return reply;
    }

    void writeData(std::span<const std::uint8_t> data) {
        ASSERT_LE(data.size(), kDataReportPayload);
        DataReport report{};
        // Byte 0 stays zero and the payload fills from byte 1, so a payload shorter than
        // kDataReportPayload leaves the tail zero.
        std::copy(data.begin(), data.end(), report.begin() + 1);
        ASSERT_TRUE(command->write(report).ok());
    }

    // The data bytes of `count` input reports, or fewer if the keyboard stops sending.
    std::vector<std::uint8_t> readData(std::size_t count,
                                       std::chrono::milliseconds timeout = std::chrono::milliseconds(20)) {
        std::vector<std::uint8_t> data;
        for (std::size_t i = 0; i < count; ++i) {
            DataReport report{};
            // A read that fails, as when nothing arrives within timeout, ends the loop, so the
            // result only ever holds whole payloads.
            if (!command->read(report, timeout).ok()) break;
            data.insert(data.end(), report.begin() + 1, report.end());
        }
        return data;
    }

    // Every event report queued right now.
    std::vector<EventReport> drainEvents() {
        std::vector<EventReport> result;
        EventReport event{};
        // With a zero timeout each read returns at once, so the loop stops at the first empty
        // queue.
        while (events->read(event, std::chrono::milliseconds(0)).ok())
            result.push_back(event);
        return result;
    }

    static std::vector<EventReport> acks(std::size_t count) {
        // The form of one acknowledgement event as read from the event handle, repeated count
        // times.
        return std::vector<EventReport>(count, EventReport{4, kAckEventType, 0, 0});
    }

    VirtualPacer pacer;
    KeyboardEmulator emulator{EmulatorOptions{.pacer = &pacer, .stateFile = {}}};
    std::unique_ptr<HidHandle> command;
    std::unique_ptr<HidHandle> events;
};

}  // namespace tarnholt::testing
