/*
 * Exercises KeyboardEmulator through the fixture's handles as a host would: enumeration, read
 * commands answered from memory, write commands and their acknowledgements on the event channel,
 * bulk transfers over data reports, refusal of bad or unknown reports, key presses and the report
 * log. Most tests start from distinctMemory, so a byte taken from the wrong field, or a field a
 * write left alone, shows as a mismatch. Bulk exchanges keep one order: a command report announces
 * the transfer, data reports follow on the command handle, and only the last one commits and is
 * acknowledged.
 */
#include "device/emulator/KeyboardEmulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "EmulatorFixture.h"
#include "keycodes/KeyLayout.h"

namespace tarnholt::testing {
namespace {

using namespace command;
using Bytes = std::vector<std::uint8_t>;

// A memory whose every value differs from the factory one and from its neighbours.
KeyboardMemory distinctMemory() {
    // Firmware 3.7 is what the device-info reply must carry in bytes 2 and 3.
    KeyboardMemory m = factoryMemory(FirmwareVersion{3, 7});
    m.lighting = {4, 2, 33, 9, 3};
    m.gameMode = 1;
    m.reportRate = 2;
    m.keyResponse = 6;
    for (std::size_t i = 0; i < m.keyTable.size(); ++i)
        m.keyTable[i] = static_cast<std::uint8_t>(i * 7 + 1);
    for (std::size_t i = 0; i < m.enableBits.size(); ++i)
        m.enableBits[i] = static_cast<std::uint8_t>(0x20 + i);
    for (std::size_t i = 0; i < m.macroSlots.size(); ++i)
        m.macroSlots[i] = static_cast<std::uint8_t>(i * 13 + 5);
    return m;
}

// Copies a span into a vector so it compares directly with readData's result.
Bytes bytesOf(std::span<const std::uint8_t> span) {
    return {span.begin(), span.end()};
}

TEST_F(EmulatorTest, PresentsTheKeyboardsInterfacesBesideAForeignOne) {
    const auto list = emulator.enumerate();
    // Four interfaces are listed, and of the keyboard's, exactly one matches each of the command
    // and event path markers.
    ASSERT_EQ(list.size(), 4u);
    std::size_t commandMatches = 0, eventMatches = 0;
    for (const auto& info : list) {
        const bool keyboard = info.vendorId == 0x04D9 && info.productId == 0xA12B;
        commandMatches += keyboard && info.path.find("mi_03") != std::string::npos;
        eventMatches += keyboard && info.path.find("ol04") != std::string::npos;
    }
    EXPECT_EQ(commandMatches, 1u);
    EXPECT_EQ(eventMatches, 1u);
    // The first interface holding "mi_03" is not the keyboard's: the vendor must be checked.
    EXPECT_NE(list.front().path.find("mi_03"), std::string::npos);
    EXPECT_NE(list.front().vendorId, 0x04D9);
    // A path the emulator does not list cannot be opened.
    EXPECT_FALSE(emulator.open("emulator/none").ok());
}

TEST_F(EmulatorTest, AnswersEveryReadCommandFromItsMemory) {
    emulator.setMemory(distinctMemory());
    struct Case {
        CommandReport report;
        std::map<std::size_t, std::uint8_t> reply;
    };
    // Each reply maps byte index to expected value, any byte not listed must be zero, byte 1
    // echoes the command, and lighting starts at byte 3 where the single values sit at byte 2.
    const Case cases[] = {
        {makeCommandReport(kReadDeviceInfo), {{1, kReadDeviceInfo}, {2, 3}, {3, 7}}},
        {makeCommandReport(kReadReportRate), {{1, kReadReportRate}, {2, 2}}},
        {makeCommandReport(kReadKeyResponse), {{1, kReadKeyResponse}, {2, 6}}},
        {makeCommandReport(kReadLighting), {{1, kReadLighting}, {3, 4}, {4, 2}, {5, 33}, {6, 9}, {7, 3}}},
        {makeCommandReport(kReadGameMode), {{1, kReadGameMode}, {2, 1}}},
    };
    for (const auto& c : cases) {
        set(c.report);
        const CommandReport reply = get();
        // Only bytes 0 to 7 are compared by value; byte 8 is covered by the checksum check.
        for (std::size_t i = 0; i < 8; ++i) {
            const auto it = c.reply.find(i);
            EXPECT_EQ(reply[i], it == c.reply.end() ? 0 : it->second)
                << "command " << int(c.report[1]) << " byte " << i;
        }
        EXPECT_TRUE(hasValidChecksum(reply));
    }
    EXPECT_TRUE(drainEvents().empty());  // reads are not acknowledged
}

TEST_F(EmulatorTest, SingleWritesTakeEffectAndAreAcknowledgedOnce) {
    const KeyboardMemory start = distinctMemory();
    struct Case {
        const char* name;
        CommandReport report;
        std::function<void(KeyboardMemory&)> change;
    };
    const Case cases[] = {
        {"report rate", makeCommandReport(kWriteReportRate, {{2, 1}}), [](auto& m) { m.reportRate = 1; }},
        {"key response", makeCommandReport(kWriteKeyResponse, {{2, 9}}), [](auto& m) { m.keyResponse = 9; }},
        {"lighting mode 2",
         makeCommandReport(kWriteLighting, {{2, 2}, {3, 6}, {4, 10}, {5, 0}, {6, 1}, {7, 4}}),
         [](auto& m) {
             // The mode byte itself is not stored; bytes 3 to 7 become the five lighting values.
             m.lighting = {6, 10, 0, 1, 4};
         }},
        {"lighting mode 1 stores nothing",
         makeCommandReport(kWriteLighting, {{2, 1}, {3, 6}, {4, 10}, {5, 0}, {6, 1}, {7, 4}}), [](auto&) {}},
        {"game mode off", makeCommandReport(kWriteGameMode, {{2, 0}}), [](auto& m) { m.gameMode = 0; }},
        {"factory reset", makeCommandReport(kFactoryReset, {{2, 0xFF}}),
         [](auto& m) { m = factoryMemory(m.firmware); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the same memory, so nothing left by the case before can pass for
        // this one's change.
        emulator.setMemory(start);
        KeyboardMemory expected = start;
        c.change(expected);
        set(c.report);
        EXPECT_EQ(emulator.memory(), expected);
        // Each write, even one that stores nothing, is acknowledged exactly once.
        EXPECT_EQ(drainEvents(), acks(1));
    }
    EXPECT_EQ(emulator.rejectedReportCount(), 0u);
}

// 0x09 with 1 is both "mode one", which starts every read-out, and game mode on: only inside a
// save's write session (lighting mode 1 .. mode 2) is it game mode.
TEST_F(EmulatorTest, GameModeOneIsStoredOnlyInsideAWriteSession) {
    const CommandReport open = makeCommandReport(kWriteLighting, {{2, 1}, {3, 1}, {4, 5}, {7, 1}});
    const CommandReport close = makeCommandReport(kWriteLighting, {{2, 2}, {3, 1}, {4, 5}, {5, 50}, {7, 1}});
    const CommandReport modeOne = makeCommandReport(kWriteGameMode, {{2, 1}});
    const CommandReport reset = makeCommandReport(kFactoryReset, {{2, 0xFF}});
    struct Case {
        const char* name;
        std::vector<CommandReport> reports;
        std::uint8_t gameMode;
    };
    const Case cases[] = {
        {"mode one alone", {modeOne}, 0},
        {"inside a session", {open, modeOne}, 1},
        {"after the session closed", {open, close, modeOne}, 0},
        {"after a factory reset", {open, reset, modeOne}, 0},
        {"game mode 0 needs no session", {open, modeOne, close, makeCommandReport(kWriteGameMode)}, 0},
    };
    for (const auto& c : cases) {
        emulator.setMemory(factoryMemory());
        set(close);  // no session left from the case before
        for (const auto& report : c.reports)
            set(report);
        EXPECT_EQ(emulator.memory().gameMode, c.gameMode) << c.name;
        // Acknowledgements are not checked here; draining keeps one case's events out of the next.
        drainEvents();
    }
}

TEST_F(EmulatorTest, BulkReadsDeliverTheMemoryAndNothingMore) {
    const KeyboardMemory m = distinctMemory();
    emulator.setMemory(m);
    // The 21 enable bytes fill the start of one report and the rest of its payload must be zero.
    Bytes enableReport(kDataReportPayload, 0);
    std::copy(m.enableBits.begin(), m.enableBits.end(), enableReport.begin());
    struct Case {
        CommandReport report;
        std::size_t reports;
        Bytes data;
    };
    const Case cases[] = {
        {makeCommandReport(kReadKeyTable), 8, bytesOf(m.keyTable)},
        {makeCommandReport(kReadEnableBits, {{4, 21}}), 1, enableReport},
        {makeCommandReport(kReadMacroSlot, {{3, 0}}), 3, bytesOf(m.macroSlot(0))},
        {makeCommandReport(kReadMacroSlot, {{3, 31}}), 3, bytesOf(m.macroSlot(31))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.report[1]));
        set(c.report);
        EXPECT_EQ(get(), c.report);  // the announcing report is echoed
        EXPECT_EQ(readData(c.reports), c.data);
        // Nothing follows the announced reports.
        EXPECT_TRUE(readData(1).empty());
    }
    EXPECT_TRUE(drainEvents().empty());
}

// As on a hidraw node, unread input reports wait for the reader whatever commands follow, up to
// the kernel's bound; a read after another command takes the stale ones first.
TEST_F(EmulatorTest, UnreadInputReportsStayQueuedAcrossCommands) {
    const KeyboardMemory m = distinctMemory();
    emulator.setMemory(m);
    set(makeCommandReport(kReadKeyTable));
    // Two of the key table's eight reports are read and six stay queued.
    EXPECT_EQ(readData(2).size(), 2 * kDataReportPayload);
    set(makeCommandReport(kReadReportRate));
    // The reply answers the newer command even though key table reports are still waiting.
    EXPECT_EQ(get()[2], m.reportRate);
    const Bytes rest(m.keyTable.begin() + 2 * kDataReportPayload, m.keyTable.end());
    // The six stale reports come out in order, starting at byte 128 of the table.
    EXPECT_EQ(readData(6), rest);
    EXPECT_TRUE(readData(1).empty());

    for (int i = 0; i < 9; ++i)
        set(makeCommandReport(kReadKeyTable));  // 72 reports, nothing read
    // Reading up to 80 finds only kInputQueueLimit reports: those beyond the bound were not kept.
    EXPECT_EQ(readData(80).size(), KeyboardEmulator::kInputQueueLimit * kDataReportPayload);
}

TEST_F(EmulatorTest, BulkWritesAreStoredAndAcknowledgedOnlyAfterTheLastDataReport) {
    const KeyboardMemory start = distinctMemory();
    // Byte 4 of the announcing reports below carries 8, 21 and 3 for these 512, 21 and 192 bytes.
    Bytes table(512), bits(21), slot(192);
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = static_cast<std::uint8_t>(255 - i % 256);
    for (std::size_t i = 0; i < bits.size(); ++i)
        bits[i] = static_cast<std::uint8_t>(0x3F - i);
    for (std::size_t i = 0; i < slot.size(); ++i)
        slot[i] = static_cast<std::uint8_t>(i + 100);
    struct Case {
        CommandReport report;
        Bytes data;
        std::function<void(KeyboardMemory&)> change;
    };
    const Case cases[] = {
        {makeCommandReport(kWriteKeyTable, {{4, 8}}), table,
         [&](auto& m) { std::copy(table.begin(), table.end(), m.keyTable.begin()); }},
        {makeCommandReport(kWriteEnableBits, {{4, 21}}), bits,
         [&](auto& m) { std::copy(bits.begin(), bits.end(), m.enableBits.begin()); }},
        {makeCommandReport(kWriteMacroSlot, {{3, 17}, {4, 3}}), slot,
         [&](auto& m) { std::copy(slot.begin(), slot.end(), m.macroSlot(17).begin()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.report[1]));
        emulator.setMemory(start);
        set(c.report);
        // Rounds up: 512 bytes give 8 reports, 21 give 1 and 192 give 3.
        const std::size_t reports = (c.data.size() + kDataReportPayload - 1) / kDataReportPayload;
        for (std::size_t k = 0; k < reports; ++k) {
            EXPECT_TRUE(drainEvents().empty()) << "before data report " << k;
            EXPECT_EQ(emulator.memory(), start);
            const std::size_t begin = k * kDataReportPayload;
            // The last chunk may be short; writeData pads it with zeros.
            writeData(std::span(c.data).subspan(begin, std::min(kDataReportPayload, c.data.size() - begin)));
        }
        KeyboardMemory expected = start;
        c.change(expected);
        EXPECT_EQ(emulator.memory(), expected);
        EXPECT_EQ(drainEvents(), acks(1));
        // One refused report per case makes the three rejections counted below.
        writeData(std::span(c.data).first(kDataReportPayload /
                                          4));  // the phase is over: a further report is refused
        EXPECT_EQ(emulator.memory(), expected);
        EXPECT_TRUE(drainEvents().empty());
    }
    EXPECT_EQ(emulator.rejectedReportCount(), 3u);
}

TEST_F(EmulatorTest, ANewCommandAbandonsAnUnfinishedBulkWrite) {
    const KeyboardMemory start = emulator.memory();
    set(makeCommandReport(kWriteKeyTable, {{4, 8}}));
    for (int k = 0; k < 7; ++k)
        writeData(Bytes(64, 0xAB));
    set(makeCommandReport(kReadGameMode));
    // The write phase ended with the read command, so this eighth report is refused and nothing is
    // committed.
    writeData(Bytes(64, 0xAB));
    EXPECT_EQ(emulator.memory(), start);
    EXPECT_TRUE(drainEvents().empty());
    EXPECT_EQ(emulator.rejectedReportCount(), 1u);
}

TEST_F(EmulatorTest, IgnoresBadChecksumsAndRefusesWhatItDoesNotTake) {
    const KeyboardMemory start = emulator.memory();
    set(makeCommandReport(kReadReportRate));
    const CommandReport previousReply = get();

    // Flipping the low bit of byte 8 spoils the checksum and nothing else.
    auto corrupt = [](CommandReport report) {
        report[8] ^= 0x01;
        return report;
    };
    for (const auto& report :
         {corrupt(makeCommandReport(kWriteReportRate, {{2, 0}})),
          corrupt(makeCommandReport(kFactoryReset, {{2, 0xFF}})),
          corrupt(makeCommandReport(kWriteKeyTable, {{4, 8}})), corrupt(makeCommandReport(kReadLighting))}) {
        set(report);
        EXPECT_EQ(get(), previousReply) << "a bad report changes not even the reply";
    }
    // Bad checksums are counted apart from rejections.
    EXPECT_EQ(emulator.badChecksumCount(), 4u);
    EXPECT_EQ(emulator.rejectedReportCount(), 0u);

    // Refused: a command code it does not take, lighting mode 3, a factory reset without 0xFF,
    // slot 32 read and write, a key table write announcing 7 reports, and an enable-bits read
    // without its length.
    for (const auto& report :
         {makeCommandReport(0x55), makeCommandReport(kWriteLighting, {{2, 3}, {3, 2}}),
          makeCommandReport(kFactoryReset, {{2, 0x01}}), makeCommandReport(kReadMacroSlot, {{3, 32}}),
          makeCommandReport(kWriteMacroSlot, {{3, 32}, {4, 3}}), makeCommandReport(kWriteKeyTable, {{4, 7}}),
          makeCommandReport(kReadEnableBits)}) {
        set(report);
        // A refused command leaves an all-zero reply, where a bad checksum kept the previous one.
        EXPECT_EQ(get(), CommandReport{}) << "command " << int(report[1]);
    }
    EXPECT_EQ(emulator.rejectedReportCount(), 7u);
    EXPECT_TRUE(readData(1).empty());
    EXPECT_EQ(emulator.memory(), start);
    EXPECT_TRUE(drainEvents().empty());

    // Reports of the wrong size, and feature reports on the event handle, fail at the handle
    // itself.
    EXPECT_FALSE(command->setFeature(Bytes(8, 0)).ok());
    EXPECT_FALSE(command->write(Bytes(64, 0)).ok());
    EXPECT_FALSE(events->setFeature(makeCommandReport(kReadGameMode)).ok());
}

TEST_F(EmulatorTest, PressedKeysReportOnlyHostActionEntriesOfEnabledKeys) {
    constexpr std::size_t kKeyA = 63, kKeyB = 84, kKeyC = 81;  // 'A', 'B', 'C'
    ASSERT_EQ(recordKeyCodes[kKeyA], 0x41);
    KeyboardMemory m = factoryMemory();
    // Each key owns a 4-byte entry at four times its slot in the key table.
    auto setEntry = [&](std::size_t key, std::array<std::uint8_t, 4> entry) {
        std::copy(entry.begin(), entry.end(),
                  m.keyTable.begin() + 4 * static_cast<std::ptrdiff_t>(keySlot(key)));
    };
    // A is a host-action entry carrying its own code; B is the same but disabled next; C's entry
    // starts with a different first byte.
    setEntry(kKeyA, {0x0A, 0, 0x41, 0});
    setEntry(kKeyB, {0x0A, 0, recordKeyCodes[kKeyB], 0});
    // Enable bits are packed six to a byte, so slot s is bit s % 6 of byte s / 6.
    m.enableBits[keySlot(kKeyB) / 6] &= static_cast<std::uint8_t>(~(1u << (keySlot(kKeyB) % 6)));
    setEntry(kKeyC, {0x04, 1, 0x0A, 0});
    emulator.setMemory(m);

    struct Case {
        std::uint8_t code;
        bool reported;
    };
    for (const auto& c : {Case{0x41, true}, Case{recordKeyCodes[kKeyB], false} /* disabled */,
                          Case{recordKeyCodes[kKeyC], false} /* macro */, Case{0x20, false} /* own usage */,
                          Case{0xE7, false} /* no such key */}) {
        EXPECT_EQ(emulator.pressKey(c.code), c.reported) << int(c.code);
        // A reported press yields one event carrying the pressed code in its third byte.
        const auto expected =
            c.reported ? std::vector<EventReport>{{4, 1, c.code, 0}} : std::vector<EventReport>{};
        EXPECT_EQ(drainEvents(), expected) << int(c.code);
    }
}

TEST_F(EmulatorTest, EventsNobodyListensForAreLost) {
    // With no event handle open, the acknowledgement of this write is dropped rather than held for
    // the next opener.
    events.reset();
    set(makeCommandReport(kWriteGameMode, {{2, 1}}));
    events = openPath(KeyboardEmulator::kEventPath);
    EXPECT_TRUE(drainEvents().empty());
    // Five more acknowledgements than the queue holds; only kEventQueueLimit of them remain.
    for (std::size_t i = 0; i < KeyboardEmulator::kEventQueueLimit + 5; ++i)
        set(makeCommandReport(kWriteGameMode));
    EXPECT_EQ(drainEvents(), acks(KeyboardEmulator::kEventQueueLimit));
}

TEST_F(EmulatorTest, LogsEveryReportWithItsTimeChannelAndDirection) {
    std::vector<ReportLogEntry> observed;
    emulator.setReportObserver([&](const ReportLogEntry& entry) { observed.push_back(entry); });
    // The pacer's virtual clock stamps each entry, so the sleeps below move time by exactly 5 and
    // 20 ms.
    const auto t0 = pacer.now();
    const CommandReport read = makeCommandReport(kReadGameMode);
    set(read);
    pacer.sleep(std::chrono::milliseconds(5));
    const CommandReport reply = get();
    const CommandReport write = makeCommandReport(kWriteGameMode, {{2, 1}});
    set(write);
    pacer.sleep(std::chrono::milliseconds(20));
    drainEvents();
    const auto ms = [&](int n) { return t0 + std::chrono::milliseconds(n); };
    // The acknowledgement is logged when drained at 25 ms, not when it was queued at 5 ms, and the
    // observer sees the same entries in the same order.
    const std::vector<ReportLogEntry> expected = {
        {ms(0), ReportChannel::Command, ReportDirection::Set, bytesOf(read)},
        {ms(5), ReportChannel::Command, ReportDirection::Get, bytesOf(reply)},
        {ms(5), ReportChannel::Command, ReportDirection::Set, bytesOf(write)},
        {ms(25), ReportChannel::Event, ReportDirection::Read, {4, 4, 0, 0}},
    };
    EXPECT_EQ(emulator.log(), expected);
    EXPECT_EQ(observed, expected);
    emulator.clearLog();
    EXPECT_TRUE(emulator.log().empty());
}

}  // namespace
}  // namespace tarnholt::testing
