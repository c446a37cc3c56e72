/*
 * Tests MacroManager's recording path. Key transitions reach onKeyTransition, delays come from a
 * fake performance counter, and both are written into the current macro's device and display
 * streams and its event lines. The tests cover delay encoding and clamping, dropped auto-repeat,
 * paired hook install and removal, and a 190-byte limit that never leaves a key down. They also
 * cover insert mode, which records one stroke before or after a selected line, and prompts, which
 * stop all key capture before they show. Recording must be started with toggleRecording on an
 * opened library before any key is stored.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MacroTestSupport.h"

namespace tarnholt {
namespace {

using namespace testing;
using Bytes = std::vector<std::uint8_t>;

// Copies the first n bytes, so a test compares only the written head of a fixed-size stream.
Bytes prefix(const MacroStream& stream, std::size_t n) {
    return Bytes(stream.begin(), stream.begin() + n);
}

struct RecordingRig : ManagerRig {
    // By default the library holds one empty macro "m" as the recording target; an empty list
    // leaves no target.
    explicit RecordingRig(std::vector<NamedMacro> macros = {{"m"}}) { manager.open(*libraryOf(macros)); }
};

TEST(MacroRecording, RecordsKeyTransitionsWithAndWithoutDelays) {
    struct Step {
        std::uint64_t afterMicros;
        std::uint8_t code;
        bool release;
    };
    // afterMicros is the time since the previous step, advanced on the fake counter just before
    // the transition.
    const std::vector<Step> steps = {
        {0, A, false},           // first event: always 1 ms, no delay line
        {50'000, A, true},       // 50 ms
        {300'000, B, false},     // 300 ms: four-byte form
        {120'000'000, B, true},  // two minutes: clamped to 60000
        {400, C, false},         // within one millisecond: 0 ms
        {126'999, C, true},      // 126 ms: still in the head
    };
    struct Case {
        bool recordDelays;
        Bytes device;
        Bytes display;
        Lines lines;
    };
    // Traced with delays: A up after 50 ms has head 0xB2, which is 0x80 for a release plus 50. At
    // 300 ms the head is 0x7F, followed by 0x01 0x2C, which is 300 big-endian. Two minutes clamps
    // to 60000, written as 0xEA 0x60. Without delays every head is 0x01 or 0x81, meaning 1 ms.
    // Device bytes 0x04 to 0x06 stand for A to C, while display keeps the test's key codes.
    const Case cases[] = {
        {false,
         {0x01, 0x04, 0x81, 0x04, 0x01, 0x05, 0x81, 0x05, 0x01, 0x06, 0x81, 0x06, 0x00},
         {0x01, A, 0x81, A, 0x01, B, 0x81, B, 0x01, C, 0x81, C, 0x00},
         {"A  dn", "A  up", "B  dn", "B  up", "C  dn", "C  up"}},
        {true,
         {0x01, 0x04, 0xB2, 0x04, 0x7F, 0x05, 0x01, 0x2C, 0xFF, 0x05, 0xEA, 0x60, 0x00, 0x06, 0xFE, 0x06,
          0x00},
         {0x01, A, 0xB2, A, 0x7F, B, 0x01, 0x2C, 0xFF, B, 0xEA, 0x60, 0x00, C, 0xFE, C, 0x00},
         {"A  dn", "50 ms", "A  up", "300 ms", "B  dn", "60000 ms", "B  up", "0 ms", "C  dn", "126 ms",
          "C  up"}},
    };
    for (const auto& c : cases) {
        RecordingRig rig;
        if (c.recordDelays) rig.manager.toggleRecordDelays();
        // Delays must be toggled before recording starts, since the flags checked below follow
        // that setting.
        rig.manager.toggleRecording();
        ASSERT_TRUE(rig.manager.hookActive());
        for (const Step& s : steps) {
            rig.counter.advanceMicroseconds(s.afterMicros);
            rig.manager.onKeyTransition(s.code, s.release);
        }
        const MacroStreams& current = rig.manager.currentMacro();
        EXPECT_EQ(prefix(current.device, c.device.size()), c.device) << c.recordDelays;
        EXPECT_EQ(prefix(current.display, c.display.size()), c.display) << c.recordDelays;
        EXPECT_EQ(rig.manager.eventLines(), c.lines) << c.recordDelays;
        // The selection follows the newest line.
        EXPECT_EQ(rig.manager.selectedLine(), c.lines.size() - 1);
        EXPECT_TRUE(rig.inStep());
        // The macro's flags become 1 when delays were recorded, and 0 otherwise.
        EXPECT_EQ(rig.manager.workingLibrary()[0].flags(), c.recordDelays ? 1 : 0);
    }
}

TEST(MacroRecording, AutoRepeatedPressesAreDroppedWithoutReadingTheCounter) {
    RecordingRig rig;
    rig.manager.toggleRecordDelays();
    rig.manager.toggleRecording();
    rig.press(A);
    rig.counter.advanceMicroseconds(200'000);
    rig.press(B);
    // Counter reads taken so far; the repeats below must add none.
    const int reads = rig.counter.reads;
    for (int i = 0; i < 5; ++i) {
        rig.counter.advanceMicroseconds(30'000);
        rig.press(B);
    }
    EXPECT_EQ(rig.counter.reads, reads);
    rig.counter.advanceMicroseconds(10'000);
    // The release delay is 5 × 30 + 10 = 160 ms, because dropped repeats never reset the previous
    // timestamp.
    rig.release(B);
    // The release's delay runs from the first press of B.
    EXPECT_EQ(rig.manager.eventLines(), (Lines{"A  dn", "200 ms", "B  dn", "160 ms", "B  up"}));
}

TEST(MacroRecording, StartingDeletesTheOldEventsAtOnce) {
    // Loop count 4, and the trailing true shows up below as flags 1.
    RecordingRig rig({{"m", 4, streamsOf({{A, false}, {A, true}}), true}});
    ASSERT_EQ(rig.manager.eventLines().size(), 2u);
    // Starting clears the events at once but keeps the name, loop count and flags.
    rig.manager.toggleRecording();
    EXPECT_TRUE(rig.manager.eventLines().empty());
    const MacroRecord& record = rig.manager.workingLibrary()[0];
    EXPECT_EQ(MacroStreams::of(record), MacroStreams{});
    EXPECT_EQ(record.name(), "m");
    EXPECT_EQ(record.loopCount(), 4);
    EXPECT_EQ(record.flags(), 1);
}

TEST(MacroRecording, StartStopAndHookPairing) {
    {
        RecordingRig rig;
        rig.manager.toggleRecording();
        rig.manager.toggleRecording();
        EXPECT_FALSE(rig.manager.recording());
        // A start and stop pair installs the hook once in MacroManager mode and removes it once.
        EXPECT_EQ(rig.hook.installs, std::vector<HookMode>{HookMode::MacroManager});
        EXPECT_EQ(rig.hook.removes, 1);
        rig.press(A);  // no longer recording
        EXPECT_TRUE(rig.manager.eventLines().empty());
    }
    {
        // With no macro to record into, recording is refused with a message and the hook is never
        // installed.
        RecordingRig rig(std::vector<NamedMacro>{});
        rig.manager.toggleRecording();
        EXPECT_FALSE(rig.manager.recording());
        EXPECT_TRUE(rig.hook.installs.empty());
        ASSERT_EQ(rig.prompter.messages.size(), 1u);
        EXPECT_EQ(rig.prompter.messages[0].text, "请选择一个宏指令文件录制\n");
        EXPECT_EQ(rig.prompter.messages[0].caption, "宏管理");
    }
    {
        RecordingRig rig;
        // When the install fails, the manager still reports recording but no hook is active and
        // keys are ignored. Stopping then removes nothing.
        rig.hook.installResult = false;
        rig.manager.toggleRecording();
        EXPECT_TRUE(rig.manager.recording());
        EXPECT_FALSE(rig.manager.hookActive());
        rig.press(A);
        EXPECT_TRUE(rig.manager.eventLines().empty());
        rig.manager.toggleRecording();
        EXPECT_FALSE(rig.manager.recording());
        EXPECT_EQ(rig.hook.removes, 0);
    }
    {
        RecordingRig rig;  // an in-place edit begins
        rig.manager.toggleRecording();
        // Beginning an in-place edit stops recording and removes the hook.
        rig.manager.onEditBegun();
        EXPECT_FALSE(rig.manager.recording());
        EXPECT_FALSE(rig.hook.installed);
    }
}

TEST(MacroRecording, KeysWithoutAHidUsageAreNotRecorded) {
    RecordingRig rig;
    rig.manager.toggleRecording();
    rig.press(A);
    rig.press(0x10);  // side-neutral Shift: no usage
    rig.press(B);
    EXPECT_EQ(rig.manager.eventLines(), (Lines{"A  dn", "B  dn"}));
    // Device byte 3 holds B's usage, so B directly follows A with nothing left between them.
    EXPECT_EQ(rig.manager.currentMacro().device[3], 0x05);
}

// A press is stored only with room for its release: a macro never leaves a key down. Recording
// that runs out of room stores the releases of the keys still held and stops, with a hint.
TEST(MacroRecording, AFullStreamNeverKeepsAPressWithoutItsRelease) {
    struct Case {
        bool recordDelays;
        bool holdShift;  // Shift is held when the stream fills
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(std::to_string(c.recordDelays) + "/" + std::to_string(c.holdShift));
        RecordingRig rig;
        if (c.recordDelays) rig.manager.toggleRecordDelays();
        rig.manager.toggleRecording();
        // Each press and release pair is two 2-byte events, because no time passes and 0 ms fits
        // in the head. So 47 pairs give 188 bytes, or 46 pairs plus Shift give 186.
        for (int i = 0; i < 47 - (c.holdShift ? 1 : 0); ++i) {
            rig.press(i % 2 ? B : A);
            rig.release(i % 2 ? B : A);
        }
        if (c.holdShift) rig.press(LShift);
        const std::size_t end = streamEnd(rig.manager.currentMacro());
        ASSERT_EQ(end, c.holdShift ? 186u : 188u);
        rig.counter.advanceMicroseconds(500'000);
        // After 500 ms with delays, C's press needs four bytes. Without delays it fits, but its
        // release would not, so in every case the press is refused.
        rig.press(C);  // two bytes free at most: no room for the release
        rig.release(C);
        // Running out of room stops recording, removes the hook and shows a single hint.
        EXPECT_FALSE(rig.manager.recording());
        EXPECT_FALSE(rig.hook.installed);
        ASSERT_EQ(rig.prompter.messages.size(), 1u);
        EXPECT_EQ(rig.prompter.messages[0].caption, "宏管理");
        const auto events = macroEvents(rig.manager.currentMacro());
        int down = 0;
        for (const auto& event : events)
            down += event.release ? -1 : 1;
        EXPECT_EQ(down, 0) << "every press has its release";
        EXPECT_NE(events.back().displayKey, C);
        if (c.holdShift) {
            // A key still held when recording stopped gets its release appended as the last event.
            EXPECT_EQ(events.back().displayKey, LShift);
            EXPECT_TRUE(events.back().release);
        }
        EXPECT_TRUE(rig.inStep());
    }
}

TEST(MacroRecording, InsertModeInsertsOneKeyStrokeAndEnds) {
    // The third field gives B's release a 300 ms delay, so it takes the four-byte form.
    RecordingRig rig({{"m", 1, streamsOf({{A, false}, {B, true, 300}})}});
    // Lines: 0 "A  dn", 1 "300 ms", 2 "B  up"; insert before the event that owns line 2.
    rig.manager.selectLine(2);
    rig.manager.runMenuCommand(MacroMenuCommand::RecordBefore);
    EXPECT_TRUE(rig.manager.insertMode());
    EXPECT_EQ(rig.manager.insertLine(), 1u);
    EXPECT_EQ(rig.hook.installs, std::vector<HookMode>{HookMode::MacroManager});

    rig.release(A);  // held before insert mode began (the Enter that chose the command): ignored
    EXPECT_TRUE(rig.manager.insertMode());
    rig.press(LShift);
    rig.press(C);
    rig.press(C);  // auto-repeat: the key is still the one stroke
    rig.release(C);
    // Insert mode ends with the release of the last key of the stroke, and the hook comes off with
    // it.
    rig.release(LShift);  // insert mode has ended
    EXPECT_FALSE(rig.manager.insertMode());
    EXPECT_FALSE(rig.hook.installed);
    EXPECT_EQ(rig.manager.eventLines(),
              (Lines{"A  dn", "LShift  dn", "C  dn", "C  up", "300 ms", "B  up"}));
    EXPECT_EQ(prefix(rig.manager.currentMacro().device, 12),
              (Bytes{0x01, 0x04, 0x01, 0xE1, 0x01, 0x06, 0x81, 0x06, 0xFF, 0x05, 0x01, 0x2C}));
    EXPECT_TRUE(rig.inStep());
}

TEST(MacroRecording, InsertModeDuringRecordingKeepsTheHookForRecording) {
    RecordingRig rig;
    rig.manager.toggleRecording();
    rig.press(A);
    rig.release(A);
    rig.manager.selectLine(0);
    // Insert mode during recording: after the inserted stroke, recording resumes with the hook
    // still installed.
    rig.manager.runMenuCommand(MacroMenuCommand::RecordBefore);
    rig.press(B);
    rig.release(B);
    EXPECT_TRUE(rig.manager.recording());
    EXPECT_TRUE(rig.hook.installed);
    rig.press(C);  // appended by normal recording again
    EXPECT_EQ(rig.manager.eventLines(), (Lines{"B  dn", "B  up", "A  dn", "A  up", "C  dn"}));
    EXPECT_TRUE(rig.inStep());
}

TEST(MacroRecording, DelayMeasurementTruncatesAndClamps) {
    struct Case {
        std::uint64_t previous, current, frequency;
        std::uint16_t ms;
    };
    // Delay is the tick difference × 1000 / frequency, truncated and clamped at 60000. 3579 ticks
    // at 3579545 Hz is under 1 ms, so 0. A current below the previous gives 0. 59999999 µs
    // truncates to 59999, and the largest count still clamps to 60000.
    const Case cases[] = {
        {0, 3'579'545, 3'579'545, 1000}, {0, 3'579, 3'579'545, 0},         {100, 50, 1000, 0},
        {0, 61'000, 1000, 60000},        {0, ~0ull, 1'000'000'000, 60000}, {0, 59'999'999, 1'000'000, 59999},
    };
    for (const auto& c : cases)
        EXPECT_EQ(measureDelay(c.previous, c.current, c.frequency), c.ms) << c.current;
}

}  // namespace
}  // namespace tarnholt

namespace tarnholt {
namespace {

using namespace testing;

// Remembers, at each prompt, whether the manager still captured keys.
class WatchingPrompter : public FakePrompter {
  public:
    // Set after construction, because the manager takes the prompter in its own constructor.
    const MacroManager* manager = nullptr;
    const FakeKeyboardHook* hook = nullptr;
    std::vector<bool> capturing;
    PromptAnswer showMessage(std::string_view text, std::string_view caption, PromptButtons buttons,
                             PromptIcon icon) override {
        // True if any form of key capture is still live when the prompt appears.
        capturing.push_back(manager->recording() || manager->insertMode() || hook->installed);
        return FakePrompter::showMessage(text, caption, buttons, icon);
    }
};

// A question is answered from the keyboard like any window's: recording and insert mode stop
// before it shows, and a key held while it stops keeps its release.
TEST(MacroRecording, EveryPromptStopsRecordingAndInsertModeFirst) {
    struct Case {
        const char* what;
        std::function<void(MacroManager&)> start;
        std::function<void(MacroManager&)> prompt;
    };
    const std::vector<Case> cases = {
        {"删除 while recording", [](MacroManager& m) { m.toggleRecording(); },
         [](MacroManager& m) { m.deleteMacro(); }},
        {"删除 in insert mode",
         [](MacroManager& m) {
             m.selectLine(0);
             m.runMenuCommand(MacroMenuCommand::RecordAfter);
         },
         [](MacroManager& m) { m.deleteMacro(); }},
        {"插入延迟 on a delay line in insert mode",
         [](MacroManager& m) {
             m.selectLine(0);
             m.runMenuCommand(MacroMenuCommand::RecordAfter);
         },
         [](MacroManager& m) {
             m.selectLine(1);
             m.runMenuCommand(MacroMenuCommand::InsertDelay);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeKeyboardHook hook;
        FakePerformanceCounter counter;
        WatchingPrompter prompter;
        MacroManager manager(hook, counter, prompter);
        prompter.manager = &manager;
        prompter.hook = &hook;
        // Cancel answers the question, so the delete or delay action itself does nothing.
        prompter.answers = {PromptAnswer::Cancel};
        manager.open(*libraryOf({{"m", 1, streamsOf({{A, false}, {A, true, 300}})}}));
        // Delays on, so the 200 ms hold of B below would yield a delay line.
        manager.toggleRecordDelays();
        c.start(manager);
        // Only the recording case has B down and 200 ms elapsed when the prompt comes.
        if (manager.recording()) {
            manager.onKeyTransition(B, false);
            counter.advanceMicroseconds(200'000);
        }
        c.prompt(manager);
        ASSERT_FALSE(prompter.capturing.empty());
        // The first prompt must already have seen no capture at all.
        EXPECT_FALSE(prompter.capturing[0]);
        // Keys typed into the question (Esc, Enter) reach nothing.
        for (const std::uint8_t key : {std::uint8_t{0x1B}, std::uint8_t{0x0D}}) {
            manager.onKeyTransition(key, false);
            manager.onKeyTransition(key, true);
        }
        for (const auto& event : macroEvents(manager.currentMacro()))
            EXPECT_TRUE(event.displayKey == A || event.displayKey == B) << int(event.displayKey);
        // Starting to record deleted the old A events, so only B down and the B up stored at the
        // stop remain.
        if (std::string(c.what).find("recording") != std::string::npos && manager.eventLines().size() > 0) {
            const auto events = macroEvents(manager.currentMacro());
            ASSERT_EQ(events.size(), 2u);  // B held when recording stopped: its release is stored
            EXPECT_TRUE(events[1].release);
        }
    }
}

}  // namespace
}  // namespace tarnholt

namespace tarnholt {
namespace {

using namespace testing;

// Insert mode at 188 of 190 bytes: the press would leave no room for its release, so the stroke
// is refused whole, with the hint, and the macro keeps exactly its events.
TEST(MacroRecording, InsertingAt188BytesRefusesTheStrokeWhole) {
    MacroStreams streams;
    // 94 two-byte events fill 188 bytes. p % 4 alternates 0x01 press heads and 0x81 release heads
    // of A.
    for (std::size_t p = 0; p < 188; p += 2) {
        streams.device[p] = streams.display[p] = static_cast<std::uint8_t>(p % 4 ? 0x81 : 0x01);
        streams.device[p + 1] = 0x04;
        streams.display[p + 1] = A;
    }
    RecordingRig rig({{"m", 1, streams}});
    rig.manager.selectLine(0);
    rig.manager.runMenuCommand(MacroMenuCommand::RecordAfter);
    // B's press would leave no room for its release, so the whole stroke is refused, insert mode
    // ends and the hook is removed.
    rig.press(B);
    rig.release(B);
    EXPECT_EQ(rig.manager.currentMacro(), streams);
    EXPECT_FALSE(rig.manager.insertMode());
    EXPECT_FALSE(rig.hook.installed);
    ASSERT_EQ(rig.prompter.messages.size(), 1u);
    EXPECT_EQ(rig.prompter.messages[0].caption, "宏管理");
    EXPECT_TRUE(rig.inStep());
}

}  // namespace
}  // namespace tarnholt
