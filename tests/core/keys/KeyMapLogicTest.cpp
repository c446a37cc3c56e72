/*
 * Drives KeyMapLogic, the state behind the key-assignment dialog, through a Rig that joins it to a
 * fake keyboard hook, a fake prompter and a macro library. The prompter records file and folder
 * choosers and message boxes. Clicks are given as pixel positions at the centre of a button or
 * action area, so the hit-testing that maps pixels to buttons is exercised along the way. open()
 * loads a stored record per key, captureKey stands in for hooked keystrokes, and save ends as Ok,
 * Open (the dialog stays) or Cancel, with the choice written into the shared KeyAssignmentResult.
 * paintKeyMap runs against a RecordingCanvas, whose call strings show captions, radios and hints.
 */
#include "keys/KeyMapLogic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "common/InterfaceText.h"
#include "common/Utf16.h"
#include "fakes/FakeKeyboardHook.h"
#include "fakes/FakePrompter.h"
#include "fakes/RecordingCanvas.h"
#include "keys/KeyFunctionKind.h"
#include "keys/KeyMapPainter.h"
#include "settings/Settings.h"
#include "support/TempFolder.h"

namespace tarnholt {
namespace {

using testing::FakeKeyboardHook;
using testing::FakePrompter;

constexpr std::uint8_t kLCtrl = 0xA2;

// Builds a record with the given bytes copied to the front of data. keyCount is narrowed to one
// byte, so a value such as the damaged 250 still passes through, and the path is stored as UTF-16.
KeyFunctionRecord recordOf(KeyFunctionKind kind, std::initializer_list<std::uint8_t> data, int keyCount = 0,
                           std::string_view path = {}) {
    KeyFunctionRecord record;
    record.kind() = static_cast<std::uint8_t>(kind);
    std::ranges::copy(data, record.data().begin());
    record.keyCount() = static_cast<std::uint8_t>(keyCount);
    record.setActionPath(utf8ToUtf16(path));
    return record;
}

// logic holds result, hook and prompter, which are declared before it, so they are built before it
// in member order.
struct Rig {
    KeyAssignmentResult result;
    FakeKeyboardHook hook;
    FakePrompter prompter;
    std::unique_ptr<MacroLibrary> library = std::make_unique<MacroLibrary>();
    KeyMapLogic logic{result, hook, prompter, "/home/user"};

    // Every Rig edits key 30, whose code 0x41 shows as A in the painted title. The first macros
    // are named macro0, macro1 and so on, so lists can be checked by name.
    explicit Rig(int macros = 2) {
        result.currentKey = 30;
        result.currentKeyCode = 0x41;
        for (int i = 0; i < macros; ++i)
            library->records[i].setName("macro" + std::to_string(i));
    }
    void open(const KeyFunctionRecord& record, bool enabled = true) { logic.open(record, enabled, *library); }
    // The logic reacts to the button's release, so one onLeftButtonUp at the integer centre of the
    // rectangle stands for a click.
    KeyMapEnd click(std::uint8_t button) {
        const HitRect r = kKeyMapButtons[button].rect;
        return logic.onLeftButtonUp((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    KeyMapEnd clickArea(int area) {
        const HitRect r = actionAreaRect(area);
        return logic.onLeftButtonUp((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    // Tabs are consecutive button ids from kFirstTab, so tab(3) is the host-action tab with the
    // Sound, Program, File and Folder rows.
    KeyMapEnd tab(int t) { return click(keymap_buttons::kFirstTab + t); }
    KeyMapEnd save() { return click(keymap_buttons::kSave); }
    // Gives the index of the first catalogue item with this label, or items.size() when none has
    // it.
    std::size_t treeItem(std::string_view label) const {
        const auto& items = logic.tree().items;
        return std::ranges::find(items, label, &CatalogueTreeItem::label) - items.begin();
    }
    std::vector<std::uint8_t> buffer(std::size_t n = 4) const {
        return {result.keyBuffer.begin(), result.keyBuffer.begin() + n};
    }
};

TEST(KeyMapLogic, OpensOnTheTabOfTheStoredKind) {
    struct Case {
        const char* what;
        KeyFunctionRecord record;
        int tab;
        std::string single, combination;
        std::uint8_t resultKind;
        std::vector<std::uint8_t> buffer;
    };
    // The stored kind chooses the opening tab and result kind: single key and combination open on
    // tab 0 (kinds 0 and 1), a macro on tab 1 (2), a catalogue function on tab 2 (3) and a program
    // on tab 3 (5). NoFunction stays on tab 0 with 255. Only the field of the stored kind shows
    // its keys.
    const Case cases[] = {
        {"single key", recordOf(KeyFunctionKind::SingleKey, {0x42}, 1), 0, "B ", "", 0, {0x42, 0, 0, 0}},
        {"combination",
         recordOf(KeyFunctionKind::KeyCombination, {kLCtrl, 0x43}, 2),
         0,
         "",
         "LCtrl + C ",
         1,
         {kLCtrl, 0x43, 0, 0}},
        {"macro", recordOf(KeyFunctionKind::MacroKey, {4, 1, 1, 0}), 1, "", "", 2, {0, 0, 0, 0}},
        {"catalogue",
         recordOf(KeyFunctionKind::CatalogueFunction, {0x00, 0xE0, 0x06, 0x00}),
         2,
         "",
         "",
         3,
         {0, 0, 0, 0}},
        {"program",
         recordOf(KeyFunctionKind::LaunchProgram, {0x0A, 0, 0x41}, 0, "/usr/bin/true"),
         3,
         "",
         "",
         5,
         {0, 0, 0, 0}},
        {"nothing", recordOf(KeyFunctionKind::NoFunction, {}), 0, "", "", 255, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        Rig rig;
        rig.open(c.record);
        EXPECT_EQ(rig.logic.activeTab(), c.tab) << c.what;
        EXPECT_EQ(rig.logic.singleKeyText(), c.single) << c.what;
        EXPECT_EQ(rig.logic.combinationText(), c.combination) << c.what;
        EXPECT_EQ(rig.result.resultKind, c.resultKind) << c.what;
        EXPECT_EQ(rig.buffer(), c.buffer) << c.what;
        // open installs the hook in every case, so keys can be captured at once.
        EXPECT_TRUE(rig.logic.hookActive()) << c.what;
    }
    Rig macro;
    macro.open(recordOf(KeyFunctionKind::MacroKey, {4, 1, 1, 0}));
    EXPECT_EQ(macro.logic.selectedMacro(), 1u);
    // The third data byte of the macro record (1 here) becomes the selected list entry, and the
    // view is asked to focus the list.
    EXPECT_TRUE(macro.logic.takeMacroListFocus());
    Rig catalogue;
    catalogue.open(recordOf(KeyFunctionKind::CatalogueFunction, {0x00, 0xE0, 0x06, 0x00}));
    EXPECT_EQ(catalogue.result.functionName, "复制");
    ASSERT_TRUE(catalogue.logic.selectedTreeItem());
    EXPECT_EQ(catalogue.logic.tree().items[*catalogue.logic.selectedTreeItem()].label, "复制");
    Rig program;
    program.open(recordOf(KeyFunctionKind::LaunchProgram, {0x0A, 0, 0x41}, 0, "/usr/bin/true"));
    // Program is row 1 of the host-action tab; the stored path is copied into the result as it
    // opens.
    EXPECT_EQ(program.logic.actionRow(), 1);
    EXPECT_EQ(program.result.actionPath, "/usr/bin/true");
}

// The stored combination LCtrl, C: kept by Save, replaced by what is captured.
TEST(KeyMapLogic, StoredCombinationKeptOrReplacedByCapture) {
    struct Case {
        std::vector<std::uint8_t> captured;
        std::vector<std::uint8_t> buffer;
        int keyCount;
        std::string shown;
    };
    const Case cases[] = {
        {{}, {kLCtrl, 0x43, 0, 0}, 2, "LCtrl + C "},
        {{0x58}, {0x58, 0, 0, 0}, 1, "X "},
        {{0x41, 0x42, 0x43}, {0x41, 0x42, 0x43, 0}, 3, "A + B + C "},
        {{0x41, 0x42, 0x43, 0x44}, {0x44, 0, 0, 0}, 1, "D "},  // a fourth key starts afresh
    };
    for (const auto& c : cases) {
        Rig rig;
        rig.open(recordOf(KeyFunctionKind::KeyCombination, {kLCtrl, 0x43}, 2));
        // The stored combination gets the first focus. onShown only clears the pending flag, and a
        // second call changes nothing.
        ASSERT_EQ(rig.logic.takeFieldFocus(), KeyMapField::Combination);
        rig.logic.onShown();
        EXPECT_FALSE(rig.logic.firstFocusPending());
        rig.logic.onShown();  // shown once more: nothing
        // With no capture, Save keeps the stored LCtrl, C. The first capture replaces them, up to
        // three keys build up, and a fourth starts over with only itself, so A, B, C, D ends as D
        // alone.
        for (auto code : c.captured)
            rig.logic.captureKey(code);
        EXPECT_EQ(rig.logic.combinationText(), c.shown);
        EXPECT_EQ(rig.save(), KeyMapEnd::Ok);
        EXPECT_EQ(rig.result.resultKind, 1);
        EXPECT_EQ(rig.result.keyCount, c.keyCount);
        EXPECT_EQ(rig.buffer(), c.buffer);
    }
}

TEST(KeyMapLogic, ClickingIntoAFieldChoosesItsModeAndStartsAfresh) {
    Rig rig;
    rig.open(recordOf(KeyFunctionKind::SingleKey, {0x42}, 1));
    rig.logic.onShown();  // only the pending flag goes
    EXPECT_EQ(rig.logic.singleKeyText(), "B ");
    EXPECT_EQ(rig.buffer(), (std::vector<std::uint8_t>{0x42, 0, 0, 0}));

    // Focusing the other field switches resultKind to that field's kind, clears the buffer and
    // empties the single-key text.
    rig.logic.onFieldFocused(KeyMapField::Combination);
    EXPECT_EQ(rig.result.resultKind, 1);
    EXPECT_EQ(rig.logic.singleKeyText(), "");
    EXPECT_EQ(rig.buffer(), (std::vector<std::uint8_t>{0, 0, 0, 0}));
    rig.logic.captureKey(kLCtrl);
    rig.logic.captureKey(0x43);
    EXPECT_EQ(rig.logic.combinationText(), "LCtrl + C ");

    rig.logic.onFieldFocused(KeyMapField::SingleKey);
    EXPECT_EQ(rig.logic.combinationText(), "");
    // In the single-key field each capture replaces the last, so LCtrl then Z leaves only Z with a
    // count of one.
    rig.logic.captureKey(kLCtrl);
    rig.logic.captureKey(0x5A);
    EXPECT_EQ(rig.logic.singleKeyText(), "Z ");
    EXPECT_EQ(rig.save(), KeyMapEnd::Ok);
    EXPECT_EQ(rig.result.resultKind, 0);
    EXPECT_EQ(rig.result.keyCount, 1);
    EXPECT_EQ(rig.result.keyBuffer[0], 0x5A);
}

TEST(KeyMapLogic, WithoutTheHookNothingIsCapturedAndSaveGivesNoChoice) {
    Rig rig;
    // When the hook cannot be installed, captures are ignored and Save gives kResultNoChoice.
    // close then removes nothing, since nothing was installed.
    rig.hook.installResult = false;
    rig.open(recordOf(KeyFunctionKind::NoFunction, {}));
    rig.logic.onFieldFocused(KeyMapField::SingleKey);
    rig.logic.captureKey(0x41);
    EXPECT_EQ(rig.logic.singleKeyText(), "");
    EXPECT_EQ(rig.save(), KeyMapEnd::Ok);
    EXPECT_EQ(rig.result.resultKind, kResultNoChoice);
    rig.logic.close();
    EXPECT_EQ(rig.hook.removes, 0);
}

TEST(KeyMapLogic, DamagedKeyCountNeverReachesPastTheBuffer) {
    Rig rig;
    rig.open(recordOf(KeyFunctionKind::KeyCombination, {kLCtrl, 0x43}, 250));
    // Only has to run without reading or writing past the buffer; as shown above, focusing the
    // field starts the combination afresh.
    rig.logic.onFieldFocused(KeyMapField::Combination);
    // An earlier dialog left the flag set, so the record's count survives the start.
    Rig again;
    again.open(recordOf(KeyFunctionKind::KeyCombination, {kLCtrl}, 1));
    again.open(recordOf(KeyFunctionKind::KeyCombination, {kLCtrl, 0x43}, 250));
    ASSERT_EQ(again.result.keyCount, 250);
    again.logic.captureKey(0x41);
    // A capture over the damaged count restarts at one key, as a fourth key would, instead of
    // appending at position 250.
    EXPECT_EQ(again.result.keyCount, 1);
    EXPECT_EQ(again.logic.combinationText(), "A ");
}

TEST(KeyMapLogic, HitTests) {
    struct Case {
        int x, y;
        std::uint8_t button;
        std::optional<int> area;
    };
    // The box's hit area reaches left of its image, drawn at 19,251: x 14 still hits, x 13 does
    // not. A tab is tested before the strip that holds it. Action areas go four to a row, area = 4
    // × row + column, so 20,75 is 0, 50,100 is 5, 100,135 is 10 and 280,165 is 15.
    const Case cases[] = {
        {16, 255, keymap_buttons::kDisableBox, {}},  // 3 pixels left of the box
        {14, 246, keymap_buttons::kDisableBox, {}},
        {34, 265, keymap_buttons::kDisableBox, {}},
        {13, 255, kNoButton, {}},
        {310, 10, keymap_buttons::kClose, {}},
        {100, 33, keymap_buttons::kFirstTab + 1, {}},  // a tab wins over the strip
        {50, 30, keymap_buttons::kStrip, {}},
        {200, 257, kNoButton, {}},
        {280, 257, keymap_buttons::kSave, {}},
        {20, 75, kNoButton, 0},
        {50, 100, kNoButton, 5},
        {100, 135, kNoButton, 10},
        {280, 165, kNoButton, 15},
        {5, 5, kNoButton, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hitTestKeyMapButton(c.x, c.y), c.button) << c.x << "," << c.y;
        EXPECT_EQ(hitTestActionArea(c.x, c.y), c.area) << c.x << "," << c.y;
    }
}

// A press on an area with a click action never starts a window drag, on the host-action tab its
// radios, labels, paths and browse buttons included.
TEST(KeyMapLogic, DragsOnlyFromPlacesWithoutAClickAction) {
    Rig rig;
    rig.open(recordOf(KeyFunctionKind::NoFunction, {}));
    struct Case {
        int x, y;
        bool tab0, tab3;
    };
    // Blank corners drag on both tabs, and the Save button and the box never do. The action areas
    // drag on tab 0, where they have no click action, but not on tab 3. The point 150,230 lies in
    // neither and drags on both.
    const Case cases[] = {
        {5, 5, true, true},       {280, 257, false, false}, {16, 255, false, false},
        {20, 75, true, false},    {280, 165, true, false},  {150, 230, true, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rig.logic.dragsWindow(c.x, c.y), c.tab0) << c.x << "," << c.y;
    rig.tab(3);
    for (const auto& c : cases)
        EXPECT_EQ(rig.logic.dragsWindow(c.x, c.y), c.tab3) << c.x << "," << c.y;
}

TEST(KeyMapLogic, BoxThreePixelsOutsideTogglesIt) {
    Rig rig;
    rig.open(recordOf(KeyFunctionKind::NoFunction, {}));
    // A release three pixels left of the box image still toggles it, and Save carries the ticked
    // box out as keyEnabled false.
    rig.logic.onLeftButtonUp(16, 255);
    EXPECT_TRUE(rig.logic.keyDisabled());
    rig.logic.onFieldFocused(KeyMapField::SingleKey);
    rig.logic.captureKey(0x41);
    rig.save();
    EXPECT_FALSE(rig.result.keyEnabled);
}

TEST(KeyMapLogic, SaveOnEachTab) {
    testing::TempFolder folder;
    // Named as a program on every platform: Windows knows programs by their extension.
    const std::string program = (folder.path() / "run.exe").string();
    folder.write("run.exe", std::vector<std::uint8_t>{'#', '!'});
    // Adds the owner execute bit, so on systems that judge by permission the file also counts as a
    // program.
    std::filesystem::permissions(program, std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    struct Case {
        const char* what;
        std::function<void(Rig&)> steps;
        KeyMapEnd end;
        std::uint8_t resultKind;
        bool keyEnabled;
        std::vector<std::string> messages;
    };
    // Every case opens with the key disabled. Save on a catalogue folder, or on a host row whose
    // path was dropped, keeps the dialog open with one message. Otherwise it closes with Ok and
    // the tab's kind, or kResultNoChoice when nothing was picked.
    const Case cases[] = {
        {"tab 0 with nothing captured", [](Rig&) {}, KeyMapEnd::Ok, kResultNoChoice, false, {}},
        {"tab 1 without a macro, box ticked",
         [](Rig& r) { r.tab(1); },
         KeyMapEnd::Ok,
         kResultNoChoice,
         true,
         {}},
        {"tab 1 with macro 1",
         [](Rig& r) {
             r.tab(1);
             r.logic.selectMacro(1);
         },
         KeyMapEnd::Ok,
         2,
         false,
         {}},
        {"tab 2 on a folder",
         [](Rig& r) {
             r.tab(2);
             r.logic.selectTreeItem(r.treeItem("快捷键"));
         },
         KeyMapEnd::Open,
         3,
         true,
         {"请选择子项"}},
        {"tab 2 on a function",
         [](Rig& r) {
             r.tab(2);
             r.logic.selectTreeItem(r.treeItem("复制"));
         },
         KeyMapEnd::Ok,
         3,
         false,
         {}},
        {"tab 3 without a row", [](Rig& r) { r.tab(3); }, KeyMapEnd::Ok, kResultNoChoice, false, {}},
        {"tab 3 with a program",
         [&](Rig& r) {
             r.tab(3);
             r.prompter.openFiles.push_back(program);
             r.clickArea(7);
         },
         KeyMapEnd::Ok,
         5,
         false,
         {}},
        {"tab 3, a radio after the program",
         [&](Rig& r) {
             r.tab(3);
             r.prompter.openFiles.push_back(program);
             r.clickArea(7);
             // Area 0 is the radio of row 0, which has no path, so the program's path is dropped
             // and Save must ask for one.
             r.clickArea(0);
         },
         KeyMapEnd::Open,
         5,
         true,
         {std::string(keymap_texts::kChoosePath)}},
    };
    for (const auto& c : cases) {
        Rig rig;
        rig.open(recordOf(KeyFunctionKind::NoFunction, {}), false);
        c.steps(rig);
        EXPECT_EQ(rig.save(), c.end) << c.what;
        EXPECT_EQ(rig.result.resultKind, c.resultKind) << c.what;
        // keyEnabled is written only when the dialog closes with Ok, so it is compared only then.
        if (c.end == KeyMapEnd::Ok) {
            EXPECT_EQ(rig.result.keyEnabled, c.keyEnabled) << c.what;
        }
        std::vector<std::string> messages;
        for (const auto& m : rig.prompter.messages)
            messages.push_back(m.text);
        EXPECT_EQ(messages, c.messages) << c.what;
    }
}

TEST(KeyMapLogic, HostActionRowsAndTheirPickers) {
    testing::TempFolder folder;
    const std::string song = (folder.path() / "song.mp3").string();
    const std::string notProgram = (folder.path() / "notes.txt").string();
    folder.write("song.mp3", std::vector<std::uint8_t>{1});
    folder.write("notes.txt", std::vector<std::uint8_t>{1});
    Rig rig;
    rig.open(recordOf(KeyFunctionKind::NoFunction, {}));
    rig.tab(3);

    // A cancelled chooser still picks its row; only the path stays empty.
    rig.clickArea(3);  // cancelled: the row is chosen, without a path
    EXPECT_EQ(rig.logic.actionRow(), 0);
    rig.prompter.openFiles.push_back(song);
    rig.clickArea(3);
    EXPECT_EQ(rig.result.resultKind, 4);
    EXPECT_EQ(rig.result.actionPath, song);
    rig.clickArea(3);
    // The first chooser starts in the home folder given to KeyMapLogic; after a file was picked,
    // the row's next chooser starts in that file's folder.
    ASSERT_EQ(rig.prompter.openRequests.size(), 3u);
    EXPECT_EQ(rig.prompter.openRequests[0].filter, "mp3 Files(*.mp3)");
    EXPECT_EQ(rig.prompter.openRequests[0].defaultName, "/home/user");
    EXPECT_EQ(rig.prompter.openRequests[2].defaultName, folder.path().string());  // the row's last folder

    rig.prompter.openFiles.push_back(notProgram);  // the program row takes only programs
    rig.clickArea(7);
    EXPECT_EQ(rig.prompter.messages.back().text, keymap_texts::kNotExecutable.str());
    EXPECT_EQ(rig.logic.actionRow(), 1) << "chosen, without a path";
    EXPECT_EQ(rig.result.actionPath, "");
    // The four choosers and the message box each remove the hook while they run (5 removals), and
    // it is back afterwards.
    EXPECT_EQ(rig.hook.removes, 5) << "each chooser and the message box have their keys";
    EXPECT_TRUE(rig.logic.hookActive());

    rig.prompter.folders.push_back(folder.path().string());
    rig.clickArea(15);
    // The folder row's chooser has its own title and starts in the home folder; its pick sets kind
    // 7 and selects row 3.
    EXPECT_EQ(rig.prompter.folderRequests, std::vector<std::string>{"修改接收路径"});
    EXPECT_EQ(rig.prompter.folderStarts, std::vector<std::string>{"/home/user"});
    EXPECT_EQ(rig.result.resultKind, 7);
    EXPECT_EQ(rig.logic.selectedRow(), 3);

    rig.clickArea(4);  // radio of row 1: the path goes, the kind stays
    EXPECT_EQ(rig.logic.actionRow(), 1);
    EXPECT_EQ(rig.result.actionPath, "");
    EXPECT_EQ(rig.result.resultKind, 7);
}

// The rows of the picture whose radio is lit when the painting ends.
std::vector<int> litRadios(const KeyMapLogic& logic) {
    // Radios are read from the image calls: row r's radio sits at 15, 72 + 30 × r (row 2 at
    // 15,132). The last of the three images drawn at a spot decides, and only enable.png counts as
    // lit.
    testing::RecordingCanvas canvas;
    paintKeyMap(canvas, logic, "/skin/Custom");
    std::array<bool, kActionRows> lit{};
    for (const auto& call : canvas.calls)
        for (int row = 0; row < kActionRows; ++row)
            for (const char* name : {"enable.png", "disable.png", "Disable.png"})
                if (call == std::string("image ") + name + " 15," + std::to_string(72 + 30 * row))
                    lit[row] = std::string(name) == "enable.png";
    std::vector<int> rows;
    for (int row = 0; row < kActionRows; ++row)
        if (lit[row]) rows.push_back(row);
    return rows;
}

// Every way a row of the host-action tab can be chosen without a path keeps the dialog open and
// says so; one radio at most is lit.
TEST(KeyMapLogic, HostActionRowWithoutAPathNeverSaves) {
    // Counted in characters, not UTF-8 bytes: 1 + 254 + 1 = 256, one over the 255 the message
    // names.
    const std::string tooLong = "/" + std::string(254, 'a') + "\u00e9";  // one unit more than fits
    const std::string choosePath(keymap_texts::kChoosePath);
    struct Case {
        const char* what;
        KeyFunctionRecord record;
        std::function<void(Rig&)> steps;
        std::vector<int> lit;
        std::vector<std::string> messages;  // the start of each message
    };
    const Case cases[] = {
        {"cancelled browse on row 0",
         recordOf(KeyFunctionKind::NoFunction, {}),
         [](Rig& r) {
             r.tab(3);
             r.clickArea(3);
         },
         {0},
         {choosePath}},
        {"cancelled browse with a stored path on another row",
         recordOf(KeyFunctionKind::LaunchProgram, {0x0A, 0, 0x41}, 0, "/usr/bin/true"),
         [](Rig& r) { r.clickArea(3); },
         {0},
         {choosePath}},
        {"a path one unit too long",
         recordOf(KeyFunctionKind::NoFunction, {}),
         [&](Rig& r) {
             r.tab(3);
             r.prompter.openFiles.push_back(tooLong);
             r.clickArea(11);
         },
         {2},
         {"所选路径太长：最多只能有 255 个字符", choosePath}},
    };
    for (const auto& c : cases) {
        Rig rig;
        rig.open(c.record, false);
        c.steps(rig);
        // Each way of choosing a row leaves exactly that row lit, even when another row held a
        // stored path.
        EXPECT_EQ(litRadios(rig.logic), c.lit) << c.what;
        EXPECT_EQ(rig.save(), KeyMapEnd::Open) << c.what;
        ASSERT_EQ(rig.prompter.messages.size(), c.messages.size()) << c.what;
        for (std::size_t i = 0; i < c.messages.size(); ++i)
            EXPECT_EQ(rig.prompter.messages[i].text.rfind(c.messages[i], 0), 0u) << c.what;
        EXPECT_TRUE(rig.logic.keyDisabled()) << c.what << ": the box is kept";
    }
}

TEST(KeyMapLogic, CatalogueChoiceIsNeverCarriedToAnotherKey) {
    Rig rig;
    rig.open(recordOf(KeyFunctionKind::CatalogueFunction, {0x00, 0xE0, 0x06, 0x00}));
    EXPECT_EQ(rig.save(), KeyMapEnd::Ok);
    EXPECT_EQ(rig.result.functionName, "复制");
    rig.open(recordOf(KeyFunctionKind::SingleKey, {0x42}, 1));  // the next key
    // Opening for the next key clears the catalogue tree's selection and expansion, so tab 2 has
    // nothing chosen.
    EXPECT_EQ(rig.logic.tree().selected, std::nullopt);
    EXPECT_EQ(rig.logic.tree().expanded, std::nullopt);
    rig.tab(2);
    EXPECT_EQ(rig.save(), KeyMapEnd::Open) << "nothing chosen: the dialog asks";
    ASSERT_EQ(rig.prompter.messages.size(), 1u);
    EXPECT_EQ(rig.prompter.messages[0].text, keymap_texts::kChooseSubItem.str());
}

TEST(KeyMapLogic, CombinationRefusesMediaKeysWithAHint) {
    struct Case {
        Language language;
        const char* hint;
    } const cases[] = {
        {Language::Chinese, "组合键不能包含多媒体键，请改用“单键”"},
        {Language::English, "Media keys work only as a single key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hint);
        InterfaceLanguageScope language(c.language);
        // The hint is painted at 20,165 in #40c0ff at size 14, in the active language.
        const std::string painted = "text " + std::string(c.hint) + " 20,165 #40c0ff 14";
        Rig rig;
        rig.open(recordOf(KeyFunctionKind::NoFunction, {}));
        rig.logic.onFieldFocused(KeyMapField::Combination);
        rig.logic.captureKey(kLCtrl);
        // A media key inside a combination is refused: the buffer and text keep LCtrl alone, and
        // the refusal flag stays set until the next capture.
        rig.logic.captureKey(0xAF);  // volume up
        EXPECT_TRUE(rig.logic.mediaKeyRefused());
        EXPECT_EQ(rig.logic.combinationText(), "LCtrl ");
        EXPECT_EQ(rig.buffer(), (std::vector<std::uint8_t>{kLCtrl, 0, 0, 0}));
        testing::RecordingCanvas canvas;
        paintKeyMap(canvas, rig.logic, "/skin/Custom");
        EXPECT_NE(canvas.indexOf(painted), -1);
        rig.logic.captureKey(0x43);
        EXPECT_FALSE(rig.logic.mediaKeyRefused());
        testing::RecordingCanvas after;
        paintKeyMap(after, rig.logic, "/skin/Custom");
        EXPECT_EQ(after.indexOf(painted), -1) << "the hint goes with the next key";
        EXPECT_EQ(rig.logic.combinationText(), "LCtrl + C ");
        rig.logic.onFieldFocused(KeyMapField::SingleKey);
        rig.logic.captureKey(0xAF);  // a single media key is a consumer entry: taken
        EXPECT_EQ(rig.logic.singleKeyText(), "Volume UP ");
    }
}

TEST(KeyMapLogic, TabSwitchesLeaveTheKeysRecordAlone) {
    auto settings = std::make_unique<Settings>();
    KeyFunctionRecord& record = settings->keyFunctionTable[30];
    record = recordOf(KeyFunctionKind::PlaySound, {0x0A, 0, 0x41}, 0, "/music/a.mp3");
    // Copies the whole table before the dialog runs, so any write through the record reference
    // would show in the comparison.
    const KeyFunctionTable before = settings->keyFunctionTable;
    Rig rig;
    rig.open(record);
    rig.tab(0);
    rig.tab(3);
    EXPECT_EQ(rig.click(keymap_buttons::kCancel), KeyMapEnd::Cancel);
    EXPECT_EQ(settings->keyFunctionTable, before);
}

TEST(KeyMapLogic, ListsOnlyTheMacrosThatReachTheKeyboard) {
    Rig rig(40);
    rig.open(recordOf(KeyFunctionKind::NoFunction, {}));
    // Forty macros are named, but only indices 0..31 are listed, the same range the macro: word
    // accepts.
    EXPECT_EQ(rig.logic.macroNames().size(), 32u);
    EXPECT_EQ(rig.logic.macroNames().back(), "macro31");
}

TEST(KeyMapLogic, RestoreCancelAndClose) {
    Rig rig;
    rig.open(recordOf(KeyFunctionKind::SingleKey, {0x42}, 1));
    // Restore ends with Ok and marks keyCount with kKeyCountRestore; Cancel then resets keyCount
    // to 0.
    EXPECT_EQ(rig.click(keymap_buttons::kRestore), KeyMapEnd::Ok);
    EXPECT_EQ(rig.result.keyCount, kKeyCountRestore);
    EXPECT_EQ(rig.click(keymap_buttons::kCancel), KeyMapEnd::Cancel);
    EXPECT_EQ(rig.result.keyCount, 0);
    EXPECT_EQ(rig.click(keymap_buttons::kClose), KeyMapEnd::Cancel);
    rig.logic.close();
    // The hook installed by open is removed once by close, after both clicks.
    EXPECT_EQ(rig.hook.removes, 1);
}

TEST(KeyMapLogic, HoverLightsButtonsButNeverTheBox) {
    Rig rig;
    rig.open(recordOf(KeyFunctionKind::NoFunction, {}));
    // onMouseMove returns true only when the hover state changes, so moving one pixel within Save
    // gives false.
    EXPECT_TRUE(rig.logic.onMouseMove(280, 257));
    EXPECT_EQ(rig.logic.buttonState(keymap_buttons::kSave), 1);
    EXPECT_FALSE(rig.logic.onMouseMove(281, 257));
    rig.logic.onMouseMove(20, 255);
    // The box never takes a hover state, even with the pointer over it.
    EXPECT_EQ(rig.logic.buttonState(keymap_buttons::kDisableBox), 0);
    rig.logic.onMouseMove(5, 100);
    EXPECT_EQ(rig.logic.buttonState(keymap_buttons::kSave), 0);
    rig.tab(3);
    // On tab 3 the browse buttons light by row; 270,105 lies on row 1's button.
    EXPECT_TRUE(rig.logic.onMouseMove(270, 105));
    EXPECT_EQ(rig.logic.hoveredBrowseRow(), 1);
}

TEST(KeyMapLogic, ShortenedPaths) {
    struct Case {
        const char* path;
        const char* shown;
    };
    const Case cases[] = {
        {"C:\\Music\\song.mp3", "..\\song.mp3"},
        {"/home/u/music/song.mp3", "../song.mp3"},
        {"/a/b/song.mp3", "/a/b/song.mp3"},  // 13 characters
        {"/home/user/music/", "../music/"},
        {"abcdefghijklmnop", "..fghijklmnop"},
        {"/音乐/我的歌曲/很长的歌曲名字.mp3", "../很长的歌曲名字.mp3"},
        {"很长的歌曲名字很长的歌曲名字", "..歌曲名字很长的歌曲名字"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shortenActionPath(c.path), c.shown) << c.path;
}

TEST(KeyMapPainter, LongFileNamesFitTheirField) {
    Rig rig;
    const std::string name = std::string(40, 'x') + ".mp3";
    rig.open(recordOf(KeyFunctionKind::PlaySound, {0x0A, 0, 0x41}, 0, "/home/user/music/" + name));
    testing::RecordingCanvas canvas;
    paintKeyMap(canvas, rig.logic, "/skin/Custom");
    const auto texts = canvas.starting("text ..");
    ASSERT_EQ(texts.size(), 1u);
    const std::string shown = texts[0].substr(5, texts[0].find(' ', 5) - 5);
    // The name must fit the 158 pixels from x 85, where row 0's path starts, to 243, and still end
    // with the extension.
    EXPECT_LE(canvas.textWidth(shown, 14, "Arial"), 243 - 85) << shown;
    EXPECT_TRUE(shown.ends_with("xx.mp3")) << shown;
    EXPECT_NE(texts[0].find(" 85,69 "), std::string::npos);
}

TEST(KeyMapPainter, HostActionTabShowsTheChosenRow) {
    struct Case {
        Language language;
        std::vector<std::string> texts;  // the painted captions, in order
    };
    const Case cases[] = {
        {Language::Chinese,
         {"text 当前按键：A  2,2 #ffffff 14", "text 单键/组合键 10,39 #c0c0c0 14", "text 宏 115,39 #c0c0c0 14",
          "text 基本功能 182,39 #c0c0c0 14", "text 高级功能 259,39 #ffffff 14", "text 播放声音 30,69 #ffffff 14",
          "text 启动程序 30,99 #ffffff 14", "text 打开文件 30,129 #ffffff 14", "text 打开目录 30,159 #ffffff 14",
          "text ../song.mp3 85,69 #ffffff 14", "text 禁用按键 34,249 #ffffff 14", "text 初始值 158,250 #ffffff 14",
          "text 取消 218,250 #ffffff 14", "text 保存 270,250 #ffffff 14"}},
        {Language::English,
         {"text Key: A  2,2 #ffffff 14", "text Keys 10,39 #c0c0c0 14", "text Macros 115,39 #c0c0c0 14",
          "text Functions 182,39 #c0c0c0 14", "text Actions 259,39 #ffffff 14", "text Sound 30,69 #ffffff 14",
          "text Program 30,99 #ffffff 14", "text File 30,129 #ffffff 14", "text Folder 30,159 #ffffff 14",
          "text ../song.mp3 85,69 #ffffff 14", "text Disable key 34,249 #ffffff 14", "text Reset 161,250 #ffffff 14",
          "text Cancel 210,250 #ffffff 14", "text Save 270,250 #ffffff 14"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts.front());
        InterfaceLanguageScope language(c.language);
        Rig rig;
        rig.open(recordOf(KeyFunctionKind::PlaySound, {0x0A, 0, 0x41}, 0, "/home/user/music/song.mp3"));
        testing::RecordingCanvas canvas;
        paintKeyMap(canvas, rig.logic, "/skin/Custom");
        // The first call lays down the skin's background image.
        EXPECT_EQ(canvas.calls.front(), "surface 自定义底.png");
        // The active tab's caption is white (#ffffff) and the others grey (#c0c0c0); only the
        // button captions move between languages.
        EXPECT_EQ(canvas.starting("text "), c.texts);
        EXPECT_NE(canvas.indexOf("image cursor.png 280,30"), -1);
        // At row 0 enable.png is drawn after disable.png, so the sound row shows lit.
        EXPECT_GT(canvas.indexOf("image enable.png 15,72"), canvas.indexOf("image disable.png 15,72"));
        EXPECT_NE(canvas.indexOf("image Disable.png 19,251"), -1);
    }
}

// What the dialog asks and says, in the interface's language: its messages, the folder chooser's
// title and the file choosers' filters.
TEST(KeyMapLogic, SpeaksTheInterfaceLanguage) {
    struct Case {
        Language language;
        const char* chooseFunction;
        const char* tooLong;
        const char* choosePath;
        const char* folderTitle;
        std::vector<std::string> filters;
    };
    const Case cases[] = {
        {Language::Chinese, "请选择子项", "所选路径太长：最多只能有 255 个字符。请选择路径较短的文件或文件夹。",
         "请为所选的功能选择路径，或选择其他功能。", "修改接收路径",
         {"mp3 Files(*.mp3)", "exe Files(*.exe)", "txt Files(*.txt)"}},
        {Language::English, "Choose a function in the list, not a folder.",
         "The selected path is too long: it can have at most 255 characters. Choose a file or folder with a "
         "shorter path.",
         "Choose a path for the selected action, or choose another function.", "Choose a folder",
         {"MP3 files (*.mp3)", "Programs (*.exe)", "Text files (*.txt)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folderTitle);
        InterfaceLanguageScope language(c.language);
        Rig rig;
        rig.open(recordOf(KeyFunctionKind::NoFunction, {}));
        rig.tab(2);
        rig.logic.selectTreeItem(rig.treeItem("多媒体"));
        EXPECT_EQ(rig.save(), KeyMapEnd::Open);
        rig.tab(3);
        for (int row = 0; row < 3; ++row)
            rig.clickArea(4 * row + 3);  // each chooser cancelled
        rig.prompter.openFiles.push_back("/" + std::string(255, 'a'));
        rig.clickArea(3);
        rig.clickArea(15);  // the folder chooser, cancelled
        // Messages arrive in order: the catalogue folder at the first Save, the over-long path,
        // then the missing path at this Save.
        EXPECT_EQ(rig.save(), KeyMapEnd::Open);

        std::vector<std::string> messages;
        for (const auto& message : rig.prompter.messages)
            messages.push_back(message.text);
        EXPECT_EQ(messages, (std::vector<std::string>{c.chooseFunction, c.tooLong, c.choosePath}));
        std::vector<std::string> filters;
        for (const auto& request : rig.prompter.openRequests)
            filters.push_back(request.filter);
        filters.pop_back();  // the second chooser of the sound row
        EXPECT_EQ(filters, c.filters);
        EXPECT_EQ(rig.prompter.folderRequests, std::vector<std::string>{c.folderTitle});
    }
}

}  // namespace
}  // namespace tarnholt
