#include "mainwindow/MacroManagerLaunch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "keys/KeyAssignment.h"
#include "keys/KeyFunctionKind.h"
#include "macros/MacroTestSupport.h"
#include "settings/ConfigurationFile.h"
#include "settings/DefaultKeyTable.h"
#include "settings/MacroLibraryFile.h"
#include "settings/StateFile.h"
#include "support/TempFolder.h"

namespace tarnholt {
namespace {

using namespace testing;

// Keys of the picture used for bindings; 101 shares its key-table slot with key 100.
constexpr std::size_t kKeys[] = {1, 2, 3, 4, 101};
constexpr std::uint8_t kDisabledKey = 5;

class MacroManagerLaunchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::ranges::copy(defaultKeyTable(), settings->image.keyTable().begin());
        std::ranges::fill(settings->image.keyEnableBits(), 0xFF);
        refillKeyCodes(settings->keyFunctionTable);
    }

    // Binds the key to the macro at `index` as the key dialog does.
    void bind(std::size_t key, int index) {
        KeyAssignmentResult result;
        result.currentKey = static_cast<std::uint8_t>(key);
        result.currentKeyCode = recordKeyCodes[key];
        result.resultKind = static_cast<std::uint8_t>(KeyFunctionKind::MacroKey);
        result.macroIndex = index;
        ASSERT_TRUE(finishKeyAssignment(result, *settings, folder.path(), {}).ok());
    }

    KeyEntry entryOf(std::size_t key) const {
        const auto e = settings->image.keyEntry(keySlot(key));
        return {e[0], e[1], e[2], e[3]};
    }

    // Opens the manager on `library`, runs `edit`, presses OK and finishes as the main window does.
    Status runManager(MacroLibrary& library, const std::function<void(MacroManager&)>& edit) {
        ManagerRig rig;
        rig.manager.open(library, macroKeyUse(*settings));
        edit(rig.manager);
        const MacroManagerResult result = rig.manager.accept(library);
        return finishMacroManager(library, result, *settings, folder.path(), prompter);
    }

    TempFolder folder;
    FakePrompter prompter;
    std::unique_ptr<Settings> settings = std::make_unique<Settings>();
};

// Macro k of a test library presses the key A + k: that finds it whatever its name and place.
std::optional<std::size_t> indexOfMacro(const MacroLibrary& library, std::size_t k) {
    for (std::size_t i = 0; i < macro_layout::kRecordCount; ++i)
        if (!library[i].isFree() && library[i].displayStream()[1] == A + k) return i;
    return std::nullopt;
}

// No record moves, whatever the manager does: a key keeps its macro, and only a deletion the
// user confirmed unbinds the keys of the deleted macro.
TEST_F(MacroManagerLaunchTest, KeysKeepTheirMacroWhateverTheManagerDoes) {
    struct Case {
        const char* what;
        std::vector<std::string> names;  // the library's records, in file order
        std::function<void(MacroManager&)> edit;
        bool changes = true;  // false: OK changes nothing at all, not even the files
    };
    const std::vector<Case> cases = {
        {"new macro inserted between bound ones",
         {"宏指令_001", "宏指令_003", "宏指令_004", "宏指令_005", "宏指令_006"},
         [](MacroManager& m) { m.newMacro(); }},
        {"a macro deleted before others",
         {"a", "b", "c", "d", "e"},
         [](MacroManager& m) {
             m.selectMacro(1);
             m.deleteMacro();
         }},
        {"a rename sorts a macro behind others",
         {"a", "b", "c", "d", "e"},
         [](MacroManager& m) { m.renameMacro(0, "x"); }},
        {"the list sorts a library in reverse order", {"e", "d", "c", "b", "a"}, [](MacroManager&) {}, false},
        {"a new macro after a deletion of a bound one",
         {"a", "b", "c", "d", "e"},
         [](MacroManager& m) {
             m.deleteMacro();
             m.newMacro();
         }},
        {"nothing moves", {"a", "b", "c", "d", "e"}, [](MacroManager& m) { m.toggleLoop(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings = std::make_unique<Settings>();
        SetUp();
        std::filesystem::remove(folder / kMacroLibraryFileName);
        std::vector<NamedMacro> macros;
        for (std::size_t i = 0; i < c.names.size(); ++i)
            macros.push_back({c.names[i], static_cast<std::uint16_t>(i + 2),
                              streamsOf({{static_cast<std::uint8_t>(A + i), false}})});
        auto library = libraryOf(macros);
        // Keys bound to macros before and after the moved ones.
        for (std::size_t k = 0; k < std::size(kKeys); ++k)
            bind(kKeys[k], static_cast<int>(k));
        const SettingsImage imageBefore = settings->image;
        const auto tableBefore = std::make_unique<KeyFunctionTable>(settings->keyFunctionTable);

        ASSERT_TRUE(runManager(*library, c.edit).ok());

        for (std::size_t k = 0; k < std::size(kKeys); ++k) {
            const std::size_t key = kKeys[k];
            SCOPED_TRACE("key " + std::to_string(key) + " bound to " + c.names[k]);
            const auto now = indexOfMacro(*library, k);
            if (!now) {
                EXPECT_EQ(entryOf(key), restoreDefaultEntry(key));
                EXPECT_EQ(settings->keyFunctionTable[key].kind(), 0);
                EXPECT_EQ(settings->keyMarks[key], 0);
                continue;
            }
            const KeyEntry bound = macroEntry(static_cast<std::uint8_t>(*now));
            EXPECT_EQ(entryOf(key), bound);
            EXPECT_TRUE(std::ranges::equal(settings->keyFunctionTable[key].data().first<4>(), bound));
            EXPECT_EQ(settings->keyMarks[key], 1);
            if (!c.changes) continue;
            // The keyboard plays the same macro as before.
            const MacroSlot slot = makeMacroSlot((*library)[*now]);
            EXPECT_TRUE(std::ranges::equal(settings->image.macroSlot(*now), slot.bytes));
            EXPECT_EQ(slot.deviceStream()[1], usageOf(static_cast<std::uint8_t>(A + k)));
        }
        if (std::string(c.what) == "nothing moves" || !c.changes) {
            EXPECT_TRUE(std::ranges::equal(settings->image.keyTable(), imageBefore.keyTable()));
            EXPECT_EQ(settings->keyFunctionTable, *tableBefore);
        }
        if (!c.changes) {
            EXPECT_EQ(settings->image, imageBefore);
            EXPECT_FALSE(std::filesystem::exists(folder / kMacroLibraryFileName));
            continue;
        }
        // What is in memory is what the files now hold.
        auto saved = std::make_unique<Settings>();
        ASSERT_TRUE(
            readConfigurationFile(stateFilePath(folder.path()), &saved->image, saved->keyFunctionTable).ok());
        EXPECT_EQ(saved->image.bytes, settings->image.bytes);
        EXPECT_EQ(saved->keyFunctionTable, settings->keyFunctionTable);
        EXPECT_EQ(folder.read(kMacroLibraryFileName),
                  std::vector<std::uint8_t>(library->bytes().begin(), library->bytes().end()));
    }
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(MacroManagerLaunchTest, ADisabledKeyWhoseMacroIsDeletedStaysDisabledAndMarked) {
    auto library = libraryOf({{"a"}, {"b"}});
    bind(kDisabledKey, 0);
    settings->image.setKeyEnabled(keySlot(kDisabledKey), false);
    ASSERT_TRUE(runManager(*library, [](MacroManager& m) { m.deleteMacro(); }).ok());
    EXPECT_EQ(entryOf(kDisabledKey), restoreDefaultEntry(kDisabledKey));
    EXPECT_FALSE(settings->image.keyEnabled(keySlot(kDisabledKey)));
    EXPECT_EQ(settings->keyMarks[kDisabledKey], 1);
}

TEST_F(MacroManagerLaunchTest, AFileThatCannotBeWrittenIsNamedAndNothingInMemoryIsLost) {
    struct Case {
        std::vector<std::string> blocked;
    };
    for (const Case& c : {Case{{kStateFileName}}, Case{{kMacroLibraryFileName}},
                          Case{{kStateFileName, kMacroLibraryFileName}}}) {
        TempFolder place;
        FakePrompter told;
        // A folder in the file's place cannot be replaced by the file.
        for (const std::string& name : c.blocked)
            std::filesystem::create_directories(place / name / "keep");
        auto library = libraryOf({{"a", 3, streamsOf({{A, false}})}});
        const Status status =
            finishMacroManager(*library, MacroManagerResult{true, {}}, *settings, place.path(), told);

        EXPECT_FALSE(status.ok());
        ASSERT_EQ(told.messages.size(), 1u);
        EXPECT_EQ(told.messages[0].caption, "宏管理");
        for (const char* name : {kStateFileName, kMacroLibraryFileName}) {
            const bool blocked = std::ranges::count(c.blocked, name) > 0;
            EXPECT_EQ(told.messages[0].text.find(name) != std::string::npos, blocked) << name;
            if (!blocked) {
                EXPECT_TRUE(std::filesystem::is_regular_file(place / name)) << name;
            }
        }
        // The slots were built all the same: the next save still sends the macro to the keyboard.
        EXPECT_TRUE(std::ranges::equal(settings->image.macroSlot(0), makeMacroSlot((*library)[0]).bytes));
    }
}

}  // namespace
}  // namespace tarnholt
