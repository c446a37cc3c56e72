/*
 * Exercises the emulated keyboard's fault injection: dropped and late acknowledgements, withheld
 * and slowed data reports, removal, reinsertion and denied access. Faults such as dropAcks and
 * withholdDataReports take a count and a number of reports to let through first, and clearFaults
 * restores normal behaviour. Two tests run the emulator on a virtual clock so its schedule can be
 * checked to the millisecond. The rest use real time with generous bounds.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

#include "EmulatorFixture.h"
#include "device/DeviceDiscovery.h"
#include "device/VirtualClock.h"

namespace tarnholt::testing {
namespace {

using namespace command;
using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// The pair {2, 1} puts rate 1 in byte 2, where the write-report-rate command carries it.
const CommandReport kReportRateOne = makeCommandReport(kWriteReportRate, {{2, 1}});  // factory: 3

TEST_F(EmulatorTest, DroppedAcknowledgementsForACountOrUntilCleared) {
    // dropAcks(2) swallows the next two acknowledgements, so of three writes only the third is
    // acknowledged; without a count, the drop lasts until clearFaults.
    emulator.dropAcks(2);
    for (int i = 0; i < 3; ++i)
        set(kReportRateOne);
    EXPECT_EQ(drainEvents(), acks(1));

    emulator.dropAcks();
    for (int i = 0; i < 5; ++i)
        set(kReportRateOne);
    EXPECT_TRUE(drainEvents().empty());
    EXPECT_EQ(emulator.memory().reportRate, 1) << "the writes themselves still take effect";
    emulator.clearFaults();
    set(kReportRateOne);
    EXPECT_EQ(drainEvents(), acks(1));
}

TEST_F(EmulatorTest, FaultsCanStartPartWayThrough) {
    emulator.dropAcks(1, 2);  // two acknowledgements go out, the third is dropped
    for (int i = 0; i < 4; ++i)
        set(kReportRateOne);
    EXPECT_EQ(drainEvents(), acks(3));

    emulator.withholdDataReports(1, 1);  // the first read phase is whole, later ones stop early
    set(makeCommandReport(kReadKeyTable));
    EXPECT_EQ(readData(8).size(), 8 * kDataReportPayload);
    set(makeCommandReport(kReadKeyTable));
    EXPECT_EQ(readData(8).size(), kDataReportPayload);
}

// On a virtual clock, so the schedule is exact whatever the machine's load.
TEST(EmulatorSlowReads, DataReportsComeOneByOneUntilCleared) {
    VirtualClock clock;
    KeyboardEmulator emulator(EmulatorOptions{.pacer = &clock, .stateFile = {}});
    auto opened = emulator.open(KeyboardEmulator::kCommandPath);
    ASSERT_TRUE(opened.ok());
    HidHandle& command = **opened;
    // Counts reads that succeed in a row and stops at the first failure, so it returns how many
    // reports fell due within each wait.
    auto readReports = [&](std::size_t count, std::chrono::milliseconds timeout) {
        std::size_t read = 0;
        for (DataReport report{}; read < count && command.read(report, timeout).ok(); ++read) {
        }
        return read;
    };
    emulator.slowDataReports(30ms);
    ASSERT_TRUE(command.setFeature(makeCommandReport(kReadKeyTable)).ok());
    const auto start = clock.now();
    // The first report falls due 30 ms after the request, so a 5 ms wait gets nothing. Those 5 ms
    // count toward the 30, which is why all eight are in by 8 × 30 = 240 ms.
    EXPECT_EQ(readReports(1, 5ms), 0u) << "the first report is not due yet";
    EXPECT_EQ(readReports(8, 1s), 8u) << "every report comes, late";
    EXPECT_EQ(clock.now() - start, 8 * 30ms);
    emulator.clearFaults();
    ASSERT_TRUE(command.setFeature(makeCommandReport(kReadKeyTable)).ok());
    // With the fault cleared, the reports are ready at once, so even a zero timeout gets all
    // eight.
    EXPECT_EQ(readReports(8, 0ms), 8u);
}

TEST_F(EmulatorTest, ALateAcknowledgementArrivesAfterItsDelayAndWakesTheReader) {
    // Delays one acknowledgement by 60 ms of real time; the bounds below allow 10 ms of slack
    // under that and far more above it.
    emulator.delayAcks(60ms, 1);
    set(kReportRateOne);
    EXPECT_TRUE(drainEvents().empty());
    EventReport event{};
    const auto start = SteadyClock::now();
    ASSERT_TRUE(events->read(event, 5s).ok());
    const auto waited = SteadyClock::now() - start;
    EXPECT_EQ(event, acks(1).front());
    EXPECT_GE(waited, 50ms);
    EXPECT_LT(waited, 2s);
    set(kReportRateOne);  // the count is used up
    EXPECT_EQ(drainEvents(), acks(1));
}

TEST_F(EmulatorTest, WithheldDataReportsMakeTheRestOfTheDataPhaseTimeOut) {
    // The count holds for each data phase, not once: the key-table read of eight and the
    // macro-slot read of three both give two payloads before timing out.
    emulator.withholdDataReports(2);
    set(makeCommandReport(kReadKeyTable));
    EXPECT_EQ(readData(8).size(), 2 * kDataReportPayload);
    set(makeCommandReport(kReadMacroSlot, {{3, 4}}));
    EXPECT_EQ(readData(3).size(), 2 * kDataReportPayload);

    // Without a count, not even the first report comes, so the read runs its full 30 ms timeout.
    emulator.withholdDataReports();
    set(makeCommandReport(kReadEnableBits, {{4, 21}}));
    DataReport report{};
    const auto start = SteadyClock::now();
    EXPECT_EQ(command->read(report, 30ms).status, HidIoStatus::Timeout);
    EXPECT_GE(SteadyClock::now() - start, 30ms);

    emulator.clearFaults();
    set(makeCommandReport(kReadKeyTable));
    EXPECT_EQ(readData(8).size(), 512u);
}

TEST_F(EmulatorTest, RemovalFailsEveryCallAndWakesAWaitingReader) {
    auto waiting = std::async(std::launch::async, [&] {
        EventReport event{};
        return events->read(event, 10s);
    });
    // Gives the reader time to block in its read before the removal, so it is woken by the removal
    // rather than failing at once.
    std::this_thread::sleep_for(20ms);
    const auto start = SteadyClock::now();
    emulator.remove();
    const HidIoResult woken = waiting.get();
    EXPECT_EQ(woken.status, HidIoStatus::Error);
    EXPECT_LT(SteadyClock::now() - start, 5s);

    DataReport data{};
    CommandReport reply{};
    EventReport event{};
    EXPECT_FALSE(command->setFeature(kReportRateOne).ok());
    EXPECT_FALSE(command->getFeature(reply).ok());
    EXPECT_FALSE(command->write(data).ok());
    EXPECT_EQ(command->read(data, 10s).status, HidIoStatus::Error);
    EXPECT_EQ(events->read(event, 10s).status, HidIoStatus::Error);
    EXPECT_FALSE(emulator.pressKey(0x41));

    // After removal only the other device is listed. The keyboard's memory is kept, and the report
    // rate is still the factory 3 because this test wrote nothing.
    const auto list = emulator.enumerate();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().path, KeyboardEmulator::kForeignPath);
    EXPECT_FALSE(emulator.open(KeyboardEmulator::kCommandPath).ok());
    EXPECT_TRUE(emulator.open(KeyboardEmulator::kForeignPath).ok());
    EXPECT_EQ(emulator.memory().reportRate, 3);
}

TEST_F(EmulatorTest, RemovalAfterACountOfHostReportsComesRightAfterTheLastOne) {
    const KeyboardMemory before = emulator.memory();
    emulator.removeAfterReports(3);  // a set, a get, then the first data report of a bulk write
    set(makeCommandReport(kWriteKeyTable, {{4, kKeyTableReports}}));
    (void)get();
    DataReport data{};
    // The third report still succeeds and the removal comes right after it, so the next write
    // fails.
    EXPECT_TRUE(command->write(data).ok());
    EXPECT_FALSE(emulator.present());
    EXPECT_FALSE(command->write(data).ok());
    EXPECT_EQ(emulator.memory(), before) << "the interrupted write changed nothing";

    emulator.reinsert();
    // Handles from before the removal stay dead, so the command handle is opened again.
    command = openPath(KeyboardEmulator::kCommandPath);
    for (int i = 0; i < 5; ++i)
        set(kReportRateOne);
    EXPECT_TRUE(emulator.present()) << "the count ended with the removal";
}

TEST(EmulatorOnAVirtualClock, ALateAcknowledgementFallsDueAfterExactlyItsDelay) {
    VirtualClock clock;
    KeyboardEmulator emulator{EmulatorOptions{.pacer = &clock, .stateFile = {}}};
    auto command = std::move(emulator.open(KeyboardEmulator::kCommandPath).value());
    auto events = std::move(emulator.open(KeyboardEmulator::kEventPath).value());
    emulator.delayAcks(60ms, 1);
    const auto start = clock.now();
    ASSERT_TRUE(command->setFeature(kReportRateOne).ok());
    EventReport event{};
    ASSERT_TRUE(events->read(event, 5s).ok());
    // The acknowledgement comes exactly 60 ms after the set. The second read, with nothing due,
    // times out at 60 + 5000 = 5060 ms as the clock jumps the whole wait.
    EXPECT_EQ(event, (EventReport{4, kAckEventType, 0, 0}));
    EXPECT_EQ(clock.now() - start, 60ms);
    EXPECT_EQ(events->read(event, 5s).status, HidIoStatus::Timeout);
    EXPECT_EQ(clock.now() - start, 5060ms);
}

TEST_F(EmulatorTest, ReinsertionListsTheKeyboardAgainButOldHandlesStayDead) {
    set(kReportRateOne);
    emulator.remove();
    emulator.reinsert();
    // The keyboard's entries are listed again: four, against the single entry while it was
    // removed.
    EXPECT_EQ(emulator.enumerate().size(), 4u);
    EXPECT_FALSE(command->setFeature(makeCommandReport(kReadReportRate)).ok());

    auto oldEvents = std::move(events);
    // SetUp opens the fixture's handles again on the reinserted keyboard. The old event handle is
    // moved out first so it stays alive, though dead.
    SetUp();
    EventReport event{};
    EXPECT_EQ(oldEvents->read(event, 0ms).status, HidIoStatus::Error);
    // The acknowledgement of the first set, queued before the removal, is gone.
    EXPECT_TRUE(drainEvents().empty()) << "queued reports die with the removal";
    set(makeCommandReport(kReadReportRate));
    EXPECT_EQ(get()[2], 1) << "the memory survives";
    oldEvents.reset();  // closing a dead handle must not disturb the new one
    set(kReportRateOne);
    EXPECT_EQ(drainEvents(), acks(1));
}

TEST_F(EmulatorTest, DeniedAccessListsTheKeyboardButRefusesToOpenIt) {
    emulator.denyAccess();
    // Only entries with the keyboard's vendor id are marked denied; the other device stays usable.
    for (const auto& info : emulator.enumerate())
        EXPECT_EQ(info.accessDenied, info.vendorId == kKeyboardVendorId) << info.path;
    EXPECT_FALSE(emulator.open(KeyboardEmulator::kCommandPath).ok());
    EXPECT_FALSE(emulator.open(KeyboardEmulator::kEventPath).ok());
    EXPECT_TRUE(emulator.open(KeyboardEmulator::kForeignPath).ok());
    set(kReportRateOne);  // a handle opened before keeps working
    EXPECT_EQ(emulator.memory().reportRate, 1);

    emulator.clearFaults();
    EXPECT_TRUE(emulator.open(KeyboardEmulator::kCommandPath).ok());
}

TEST_F(EmulatorTest, AListenerThreadSeesEveryAcknowledgementOfAWriterThread) {
    // The writer waits for each acknowledgement, as the synchronisation does, so the listener must
    // wake for every one of them.
    constexpr int kWrites = 200;
    // Atomic because the listener thread writes the count while the writer thread polls it.
    std::atomic<int> seen{0};
    auto listener = std::async(std::launch::async, [&] {
        EventReport event{};
        // Stops after all 200 acknowledgements, or at the first read that fails or finds nothing
        // within 2 s.
        while (seen < kWrites && events->read(event, 2s).ok())
            seen += event[1] == kAckEventType;
    });
    const auto start = SteadyClock::now();
    for (int i = 0; i < kWrites; ++i) {
        set(makeCommandReport(kWriteKeyResponse, {{2, static_cast<std::uint8_t>(i % 10 + 1)}}));
        while (seen <= i && SteadyClock::now() - start < 10s)
            std::this_thread::yield();
    }
    listener.get();
    EXPECT_EQ(seen, kWrites);
}

}  // namespace
}  // namespace tarnholt::testing
