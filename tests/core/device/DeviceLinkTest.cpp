/*
 * Runs DeviceLink against a KeyboardEmulator through start-up and on-demand read-outs, saves that
 * send only the regions differing from the shadow image, bounded acknowledgement waits, keyboard
 * removal, the event listener and factory reset. Most tests use LinkFixture, which configures the
 * emulator's memory, opens both channels and starts the listener. Tests that need the shadow to
 * match the keyboard call readKeyboard first. Each exchange is checked as the token list from
 * commandsSent together with the pauses the pacer recorded. The virtual clock tests measure
 * bounded waits exactly without waiting in real time.
 */
#include "device/DeviceLink.h"

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <memory>

#include "device/VirtualClock.h"
#include "device/emulator/KeyboardEmulator.h"
#include "fakes/RecordingSink.h"
#include "fakes/VirtualPacer.h"
#include "keycodes/KeyLayout.h"
#include "settings/SettingDescriptors.h"

namespace tarnholt {
namespace {

using namespace std::chrono_literals;
using testing::RecordingSink;
using testing::VirtualPacer;
using Pauses = std::vector<std::chrono::milliseconds>;
using Clock = std::chrono::steady_clock;

// A configured keyboard and a host that has read it, both channels open and the listener running.
struct LinkFixture : ::testing::Test {
    // The acknowledgement bound handed to the link. The removal and dropped-acknowledgement tests
    // also use it to bound real elapsed time.
    static constexpr auto kAckBound = 150ms;

    VirtualPacer pacer;
    // The emulator paces itself on the same virtual pacer as the link, so pacer.sleeps() shows
    // every protocol pause of an exchange.
    KeyboardEmulator emulator{EmulatorOptions{.pacer = &pacer, .stateFile = {}}};
    std::unique_ptr<Settings> settings = std::make_unique<Settings>();
    RecordingSink sink;
    // The second timeout is the bound on waiting for data reports, as the virtual clock test shows
    // by naming it kDataRead.
    DeviceLink link{emulator, pacer, *settings, sink, DeviceLinkTimeouts{kAckBound, 100ms}};

    void SetUp() override {
        // Values away from the factory ones, so each read-out test can tell the keyboard's data
        // from defaults.
        KeyboardMemory memory = factoryMemory(FirmwareVersion{2, 4});
        memory.lighting = {3, 4, 20, 7, 2};
        memory.gameMode = 1;
        memory.reportRate = 2;
        memory.keyResponse = 5;
        memory.macroSlot(3)[0] = 0x42;
        emulator.setMemory(memory);
        ASSERT_TRUE(link.openCommandChannel());
        ASSERT_TRUE(link.openEventChannel());
        // The listener starts only once both channels are open, and it is the listener that takes
        // the acknowledgements a save waits for.
        ASSERT_TRUE(link.startEventListener());
    }

    void readKeyboard() {
        ASSERT_TRUE(link.readAtStartUp().ok());
        settle();
    }

    // The keyboard acknowledges writes that nobody waits for (mode one, the closing lighting
    // report); let the listener take that acknowledgement before the next exchange starts.
    void settle() {
        ASSERT_TRUE(link.acknowledgement().waitFor(1s));
        // Clearing the log and the pauses after the acknowledgement arrives means the next check
        // sees only its own exchange.
        emulator.clearLog();
        pacer.clear();
    }

    // The host's command reports as "code" or "code:param" tokens, data reports as "data".
    std::vector<std::string> commandsSent() const {
        std::vector<std::string> sent;
        for (const auto& entry : emulator.log()) {
            if (entry.channel != ReportChannel::Command) continue;
            // The longest token, two hex digits, a colon and a byte in decimal, fits in 16
            // characters with room to spare.
            char text[16];
            if (entry.direction == ReportDirection::Set) {
                const auto code = entry.bytes[1];
                // Only these two codes print a parameter: lighting takes it from byte 2 and a
                // macro slot write from byte 3, which gives tokens such as "08:1" and "11:7".
                const bool param = code == command::kWriteLighting || code == command::kWriteMacroSlot;
                std::snprintf(text, sizeof text, param ? "%02X:%d" : "%02X", code,
                              code == command::kWriteLighting ? entry.bytes[2] : entry.bytes[3]);
                sent.emplace_back(text);
            } else if (entry.direction == ReportDirection::Write) {
                // Data reports the host writes become "data", and reports the keyboard sends back
                // are dropped.
                sent.emplace_back("data");
            }
        }
        return sent;
    }
};

// Removing every "data" token lets save sequences compare only their command reports.
std::vector<std::string> withoutData(std::vector<std::string> sent) {
    std::erase(sent, "data");
    return sent;
}

TEST_F(LinkFixture, StartUpReadOutFillsAndCommitsTheImage) {
    settings->image.bytes[0] = 0x5A;  // a reserved byte from the state file stays
    ASSERT_TRUE(link.startReadAllThread());
    // A second start on the same link is refused.
    EXPECT_FALSE(link.startReadAllThread());  // once per link
    ASSERT_TRUE(sink.waitFor(1));
    link.waitForReadAllThread();
    EXPECT_TRUE(link.startUpReadStatus().ok());
    ASSERT_EQ(sink.messages().size(), 1u);
    EXPECT_EQ(sink.messages()[0].id, WM_SETTINGS_LOADED);

    const auto& image = settings->image;
    EXPECT_EQ(image.lightEffect(), 3);
    // Speed travels as 10 - speed, so the keyboard's 4 reads back as 6.
    EXPECT_EQ(image.lightSpeed(), 6);
    EXPECT_EQ(image.lightBrightness(), 20);
    EXPECT_EQ(image.lightAux(), 7);
    EXPECT_EQ(image.lightDirection(), 2);
    EXPECT_EQ(image.gameMode(), 1);
    EXPECT_EQ(image.reportRate(), 2);
    EXPECT_EQ(image.keyResponse(), 5);
    EXPECT_EQ(image.macroSlot(3)[0], 0x42);
    EXPECT_EQ(image.keyEnableBits()[20], 0xFF);
    EXPECT_EQ(image.bytes[0], 0x5A);
    // The emulator was set up as firmware 2.4, which reads back as version {2, 4, 0, 0}.
    EXPECT_EQ(settings->deviceVersion, (DeviceVersion{2, 4, 0, 0}));
    EXPECT_TRUE(settings->deviceVersionRead);
    // The start-up read-out commits, so afterwards the shadow equals the image.
    EXPECT_EQ(settings->shadowImage, image);

    // Mode one comes first, then the other regions, then one read per macro slot.
    auto expected = std::vector<std::string>{"09", "80", "88", "89", "81", "84", "8D", "8E"};
    expected.insert(expected.end(), 32, "91");
    EXPECT_EQ(commandsSent(), expected);
    Pauses pauses = {20ms, 10ms, 10ms, 10ms, 5ms, 10ms, 10ms, 10ms, 10ms};
    pauses.insert(pauses.end(), 32, 0ms);  // a yield after each macro slot
    EXPECT_EQ(pacer.sleeps(), pauses);
}

TEST_F(LinkFixture, ReadAllSettingsReplacesTheDeviceRegionsWithoutCommit) {
    settings->image.gameMode() = 0;
    ASSERT_TRUE(link.readAllSettings().ok());
    EXPECT_EQ(settings->image.gameMode(), 1);
    EXPECT_EQ(settings->shadowImage.gameMode(), 0);
    // Unlike the start-up read-out, this sequence has no "80" and one fewer pause.
    auto expected = std::vector<std::string>{"09", "88", "89", "81", "84", "8D", "8E"};
    expected.insert(expected.end(), 32, "91");
    EXPECT_EQ(commandsSent(), expected);
    EXPECT_EQ(pacer.sleeps(), (Pauses{20ms, 10ms, 10ms, 5ms, 10ms, 10ms, 10ms, 10ms}));
}

TEST_F(LinkFixture, ReadOutThatLosesTheKeyboardLeavesTheImage) {
    const SettingsImage before = settings->image;
    // With data reports withheld, the read-out fails before anything reaches the image.
    emulator.withholdDataReports(2);
    EXPECT_FALSE(link.readAtStartUp().ok());
    EXPECT_EQ(settings->image, before);
    EXPECT_FALSE(settings->deviceRegionsRead());
}

TEST_F(LinkFixture, SaveSendsOnlyTheChangedRegionsInOrder) {
    struct Case {
        const char* name;
        std::function<void(SettingsImage&)> change;
        std::vector<std::string> sent;
        Pauses pauses;
    };
    // A full save opens with "08:1" and closes with "08:2", with every region and all 32 slots in
    // between.
    std::vector<std::string> everything = {"08:1", "09", "01", "04", "0D", "0E"};
    // The key table's 50ms and 60ms, and the 1ms, 0ms, 0ms of each macro slot, are the same pauses
    // the bulk transfer tests expect.
    Pauses everythingPauses = {10ms, 10ms, 20ms, 10ms, 10ms, 50ms, 60ms, 10ms};
    for (int slot = 0; slot < 32; ++slot) {
        everything.push_back("11:" + std::to_string(slot));
        everythingPauses.insert(everythingPauses.end(), {1ms, 0ms, 0ms});
    }
    everything.push_back("08:2");
    everythingPauses.push_back(10ms);
    const Case cases[] = {
        {"nothing", [](SettingsImage&) {}, {}, {}},
        {"brightness",
         [](SettingsImage& i) { i.lightBrightness() = 45; },
         {"08:1", "08:2"},
         {10ms, 10ms, 10ms}},
        {"win lock",
         [](SettingsImage& i) { i.winLock() = 1; },
         {"08:1", "0E", "08:2"},
         {10ms, 10ms, 10ms, 10ms}},
        {"slot 31",
         [](SettingsImage& i) { i.macroSlot(31)[5] = 9; },
         {"08:1", "11:31", "08:2"},
         {10ms, 10ms, 1ms, 0ms, 0ms, 10ms}},
        {"report rate and key response",
         [](SettingsImage& i) { i.reportRate() = 0, i.keyResponse() = 9; },
         {"08:1", "01", "04", "08:2"},
         {10ms, 10ms, 10ms, 10ms, 10ms}},
        {"everything",
         [](SettingsImage& i) {
             i.lightEffect() = 6;
             i.gameMode() = 0;
             i.reportRate() = 1;
             i.keyResponse() = 10;
             i.keyEntry(17)[2] = 0x04;
             // Toggling makes win lock differ whatever value it had.
             i.winLock() = i.winLock() == 1 ? 0 : 1;
             for (std::size_t s = 0; s < 32; ++s)
                 i.macroSlot(s)[100] = static_cast<std::uint8_t>(s + 1);
         },
         everything, everythingPauses},
    };
    // The cases run in order against one link, so each one starts from the state the previous save
    // committed.
    readKeyboard();
    for (const auto& c : cases) {
        c.change(settings->image);
        const SettingsImage shadowBefore = settings->shadowImage;
        const auto result = link.syncToDevice();
        EXPECT_TRUE(result.ok()) << c.name << ": " << result.error;
        EXPECT_EQ(withoutData(commandsSent()), c.sent) << c.name;
        EXPECT_EQ(pacer.sleeps(), c.pauses) << c.name;
        EXPECT_TRUE(result.unconfirmed.empty()) << c.name;
        // A case that sends nothing must report NothingChanged and leave the shadow alone. Any
        // other case must commit the image to the shadow.
        if (c.sent.empty()) {
            EXPECT_EQ(result.outcome, SyncResult::Outcome::NothingChanged) << c.name;
            EXPECT_EQ(settings->shadowImage, shadowBefore) << c.name;
        } else {
            EXPECT_EQ(result.outcome, SyncResult::Outcome::Written) << c.name;
            EXPECT_EQ(settings->shadowImage, settings->image) << c.name;
        }
        // The keyboard now holds the image, and a second save right after sends nothing.
        const auto memory = emulator.memory();
        EXPECT_EQ(memory.lighting[2], settings->image.lightBrightness()) << c.name;
        EXPECT_EQ(memory.reportRate, settings->image.reportRate()) << c.name;
        EXPECT_TRUE(std::ranges::equal(memory.macroSlots, settings->image.macroSlots())) << c.name;
        EXPECT_TRUE(std::ranges::equal(memory.enableBits, settings->image.keyEnableBits())) << c.name;
        // Only a save that sent reports leaves a closing acknowledgement behind to take before the
        // next exchange.
        if (!c.sent.empty()) settle();
        EXPECT_EQ(link.syncToDevice().outcome, SyncResult::Outcome::NothingChanged) << c.name;
        EXPECT_TRUE(emulator.log().empty()) << c.name;
    }
}

// Every read-out starts with "mode one" (0x09 with 1), the same bytes as game mode on: a saved
// game mode off must still be what the next read-out finds.
TEST_F(LinkFixture, SavedGameModeOffSurvivesTheNextReadOut) {
    readKeyboard();
    settings->image.gameMode() = 0;
    ASSERT_EQ(link.syncToDevice().outcome, SyncResult::Outcome::Written);
    // The mode one report that opens every read-out must not overwrite the saved game mode off,
    // either in the image or in the keyboard.
    ASSERT_TRUE(link.readAllSettings().ok());
    EXPECT_EQ(settings->image.gameMode(), 0);
    ASSERT_TRUE(link.readAtStartUp().ok());
    EXPECT_EQ(settings->image.gameMode(), 0);
    EXPECT_EQ(emulator.memory().gameMode, 0);
}

TEST_F(LinkFixture, UnacknowledgedSaveStopsWithoutCommitAndIsSentAgain) {
    readKeyboard();
    settings->image.reportRate() = 0;
    settings->image.macroSlot(7)[0] = 1;
    settings->image.lightBrightness() = 11;
    const SettingsImage shadow = settings->shadowImage;
    // With every acknowledgement dropped, the save has to end in less than three bounds even
    // though three regions are pending.
    emulator.dropAcks();
    const auto started = Clock::now();
    const auto result = link.syncToDevice();
    EXPECT_LT(Clock::now() - started, 3 * kAckBound);
    EXPECT_EQ(result.outcome, SyncResult::Outcome::Stopped);
    EXPECT_TRUE(result.confirmed.empty());
    // The unconfirmed regions are listed in send order, with lighting last because it rides in the
    // closing report.
    EXPECT_EQ(result.unconfirmed, (std::vector<std::string>{"report rate", "macro slot 7", "lighting"}));
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(settings->shadowImage, shadow);
    // The closing report still went out: the keyboard left its write state and lit up again.
    EXPECT_EQ(withoutData(commandsSent()), (std::vector<std::string>{"08:1", "08:2"}));
    EXPECT_FALSE(emulator.inWriteSession());

    emulator.clearFaults();
    emulator.clearLog();
    // The shadow was never committed, so the same three regions count as changed and go out again.
    const auto again = link.syncToDevice();
    EXPECT_EQ(again.outcome, SyncResult::Outcome::Written);
    EXPECT_EQ(again.confirmed, (std::vector<std::string>{"report rate", "macro slot 7", "lighting"}));
    EXPECT_EQ(withoutData(commandsSent()), (std::vector<std::string>{"08:1", "01", "11:7", "08:2"}));
}

TEST_F(LinkFixture, KeyboardRemovedDuringSaveEndsItWithinTheBound) {
    readKeyboard();
    for (std::size_t s = 0; s < 32; ++s)
        settings->image.macroSlot(s)[1] = 0x77;
    // Acknowledgements arrive 40ms late, so 60ms in, the save on the other thread is partway
    // through its 32 slots when the keyboard is removed.
    emulator.delayAcks(40ms);
    auto save = std::async(std::launch::async, [&] { return link.syncToDevice(); });
    std::this_thread::sleep_for(60ms);
    const auto removed = Clock::now();
    emulator.remove();
    ASSERT_EQ(save.wait_for(2 * kAckBound), std::future_status::ready);
    // The save must end within the acknowledgement bound plus 50ms of the removal.
    EXPECT_LT(Clock::now() - removed, kAckBound + 50ms);
    const auto result = save.get();
    EXPECT_EQ(result.outcome, SyncResult::Outcome::Stopped);
    EXPECT_FALSE(result.unconfirmed.empty());
    // A save that stopped commits nothing.
    EXPECT_NE(settings->shadowImage, settings->image);
}

TEST_F(LinkFixture, KeyEventDuringSaveIsDeliveredAndNothingBlocks) {
    KeyboardMemory memory = emulator.memory();
    const std::size_t f1 = 1;  // key 1, code 0x70, becomes a host-action key
    // This rewrites bytes 0 and 2 of key 1's four-byte entry, which turns it into a host-action
    // key before the read-out.
    memory.keyTable[4 * keySlot(f1) + 0] = 0x0A;
    memory.keyTable[4 * keySlot(f1) + 2] = recordKeyCodes[f1];
    emulator.setMemory(memory);
    readKeyboard();
    settings->image.lightBrightness() = 1;
    settings->image.gameMode() = 0;
    emulator.delayAcks(50ms);
    auto save = std::async(std::launch::async, [&] { return link.syncToDevice(); });
    std::this_thread::sleep_for(20ms);  // the save waits for its first acknowledgement
    // The key press arrives while the save is blocked waiting for an acknowledgement, so the
    // listener has to deliver it without either side waiting on the other.
    ASSERT_TRUE(emulator.pressKey(0x70));
    ASSERT_EQ(save.wait_for(2s), std::future_status::ready);
    EXPECT_EQ(save.get().outcome, SyncResult::Outcome::Written);
    ASSERT_TRUE(sink.waitFor(1));
    const auto messages = sink.messages();
    ASSERT_EQ(messages.size(), 1u);  // acknowledgements never become messages
    EXPECT_EQ(messages[0].id, WM_DEVICE_EVENT);
    // The key code reaches the sink in wParam, and lParam stays 0.
    EXPECT_EQ(messages[0].wParam, 0x70u);
    EXPECT_EQ(messages[0].lParam, 0);
}

TEST_F(LinkFixture, ListenerStopsWithinItsSlice) {
    std::this_thread::sleep_for(20ms);  // the listener is inside a read that nothing will answer
    const auto started = Clock::now();
    // Stopping may wait for the listener's current read to run out, but for no longer than one
    // read slice plus 100ms.
    link.stopEventListener();
    EXPECT_FALSE(link.eventListenerRunning());
    EXPECT_LT(Clock::now() - started, kEventReadSlice + 100ms);
    EXPECT_TRUE(link.startEventListener());  // and starts again
    // Closing shuts both channels, so any later read-out fails.
    link.close();
    EXPECT_FALSE(link.commandChannelOpen());
    EXPECT_FALSE(link.eventChannelOpen());
    EXPECT_FALSE(link.readAllSettings().ok());
}

TEST_F(LinkFixture, OnlyTheKeyboardLeavingClosesTheLink) {
    readKeyboard();
    emulator.setOtherDevicePresent(false);  // a mouse or a memory stick pulled out
    // Another device leaving must not close the link, and saves keep working afterwards.
    EXPECT_FALSE(link.closeIfRemoved());
    EXPECT_TRUE(link.commandChannelOpen());
    EXPECT_TRUE(link.eventListenerRunning());
    settings->image.lightBrightness() = 9;
    EXPECT_EQ(link.syncToDevice().outcome, SyncResult::Outcome::Written);
    EXPECT_EQ(emulator.memory().lighting[2], 9);

    emulator.remove();
    // Only the keyboard's own removal closes both channels and stops the listener.
    EXPECT_TRUE(link.closeIfRemoved());
    EXPECT_FALSE(link.commandChannelOpen());
    EXPECT_FALSE(link.eventChannelOpen());
    EXPECT_FALSE(link.eventListenerRunning());
}

// A keyboard whose event collection uses another report id: its acknowledgements still count.
TEST(LinkReportId, TheEventReportIdComesFromTheInterface) {
    // Acknowledgements come over the event channel with the interface's report id, so a save must
    // still be confirmed for ids 4 and 9.
    for (const std::uint8_t id : {std::uint8_t{4}, std::uint8_t{9}}) {
        VirtualPacer pacer;
        KeyboardEmulator emulator{EmulatorOptions{.pacer = &pacer, .stateFile = {}, .eventReportId = id}};
        auto settings = std::make_unique<Settings>();
        RecordingSink sink;
        DeviceLink link{emulator, pacer, *settings, sink, DeviceLinkTimeouts{150ms, 100ms}};
        ASSERT_TRUE(link.openCommandChannel());
        ASSERT_TRUE(link.openEventChannel());
        ASSERT_TRUE(link.startEventListener());
        ASSERT_TRUE(link.readAtStartUp().ok());
        settings->image.reportRate() = 1;
        const auto result = link.syncToDevice();
        EXPECT_EQ(result.outcome, SyncResult::Outcome::Written) << int(id) << ": " << result.error;
        EXPECT_EQ(emulator.memory().reportRate, 1) << int(id);
    }
}

TEST_F(LinkFixture, ChannelsNeedTheirOwnInterface) {
    link.close();
    emulator.remove();
    // With the keyboard removed, neither channel can open.
    EXPECT_FALSE(link.openCommandChannel());
    EXPECT_FALSE(link.openEventChannel());
    emulator.reinsert();
    EXPECT_TRUE(link.openCommandChannel());
    // devicePath reports the interface of the channel opened most recently.
    EXPECT_EQ(link.devicePath(), KeyboardEmulator::kCommandPath);
    EXPECT_TRUE(link.openEventChannel());
    EXPECT_EQ(link.devicePath(), KeyboardEmulator::kEventPath);
}

TEST_F(LinkFixture, ReadLightingRefreshesOnlyTheLightingBytes) {
    readKeyboard();
    KeyboardMemory memory = emulator.memory();
    // Speed travels as 10 - speed, so the 9 stored here reads back as 1.
    memory.lighting = {5, 9, 40, 7, 4};  // speed travels as 10 - speed
    memory.gameMode = 0;
    emulator.setMemory(memory);
    const SettingsImage before = settings->image;
    ASSERT_TRUE(link.readLighting().ok());
    EXPECT_EQ(settings->image.lightEffect(), 5);
    EXPECT_EQ(settings->image.lightSpeed(), 1);
    EXPECT_EQ(settings->image.lightBrightness(), 40);
    EXPECT_EQ(settings->image.lightDirection(), 4);
    SettingsImage rest = settings->image;
    // Copying the old lighting bytes back must reproduce the old image exactly, which shows the
    // game mode change in the keyboard was not read.
    std::ranges::copy(before.lighting(), rest.lighting().begin());
    EXPECT_EQ(rest, before);  // game mode and everything else untouched
    emulator.remove();
    EXPECT_FALSE(link.readLighting().ok());
    // A failed lighting read keeps the values the previous read brought in.
    EXPECT_EQ(settings->image.lightEffect(), 5);
}

// A factory reset that was not read back leaves the shadow describing a keyboard that no longer
// exists: the next save sends every region, so the keyboard ends up holding the image.
TEST_F(LinkFixture, AfterAResetThatWasNotReadBackASaveSendsEverything) {
    readKeyboard();
    ASSERT_TRUE(link.factoryReset().ok());
    // Withholding data reports makes the read-back after the reset fail.
    emulator.withholdDataReports(0);
    ASSERT_FALSE(link.readAllSettings().ok());
    emulator.clearFaults();
    settle();
    settings->image.lightBrightness() = 12;
    const auto result = link.syncToDevice();
    ASSERT_EQ(result.outcome, SyncResult::Outcome::Written) << result.error;
    // Every region goes out: the five regions 09, 01, 04, 0D and 0E, the 32 macro slots, and the
    // lighting in the closing report, 38 in all.
    EXPECT_EQ(result.confirmed.size(), 5u + 32u + 1u);
    const auto memory = emulator.memory();
    EXPECT_EQ(memory.reportRate, settings->image.reportRate());
    // The keyboard gets back the image's game mode and macro slot 3, not its reset values.
    EXPECT_EQ(memory.gameMode, 1);
    EXPECT_EQ(memory.macroSlot(3)[0], 0x42);
    settle();
    EXPECT_EQ(link.syncToDevice().outcome, SyncResult::Outcome::NothingChanged);  // known again
}

// The emulator's factory memory is the settings' factory values, through the keyboard's encoding.
TEST_F(LinkFixture, AfterAFactoryResetEverySettingReadsBackAtItsFactoryValue) {
    readKeyboard();
    ASSERT_TRUE(link.factoryReset().ok());
    ASSERT_TRUE(link.readAllSettings().ok());
    for (const SettingDescriptor* setting : kSettingDescriptors)
        EXPECT_EQ(setting->get(settings->image), setting->factory) << setting->name;
}

TEST_F(LinkFixture, FactoryResetThenReadBack) {
    readKeyboard();
    ASSERT_TRUE(link.factoryReset().ok());
    // The reset waits 300ms three times, with 20ms between.
    EXPECT_EQ(pacer.sleeps(), (Pauses{300ms, 20ms, 300ms, 20ms, 300ms}));
    ASSERT_TRUE(link.readAllSettings().ok());
    EXPECT_EQ(settings->image.lightBrightness(), 50);
    EXPECT_EQ(settings->image.reportRate(), 3);
    EXPECT_EQ(settings->image.macroSlot(3)[0], 0);
}

// On a virtual clock every wait of the link, the listener's included, runs on that clock: a wait
// that runs out lasts exactly its bound, and nothing waits in real time.
TEST(DeviceLinkOnAVirtualClock, WaitsLastExactlyTheirBounds) {
    constexpr auto kAck = 20s;
    constexpr auto kDataRead = 15s;
    VirtualClock clock;
    KeyboardEmulator emulator{EmulatorOptions{.pacer = &clock, .stateFile = {}}};
    auto settings = std::make_unique<Settings>();
    RecordingSink sink;
    const auto realStart = Clock::now();
    {
        DeviceLink link{emulator, clock, *settings, sink, DeviceLinkTimeouts{kAck, kDataRead}};
        ASSERT_TRUE(link.openCommandChannel() && link.openEventChannel() && link.startEventListener());
        ASSERT_TRUE(link.readAtStartUp().ok());
        // Waits beyond the protocol's own pauses.
        const auto waited = [&](auto&& step) {
            const auto start = clock.now();
            const auto slept = clock.slept();
            step();
            return clock.now() - start - (clock.slept() - slept);
        };

        emulator.withholdDataReports(3);
        // A read-out that never gets its data reports must wait exactly the data read bound.
        EXPECT_EQ(waited([&] { EXPECT_FALSE(link.readAllSettings().ok()); }), kDataRead);

        emulator.clearFaults();
        // Toggling between 1 and 2 makes the report rate change whatever its value was.
        settings->image.reportRate() = settings->image.reportRate() == 1 ? 2 : 1;
        settings->image.keyResponse() = 7;
        emulator.dropAcks(1, 2);  // the opening report's and the report rate's go out
        SyncResult result;
        // The key response's acknowledgement never comes, so the save waits exactly one
        // acknowledgement bound and then stops.
        EXPECT_EQ(waited([&] { result = link.syncToDevice(); }), kAck);
        EXPECT_EQ(result.confirmed, (std::vector<std::string>{"report rate"}));
        EXPECT_EQ(result.unconfirmed, (std::vector<std::string>{"key response"}));

        // The acknowledgement that did not come may still: the next save gives it its bound.
        emulator.clearFaults();
        EXPECT_EQ(waited([&] { EXPECT_EQ(link.syncToDevice().outcome, SyncResult::Outcome::Written); }), kAck);
        EXPECT_EQ(emulator.memory().keyResponse, 7);
        // Closing waits for the listener's current read to end, which takes at most one read
        // slice.
        EXPECT_LE(waited([&] { link.close(); }), kEventReadSlice);  // the listener's last read ran out
        EXPECT_FALSE(link.eventListenerRunning());
    }
    // All the virtual bounds together must take less real time than one data read bound.
    EXPECT_LT(Clock::now() - realStart, kDataRead);
}

// Acknowledgements carry nothing that tells them apart: the one a save's closing report still
// owes must not be taken for the next save's opening report.
TEST(DeviceLinkOnAVirtualClock, AnAcknowledgementStillOwedIsNotTakenForTheNextWrite) {
    VirtualClock clock;
    KeyboardEmulator emulator{EmulatorOptions{.pacer = &clock, .stateFile = {}}};
    auto settings = std::make_unique<Settings>();
    RecordingSink sink;
    DeviceLink link{emulator, clock, *settings, sink, DeviceLinkTimeouts{1s, 1s}};
    ASSERT_TRUE(link.openCommandChannel() && link.openEventChannel() && link.startEventListener());
    ASSERT_TRUE(link.readAtStartUp().ok());

    // A 250ms delay stays inside the 1s bound, so this save succeeds, but its closing
    // acknowledgement can still be on its way when the save returns.
    emulator.delayAcks(250ms);  // a slow keyboard, within the bound
    settings->image.gameMode() = settings->image.gameMode() == 0 ? 1 : 0;
    ASSERT_EQ(link.syncToDevice().outcome, SyncResult::Outcome::Written);
    emulator.clearFaults();  // the closing report's acknowledgement is still on its way
    emulator.dropAcks(1);    // and the next opening report's never comes
    settings->image.reportRate() = settings->image.reportRate() == 1 ? 2 : 1;
    const auto result = link.syncToDevice();
    // The save has to stop on the missing opening acknowledgement, not take the late closing one
    // in its place.
    EXPECT_EQ(result.outcome, SyncResult::Outcome::Stopped);
    EXPECT_EQ(result.unconfirmed, (std::vector<std::string>{"report rate"}));
    link.close();
}

}  // namespace
}  // namespace tarnholt
