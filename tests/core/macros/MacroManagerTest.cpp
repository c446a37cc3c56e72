/*
 * Drives MacroManager through editing sessions on a ManagerRig, which supplies the manager along
 * with a prompter that records messages and replays answers, a keyboard hook, a time counter,
 * press and release helpers and an inStep check. open takes a library as the working library and
 * lists its named records sorted by name, with recordOfRow mapping each row back to its record.
 * Row operations (new, delete, rename, loop count) and line operations (menu commands, delay
 * edits, recording) edit the working library, and accept hands it back with whether anything
 * changed and which records were deleted. Many tests end by asking the rig whether the event
 * lines, the streams and the selected record still agree.
 */
#include "macros/MacroManager.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "MacroTestSupport.h"
#include "macros/MacroManagerTexts.h"

namespace tarnholt {
namespace {

using namespace testing;

// Macro i gets the name "m" + i, loop count i + 1 and one key-down of key A + i, so up to ten of
// them sort in record order.
std::vector<NamedMacro> numbered(int count) {
    std::vector<NamedMacro> macros;
    for (int i = 0; i < count; ++i)
        macros.push_back({"m" + std::to_string(i), static_cast<std::uint16_t>(i + 1),
                          streamsOf({{static_cast<std::uint8_t>(A + i), false}})});
    return macros;
}

// The names of the named records, in record order (free records skipped).
std::vector<std::string> recordNames(const MacroLibrary& library) {
    std::vector<std::string> names;
    for (const MacroRecord& record : library.records)
        if (!record.isFree()) names.push_back(record.name());
    return names;
}

// The record index of each row of the macro list.
std::vector<std::size_t> rowRecords(const MacroManager& manager) {
    std::vector<std::size_t> rows;
    for (std::size_t r = 0; r < manager.macroNames().size(); ++r)
        rows.push_back(manager.recordOfRow(r));
    return rows;
}

TEST(MacroManager, OpeningSortsTheListButNeverTheRecords) {
    ManagerRig rig;
    const auto library = libraryOf({{"b", 3, streamsOf({{B, false}}), true},
                                    {"A", 1, streamsOf({{A, false}})},
                                    {"c", 0, streamsOf({{C, false}})}});
    rig.manager.open(*library);
    // Rows come out sorted while records keep their order: row 0 is "A" from record 1, row 1 is
    // "b" from record 0.
    EXPECT_EQ(rig.manager.macroNames(), (std::vector<std::string>{"A", "b", "c"}));
    EXPECT_EQ(rowRecords(rig.manager), (std::vector<std::size_t>{1, 0, 2}));
    EXPECT_EQ(rig.manager.workingLibrary(), *library);
    // The first row is selected on open and its event lines are shown.
    EXPECT_EQ(rig.manager.selectedMacro(), 0u);
    EXPECT_EQ(rig.manager.eventLines(), Lines{"A  dn"});

    rig.manager.selectMacro(1);  // "b": loop count 3, delays recorded
    EXPECT_EQ(rig.manager.eventLines(), Lines{"B  dn"});
    EXPECT_TRUE(rig.manager.loopEnabled());
    EXPECT_TRUE(rig.manager.recordDelays());
    EXPECT_EQ(rig.manager.loopCountText(), "3");

    rig.manager.selectMacro(2);  // loop count 0: option off, the box shows 1
    EXPECT_FALSE(rig.manager.loopEnabled());
    EXPECT_EQ(rig.manager.loopCountText(), "1");
    // Looking at the macros changed none of them: OK hands back the library as it was.
    MacroLibrary accepted;
    accepted = *library;
    // With nothing edited, accept reports no change and leaves the library as it was.
    EXPECT_FALSE(rig.manager.accept(accepted).changed);
    EXPECT_EQ(accepted, *library);
}

TEST(MacroManager, NewMacroTakesTheLowestFreeRecordNoKeyNames) {
    ManagerRig rig;
    // Record 1 is free (a macro deleted earlier); record 2 is free too, but a key still names it.
    auto library = libraryOf({{"宏指令_001", 2, streamsOf({{A, false}})}, {"x"}, {"y"}, {"宏指令_003", 5}});
    (*library)[1] = MacroRecord{};
    (*library)[2] = MacroRecord{};
    // Marking record 1 in use.named keeps it out of newMacro's reach even though it is free.
    MacroKeyUse use;
    use.named.set(1);
    rig.manager.open(*library, use);
    // Loop is switched off on the selected macro first; the new macro below is then checked for
    // loop count 1 with the option off.
    rig.manager.toggleLoop();
    rig.manager.newMacro();
    EXPECT_EQ(rig.manager.macroNames(), (std::vector<std::string>{"宏指令_001", "宏指令_002", "宏指令_003"}));
    // The new macro went to record 2, the lowest free record no key names, and sorts into row 1.
    EXPECT_EQ(rowRecords(rig.manager), (std::vector<std::size_t>{0, 2, 3}));
    EXPECT_EQ(rig.manager.selectedMacro(), 1u);
    const MacroLibrary& working = rig.manager.workingLibrary();
    EXPECT_EQ(working[2].name(), "宏指令_002");
    EXPECT_EQ(working[2].loopCount(), 1);
    EXPECT_EQ(MacroStreams::of(working[2]), MacroStreams{});
    EXPECT_TRUE(working[1].isFree());
    EXPECT_EQ(working[3].loopCount(), 5);  // the others stay where they were
    EXPECT_TRUE(rig.manager.eventLines().empty());
    EXPECT_FALSE(rig.manager.loopEnabled());

    // With records 0, 2 and 3 named and record 1 held back, the next new macro goes to record 4
    // and sorts last, as row 3.
    rig.manager.newMacro();
    EXPECT_EQ(rig.manager.recordOfRow(3), 4u);
    for (int i = 0; i < 40; ++i)
        rig.manager.newMacro();
    // Records 0 and 2..32 are named, record 1 stays free for the key: 31 macros, then it says why.
    EXPECT_EQ(rig.manager.macroNames().size(), 31u);
    EXPECT_TRUE(rig.manager.workingLibrary()[1].isFree());
    ASSERT_FALSE(rig.prompter.messages.empty());
    EXPECT_EQ(rig.prompter.messages.back().text, macro_texts::kNewWaitsForSave.str());

    // A library of 32 named records refuses a new macro with a single kNewAtLimit message.
    ManagerRig full;
    full.manager.open(*libraryOf(std::vector<NamedMacro>(32, NamedMacro{"m"})));
    full.manager.newMacro();
    EXPECT_EQ(full.manager.macroNames().size(), 32u);
    ASSERT_EQ(full.prompter.messages.size(), 1u);
    EXPECT_EQ(full.prompter.messages[0].text, macro_texts::kNewAtLimit.str());
}

TEST(MacroManager, DeleteFreesTheRecordWhereItLiesAndSelectsByTheDocumentedRule) {
    struct Case {
        int count;
        std::size_t deleted;
        std::optional<std::size_t> selected;
    };
    // Cases are {macro count, deleted row, expected selection}: deleting a middle row selects the
    // row that takes its place, deleting the last row selects the one before it, and deleting the
    // only macro leaves nothing selected.
    for (const Case c : {Case{5, 2, 2}, Case{5, 4, 3}, Case{5, 0, 0}, Case{1, 0, std::nullopt}}) {
        ManagerRig rig;
        const auto library = libraryOf(numbered(c.count));
        rig.manager.open(*library);
        rig.manager.selectMacro(c.deleted);
        // Recording is on when the macro is deleted, so the delete must also stop recording and
        // remove the hook.
        rig.manager.toggleRecording();
        rig.manager.deleteMacro();
        EXPECT_EQ(rig.manager.selectedMacro(), c.selected) << c.count << "/" << c.deleted;
        EXPECT_EQ(rig.manager.macroNames().size(), static_cast<std::size_t>(c.count - 1));
        EXPECT_EQ(recordNames(rig.manager.workingLibrary()), rig.manager.macroNames());
        // Only the deleted record changed.
        for (int i = 0; i < c.count; ++i)
            EXPECT_EQ(rig.manager.workingLibrary()[i].isFree(), static_cast<std::size_t>(i) == c.deleted);
        EXPECT_FALSE(rig.manager.recording());
        EXPECT_FALSE(rig.hook.installed);
        if (c.selected) {
            // Rows past the deleted one moved up by one, so deleting row 2 of 5 selects row 2,
            // which now holds m3 from record 3.
            const std::size_t old = *c.selected < c.deleted ? *c.selected : *c.selected + 1;
            EXPECT_EQ(rig.manager.macroNames()[*c.selected], "m" + std::to_string(old));
            EXPECT_EQ(rig.manager.recordOfRow(*c.selected), old);
            EXPECT_EQ(rig.manager.eventLines(),
                      Lines{eventLineText(static_cast<std::uint8_t>(A + old), false)});
        } else {
            EXPECT_TRUE(rig.manager.eventLines().empty());
        }
        EXPECT_TRUE(rig.inStep());
        // accept is measured against the untouched original: one record was freed, so it reports a
        // change and lists that record's index.
        auto accepted = std::make_unique<MacroLibrary>(*library);
        const MacroManagerResult result = rig.manager.accept(*accepted);
        EXPECT_TRUE(result.changed);
        EXPECT_EQ(result.deleted, std::vector<std::size_t>{c.deleted});
    }
}

TEST(MacroManager, DeleteAsksFirstNamingTheKeysThatLoseTheMacro) {
    ManagerRig rig;
    MacroKeyUse use;
    use.boundKeys[0] = {"F1", "Q"};
    use.boundKeys[1] = {"F2", "F3", "Z"};
    rig.manager.open(*libraryOf(numbered(2)), use);
    // Both confirmations are cancelled, so neither macro is deleted.
    rig.prompter.answers = {PromptAnswer::Cancel, PromptAnswer::Cancel};
    rig.manager.deleteMacro();
    rig.manager.selectMacro(1);
    rig.manager.deleteMacro();
    EXPECT_EQ(rig.manager.macroNames().size(), 2u);
    ASSERT_EQ(rig.prompter.messages.size(), 2u);
    // Two keys are joined with 和; with three, 、 separates the first ones and 和 comes before the
    // last.
    EXPECT_EQ(rig.prompter.messages[0].text, "确认删除吗？\nF1 和 Q 将恢复默认功能");
    EXPECT_EQ(rig.prompter.messages[1].text, "确认删除吗？\nF2、F3 和 Z 将恢复默认功能");
    EXPECT_EQ(rig.prompter.messages[0].buttons, PromptButtons::OkCancel);

    // With nothing to delete, the test expects the confirmation followed by a message asking the
    // user to pick a macro.
    ManagerRig empty;
    empty.manager.open(MacroLibrary{});
    empty.manager.deleteMacro();
    ASSERT_EQ(empty.prompter.messages.size(), 2u);
    EXPECT_EQ(empty.prompter.messages[0].text, "确认删除吗？");
    EXPECT_EQ(empty.prompter.messages[1].text, "请选择一个宏指令文件删除\n");
}

TEST(MacroManager, InEnglishNewMacrosAndQuestionsReadInEnglishAndNamesStay) {
    // English is the interface language while this test runs.
    const InterfaceLanguageScope english(Language::English);
    ManagerRig rig;
    MacroKeyUse use;
    use.boundKeys[0] = {"F1"};
    use.boundKeys[1] = {"F2", "F3", "Z"};
    rig.manager.open(*libraryOf({{"宏指令_001", 1, streamsOf({{A, false}, {A, true, 50}})}, {"x"}}), use);
    rig.manager.selectMacro(1);  // "宏指令_001", after "x"
    // The lines hold the marks the list draws as arrows, in either language.
    EXPECT_EQ(rig.manager.eventLines(), (Lines{"A  dn", "50 ms", "A  up"}));
    // The English name Macro_001 sorts before "x", which sorts before the user's 宏指令_001.
    rig.manager.newMacro();
    // A user's name stays as it was written; a new macro is named in the interface's language.
    EXPECT_EQ(rig.manager.macroNames(), (std::vector<std::string>{"Macro_001", "x", "宏指令_001"}));

    rig.prompter.answers = {PromptAnswer::Cancel, PromptAnswer::Cancel};
    // Row 2 is 宏指令_001 in record 0, bound only to F1, which gets the singular sentence; row 1 is
    // "x" in record 1 with three keys and gets the plural one.
    rig.manager.selectMacro(2);
    rig.manager.deleteMacro();
    rig.manager.selectMacro(1);
    rig.manager.deleteMacro();
    ASSERT_EQ(rig.prompter.messages.size(), 2u);
    EXPECT_EQ(rig.prompter.messages[0].text, "Delete this macro?\nF1 will go back to its default function.");
    EXPECT_EQ(rig.prompter.messages[1].text, "Delete this macro?\nF2, F3 and Z will go back to their default functions.");
    EXPECT_EQ(rig.prompter.messages[1].caption, "Macros");
}

TEST(MacroManager, LoopOptionAndLoopCountBox) {
    ManagerRig rig;
    rig.manager.open(*libraryOf({{"m", 7}}));
    const auto loops = [&] { return rig.manager.workingLibrary()[0].loopCount(); };
    EXPECT_TRUE(rig.manager.loopEnabled());
    rig.manager.toggleLoop();  // off: the box reads 1 and the record stores 1
    EXPECT_EQ(rig.manager.loopCountText(), "1");
    EXPECT_EQ(loops(), 1);
    rig.manager.toggleLoop();
    rig.manager.setLoopCountText("0");
    EXPECT_EQ(loops(), 0);
    // An empty box stores 0, just as "0" does.
    rig.manager.setLoopCountText("");
    EXPECT_EQ(loops(), 0);
    rig.manager.setLoopCountText("1234");
    EXPECT_EQ(loops(), 1234);
    rig.manager.setLoopCountText("70000");  // the record holds 16 bits
    EXPECT_EQ(rig.manager.loopCountText(), "65535");
    EXPECT_EQ(loops(), 65535);
    rig.manager.setLoopCountText("1234567");  // five characters at most
    EXPECT_EQ(rig.manager.loopCountText(), "12345");

    // accept copies the whole working library into a default one, so the count that was last
    // clamped and then cut, 12345, arrives there.
    MacroLibrary accepted;
    rig.manager.accept(accepted);
    EXPECT_EQ(accepted[0].loopCount(), 12345);
    EXPECT_EQ(accepted, rig.manager.workingLibrary());
}

// The box shows what is stored, whole, and showing it changes nothing.
TEST(MacroManager, TheLoopCountBoxShowsTheStoredCount) {
    ManagerRig rig;
    rig.manager.open(*libraryOf({{"a", 1000}, {"b", 65535}}));
    EXPECT_EQ(rig.manager.loopCountText(), "1000");
    rig.manager.selectMacro(1);
    EXPECT_EQ(rig.manager.loopCountText(), "65535");
    rig.manager.selectMacro(0);
    MacroLibrary accepted;
    rig.manager.accept(accepted);
    EXPECT_EQ(accepted[0].loopCount(), 1000);
    EXPECT_EQ(accepted[1].loopCount(), 65535);
}

TEST(MacroManager, RenamingSortsTheRowButLeavesTheRecordInPlace) {
    ManagerRig rig;
    rig.manager.open(*libraryOf({{"a", 2, streamsOf({{A, false}})},
                                 {"b", 3, streamsOf({{B, false}})},
                                 {"c", 4, streamsOf({{C, false}})}}));
    rig.manager.selectMacro(0);
    // Renaming row 0 from "a" to "z" returns its new row, 2; record 0 keeps its place and its loop
    // count of 2.
    EXPECT_EQ(rig.manager.renameMacro(0, "z"), 2u);
    rig.manager.onTimer();
    const MacroLibrary& working = rig.manager.workingLibrary();
    EXPECT_EQ(recordNames(working), (std::vector<std::string>{"z", "b", "c"}));
    // Row order is now b, c, z, which are records 1, 2 and 0.
    EXPECT_EQ(rowRecords(rig.manager), (std::vector<std::size_t>{1, 2, 0}));
    EXPECT_EQ(working[0].loopCount(), 2);
    // The selection follows the renamed macro to its new row, and its events stay on show.
    EXPECT_EQ(rig.manager.selectedMacro(), 2u);
    EXPECT_EQ(rig.manager.eventLines(), Lines{"A  dn"});

    // Recording after the rename goes into the renamed macro.
    rig.manager.toggleRecording();
    // These key events land in record 0 because the selection tracks the record, not the row.
    rig.press(C);
    rig.release(C);
    EXPECT_EQ(MacroStreams::of(working[0]), streamsOf({{C, false}, {C, true}}));
    EXPECT_EQ(MacroStreams::of(working[2]), streamsOf({{C, false}}));  // "c" kept its own events

    EXPECT_EQ(rig.manager.renameMacro(1, ""), 1u);  // refused: the record would become free
    EXPECT_EQ(rig.manager.macroNames()[1], "c");
    // Row 0 is "b" from record 1; its new name is cut to 254 units and sorts to row 1, while
    // record 1 keeps its place and its loop count of 3.
    EXPECT_EQ(rig.manager.renameMacro(0, std::string(300, 'x')), 1u);  // "b" goes between "c" and "z"
    EXPECT_EQ(rig.manager.macroNames()[1], std::string(254, 'x'));
    EXPECT_EQ(working[1].name(), std::string(254, 'x'));
    EXPECT_EQ(working[1].loopCount(), 3);
    EXPECT_EQ(working[2].name(), "c");
}

TEST(MacroManager, RecordBeforeAndAfterChooseTheInsertLine) {
    // Lines: 0 "A  dn" | 1 "300 ms" 2 "B  dn" | 3 "C  up"
    const auto streams = streamsOf({{A, false}, {B, false, 300}, {C, true}});
    struct Case {
        MacroMenuCommand command;
        std::size_t selected, insertLine;
    };
    const Case cases[] = {
        {MacroMenuCommand::RecordBefore, 0, 0}, {MacroMenuCommand::RecordBefore, 1, 1},
        {MacroMenuCommand::RecordBefore, 2, 1}, {MacroMenuCommand::RecordBefore, 3, 3},
        {MacroMenuCommand::RecordAfter, 0, 1},  {MacroMenuCommand::RecordAfter, 1, 3},
        {MacroMenuCommand::RecordAfter, 2, 3},  {MacroMenuCommand::RecordAfter, 3, 4},
    };
    for (const auto& c : cases) {
        ManagerRig rig;
        rig.manager.open(*libraryOf({{"m", 1, streams}}));
        rig.manager.selectLine(c.selected);
        rig.manager.runMenuCommand(c.command);
        EXPECT_EQ(rig.manager.insertLine(), c.insertLine)
            << static_cast<int>(c.command) << " on " << c.selected;
        // 0x5A shows up as "Z" in the lines; the press and the release go in at the insert line,
        // in that order.
        rig.press(0x5A);
        rig.release(0x5A);
        const Lines& lines = rig.manager.eventLines();
        ASSERT_GT(lines.size(), c.insertLine + 1);
        EXPECT_EQ(lines[c.insertLine], "Z  dn");
        EXPECT_EQ(lines[c.insertLine + 1], "Z  up");
        EXPECT_TRUE(rig.inStep());
    }
}

TEST(MacroManager, MouseButtonInsertionsGoAfterTheSelectedEvent) {
    // Lines: 0 "A  dn" | 1 "300 ms" 2 "B  dn"
    const auto streams = streamsOf({{A, false}, {B, false, 300}});
    struct Case {
        MacroMenuCommand command;
        std::size_t selected;
        Lines lines;
    };
    const Case cases[] = {
        {MacroMenuCommand::LeftClick, 0, {"A  dn", "MsLB dn", "MsLB up", "300 ms", "B  dn"}},
        {MacroMenuCommand::RightPress, 1, {"A  dn", "300 ms", "B  dn", "MsRB dn"}},
        {MacroMenuCommand::MiddleRelease, 2, {"A  dn", "300 ms", "B  dn", "MsMB up"}},
        {MacroMenuCommand::LeftRelease, 0, {"A  dn", "MsLB up", "300 ms", "B  dn"}},
        {MacroMenuCommand::RightClick, 2, {"A  dn", "300 ms", "B  dn", "MsRB dn", "MsRB up"}},
        {MacroMenuCommand::MiddleClick, 1, {"A  dn", "300 ms", "B  dn", "MsMB dn", "MsMB up"}},
    };
    for (const auto& c : cases) {
        ManagerRig rig;
        rig.manager.open(*libraryOf({{"m", 1, streams}}));
        rig.manager.selectLine(c.selected);
        rig.manager.runMenuCommand(c.command);
        EXPECT_EQ(rig.manager.eventLines(), c.lines) << static_cast<int>(c.command);
        EXPECT_EQ(rig.manager.selectedLine(), c.selected);
        EXPECT_TRUE(rig.inStep());
    }
    ManagerRig rig;
    rig.manager.open(*libraryOf({{"m", 1, streams}}));
    rig.manager.selectLine(0);
    rig.manager.runMenuCommand(MacroMenuCommand::LeftClick);
    const MacroStreams& s = rig.manager.currentMacro();
    // In the device stream A down is 0x01 0x04, each mouse event takes two bytes, and B down after
    // 300 ms uses the 0x7F form with the delay as big-endian 0x01 0x2C.
    EXPECT_EQ(std::vector<std::uint8_t>(s.device.begin(), s.device.begin() + 10),
              (std::vector<std::uint8_t>{0x01, 0x04, 0x01, 0xF0, 0x81, 0xF0, 0x7F, 0x05, 0x01, 0x2C}));
}

TEST(MacroManager, DeleteLineRemovesADelayOrAWholeEvent) {
    // Lines: 0 "A  dn" | 1 "300 ms" 2 "B  dn" | 3 "20 ms" 4 "B  up"
    const auto streams = streamsOf({{A, false}, {B, false, 300}, {B, true, 20}});
    struct Case {
        std::size_t line;
        Lines lines;
        std::vector<std::uint8_t> device;
    };
    // In the two-byte form the head byte holds the delay in ms, plus 0x80 for a release, so B up
    // after 20 ms is 0x94; removing a delay leaves its event at 1 ms (0x01 for B down, 0x81 for B
    // up), and the four-byte 300 ms event shrinks to two bytes.
    const Case cases[] = {
        {1, {"A  dn", "B  dn", "20 ms", "B  up"}, {0x01, 0x04, 0x01, 0x05, 0x94, 0x05, 0x00}},
        {2, {"A  dn", "20 ms", "B  up"}, {0x01, 0x04, 0x94, 0x05, 0x00}},
        {3, {"A  dn", "300 ms", "B  dn", "B  up"}, {0x01, 0x04, 0x7F, 0x05, 0x01, 0x2C, 0x81, 0x05, 0x00}},
        // The first event goes: the second one becomes first with 1 ms in two bytes.
        {0, {"B  dn", "20 ms", "B  up"}, {0x01, 0x05, 0x94, 0x05, 0x00}},
    };
    for (const auto& c : cases) {
        ManagerRig rig;
        rig.manager.open(*libraryOf({{"m", 1, streams}}));
        rig.manager.selectLine(c.line);
        rig.manager.runMenuCommand(MacroMenuCommand::DeleteLine);
        EXPECT_EQ(rig.manager.eventLines(), c.lines) << c.line;
        const MacroStreams& s = rig.manager.currentMacro();
        EXPECT_EQ(std::vector<std::uint8_t>(s.device.begin(), s.device.begin() + c.device.size()), c.device);
        EXPECT_TRUE(rig.inStep());
    }
}

TEST(MacroManager, InsertDelayAndTheInPlaceDelayEdit) {
    const auto streams = streamsOf({{A, false}, {B, false, 300}, {B, true}});
    {
        ManagerRig rig;  // 50 ms before the event after the selected line
        rig.manager.open(*libraryOf({{"m", 1, streams}}));
        rig.manager.selectLine(2);
        rig.manager.runMenuCommand(MacroMenuCommand::InsertDelay);
        EXPECT_EQ(rig.manager.eventLines(), (Lines{"A  dn", "300 ms", "B  dn", "50 ms", "B  up"}));
        EXPECT_TRUE(rig.inStep());
        rig.manager.selectLine(3);
        rig.manager.runMenuCommand(MacroMenuCommand::InsertDelay);
        ASSERT_EQ(rig.prompter.messages.size(), 1u);
        EXPECT_EQ(rig.prompter.messages[0].text, "请编辑当前延时\n");
        rig.manager.selectLine(4);  // the last line: nothing
        rig.manager.runMenuCommand(MacroMenuCommand::InsertDelay);
        EXPECT_EQ(rig.manager.eventLines().size(), 5u);
    }
    {
        ManagerRig rig;  // edits clamp and switch between the two- and four-byte forms
        rig.manager.open(*libraryOf({{"m", 1, streams}}));
        // 100 ms fits the two-byte form: B down's head byte becomes 0x64, and B up follows at byte
        // 4 with its 1 ms head of 0x81.
        rig.manager.onDelayEdited(1, 100);
        EXPECT_EQ(rig.manager.eventLines(), (Lines{"A  dn", "100 ms", "B  dn", "B  up"}));
        EXPECT_EQ(rig.manager.currentMacro().device[2], 0x64);
        EXPECT_EQ(rig.manager.currentMacro().device[4], 0x81);
        // Edits clamp to 60000 ms at the top and to 2 ms at the bottom.
        rig.manager.onDelayEdited(1, 70000);
        EXPECT_EQ(rig.manager.eventLines()[1], "60000 ms");
        rig.manager.onDelayEdited(1, 0);
        EXPECT_EQ(rig.manager.eventLines()[1], "2 ms");
        rig.manager.onDelayEdited(2, 500);  // not a delay line
        EXPECT_EQ(rig.manager.eventLines()[2], "B  dn");
        EXPECT_TRUE(rig.inStep());
    }
    {
        ManagerRig rig;  // the first event's delay is normalised away: the list follows
        rig.manager.open(*libraryOf({{"m", 1, streamsOf({{A, true, 300}, {B, true}})}}));
        rig.manager.onDelayEdited(0, 500);
        EXPECT_EQ(rig.manager.eventLines(), (Lines{"A  up", "B  up"}));
        EXPECT_TRUE(rig.inStep());
    }
}

TEST(MacroManager, AFullStreamRefusesInsertionsAndKeepsItsEvents) {
    MacroStreams full;
    // 95 two-byte events, with heads alternating between 0x01 (down) and 0x81 (up), fill all 190
    // bytes of each stream.
    for (std::size_t p = 0; p < 190; p += 2) {
        full.device[p] = full.display[p] = static_cast<std::uint8_t>(p % 4 ? 0x81 : 0x01);
        full.device[p + 1] = 0x04;
        full.display[p + 1] = A;
    }
    ManagerRig rig;
    rig.manager.open(*libraryOf({{"m", 1, full}}));
    const Lines before = rig.manager.eventLines();
    ASSERT_EQ(before.size(), 95u);
    rig.manager.selectLine(0);
    // A mouse press would need two more bytes, so it is refused.
    rig.manager.runMenuCommand(MacroMenuCommand::LeftPress);
    rig.manager.onDelayEdited(0, 2);                            // not a delay line: ignored
    rig.manager.runMenuCommand(MacroMenuCommand::InsertDelay);  // 50 ms fits in the head
    rig.manager.selectLine(0);
    rig.manager.runMenuCommand(MacroMenuCommand::RecordAfter);
    rig.press(B);
    EXPECT_FALSE(rig.manager.insertMode());
    EXPECT_EQ(rig.manager.eventLines()[1], "50 ms");
    rig.manager.onDelayEdited(1, 300);  // would need two more bytes
    EXPECT_EQ(rig.manager.eventLines()[1], "50 ms");
    EXPECT_EQ(rig.prompter.messages.size(), 3u);
    // The stream is still exactly full, at 190 bytes.
    EXPECT_EQ(streamEnd(rig.manager.currentMacro()), 190u);
    EXPECT_TRUE(rig.inStep());
}

// Whatever the user does, the event list shows exactly the events the streams hold and the
// selected record holds the streams.
TEST(MacroManager, RandomSessionsKeepListStreamsAndRecordInStep) {
    // A fixed seed makes each failing session and step reproducible.
    std::mt19937 random(20261212);
    const MacroMenuCommand commands[] = {
        MacroMenuCommand::RecordBefore, MacroMenuCommand::RecordAfter,  MacroMenuCommand::InsertDelay,
        MacroMenuCommand::LeftClick,    MacroMenuCommand::RightRelease, MacroMenuCommand::MiddlePress,
        MacroMenuCommand::DeleteLine,
    };
    const std::uint8_t keys[] = {A, B, C, LShift, 0x10, 0xF0, 0x0D};
    for (int session = 0; session < 20; ++session) {
        ManagerRig rig;
        rig.manager.open(*libraryOf(numbered(3)));
        for (int step = 0; step < 400; ++step) {
            const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
            // There are nine outcomes: key transitions and macro switches each take two of them,
            // every other action takes one.
            switch (pick(9)) {
                case 0:
                    rig.manager.toggleRecording();
                    break;
                case 1:
                    rig.manager.toggleRecordDelays();
                    break;
                case 2:
                case 3:
                    rig.manager.onKeyTransition(keys[pick(std::size(keys))], pick(2) == 1);
                    break;
                case 4:
                    // Advancing up to 400 ms between steps gives recorded delays of both short and
                    // long lengths.
                    rig.counter.advanceMicroseconds(pick(400'000));
                    break;
                case 5:
                    if (!rig.manager.eventLines().empty())
                        rig.manager.selectLine(pick(rig.manager.eventLines().size()));
                    break;
                case 6:
                    rig.manager.runMenuCommand(commands[pick(std::size(commands))]);
                    break;
                case 7:
                    // Edited values go up to 69999, past the 60000 clamp.
                    if (!rig.manager.eventLines().empty())
                        rig.manager.onDelayEdited(pick(rig.manager.eventLines().size()),
                                                  static_cast<int>(pick(70000)));
                    break;
                default:
                    rig.manager.selectMacro(pick(3));
                    break;
            }
            // After every step the list, the streams and the record must agree, and the stream
            // must stay within its 190 bytes.
            ASSERT_TRUE(rig.inStep()) << "session " << session << " step " << step;
            ASSERT_LE(streamEnd(rig.manager.currentMacro()), 190u);
        }
    }
}

}  // namespace
}  // namespace tarnholt

namespace tarnholt {
namespace {

using namespace testing;

// What a person expects of the event list beyond its menu.
TEST(MacroManager, EditorKeepsDelaysAcceptsAnEmptyMacroAndAnswersEscAndDelete) {
    {
        // 插入延迟 before an event that has a delay already: that delay is edited, not replaced.
        ManagerRig rig;
        rig.manager.open(*libraryOf({{"m", 1, streamsOf({{A, false}, {B, false, 300}})}}));
        rig.manager.selectLine(0);
        rig.manager.runMenuCommand(MacroMenuCommand::InsertDelay);
        EXPECT_EQ(rig.manager.currentMacro(), streamsOf({{A, false}, {B, false, 300}}));
        ASSERT_EQ(rig.prompter.messages.size(), 1u);
        EXPECT_EQ(rig.prompter.messages[0].text, "请编辑当前延时\n");
    }
    {
        // An empty macro takes a mouse click and a key stroke.
        ManagerRig rig;
        // {"m"} has no events at all.
        rig.manager.open(*libraryOf({{"m"}}));
        rig.manager.runMenuCommand(MacroMenuCommand::LeftClick);
        EXPECT_EQ(rig.manager.eventLines(), (Lines{"MsLB dn", "MsLB up"}));
        ManagerRig keys;
        keys.manager.open(*libraryOf({{"m"}}));
        keys.manager.runMenuCommand(MacroMenuCommand::RecordAfter);
        keys.press(A);
        keys.release(A);
        EXPECT_EQ(keys.manager.eventLines(), (Lines{"A  dn", "A  up"}));
        EXPECT_TRUE(keys.inStep());
    }
    {
        // Esc ends insert mode (and is not inserted); Delete removes the selected line's event,
        // and the line in its place stays selected.
        ManagerRig rig;
        rig.manager.open(*libraryOf({{"m", 1, streamsOf({{A, false}, {A, true}, {B, false}})}}));
        rig.manager.selectLine(0);
        // 0x1B is Esc; besides ending insert mode it takes the keyboard hook away.
        rig.manager.runMenuCommand(MacroMenuCommand::RecordBefore);
        rig.press(0x1B);
        EXPECT_FALSE(rig.manager.insertMode());
        EXPECT_FALSE(rig.hook.installed);
        rig.manager.selectLine(1);
        rig.manager.deleteSelectedLine();
        EXPECT_EQ(rig.manager.eventLines(), (Lines{"A  dn", "B  dn"}));
        EXPECT_EQ(rig.manager.selectedLine(), 1u);
        EXPECT_EQ(rig.manager.usedBytes(), 4u);
    }
}

}  // namespace
}  // namespace tarnholt
