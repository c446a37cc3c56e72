// Keys bound to macros keep them across what the main window does after the macro manager's
// 确定: every manager edit against 取消, a close with a restart, and 保存, checked on the emulated
// keyboard. The binding soak (bench/binding_soak.cpp) runs the same world at random.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/MacroBindingWorld.h"
#include "support/TempFolder.h"

namespace tarnholt {
namespace {

using namespace testing;

// Macros a, b, c in records 0..2, keys 1, 2, 3 bound to them, all saved to the keyboard.
struct BoundLibrary {
    TempFolder folder;
    MacroBindingWorld world{folder.path()};

    BoundLibrary() {
        world.openManager();
        for (int i = 0; i < 3; ++i)
            world.newMacro();
        for (std::size_t row = 0; row < 3; ++row)
            world.manager().renameMacro(row, std::string(1, static_cast<char>('a' + row)));
        world.managerOk();
        for (std::size_t key = 1; key <= 3; ++key)
            world.bind(key, key - 1);
        world.save();
    }
    // The row of the macro now named `name`.
    std::size_t row(const std::string& name) {
        const auto& names = world.manager().macroNames();
        return static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
    }
};

TEST(MacroBinding, KeysKeepTheirMacroAfterEveryEditAndEveryMainWindowAction) {
    struct Edit {
        const char* what;
        std::function<void(BoundLibrary&)> run;
    };
    const Edit edits[] = {
        {"new", [](BoundLibrary& b) { b.world.newMacro(); }},
        {"delete",
         [](BoundLibrary& b) {
             b.world.manager().selectMacro(b.row("a"));
             b.world.deleteSelected(true);
         }},
        // Renamed to sort last: the list moves it, the record stays.
        {"rename", [](BoundLibrary& b) { b.world.manager().renameMacro(b.row("a"), "z"); }},
    };
    struct After {
        const char* what;
        std::function<void(MacroBindingWorld&)> run;
    };
    const After afters[] = {
        {"取消, 保存",
         [](MacroBindingWorld& w) {
             w.cancel();
             w.save();
         }},
        {"close, restart, 保存",
         [](MacroBindingWorld& w) {
             w.closeAndRestart();
             w.save();
         }},
        {"保存, close, restart",
         [](MacroBindingWorld& w) {
             w.save();
             w.closeAndRestart();
         }},
        {"取消, manager 确定 again, 保存",
         [](MacroBindingWorld& w) {
             w.cancel();
             w.openManager();
             w.newMacro();
             w.managerOk();
             w.save();
         }},
    };
    for (const Edit& edit : edits) {
        for (const After& after : afters) {
            SCOPED_TRACE(std::string(edit.what) + " 确定, then " + after.what);
            BoundLibrary bound;
            bound.world.openManager();
            edit.run(bound);
            bound.world.managerOk();
            bound.world.check();
            after.run(bound.world);
            bound.world.check();
            EXPECT_EQ(bound.world.violation(), "") << bound.world.describe();
        }
    }
}

// The only binding a manager session changes: a key whose macro the user deleted, after a question
// that named the key.
TEST(MacroBinding, OnlyAConfirmedDeletionUnbindsAndItsQuestionNamesTheKeys) {
    BoundLibrary bound;
    bound.world.openManager();
    bound.world.manager().selectMacro(bound.row("b"));
    bound.world.deleteSelected(false);
    bound.world.deleteSelected(true);
    const auto& asked = bound.world.managerPrompter().messages;
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].text, asked[1].text);
    EXPECT_NE(asked[0].text.find("将恢复默认功能"), std::string::npos) << asked[0].text;
    bound.world.managerOk();
    bound.world.save();
    EXPECT_EQ(bound.world.violation(), "");
    // Key 2 plays its factory function on the keyboard; keys 1 and 3 their macros.
    EXPECT_EQ(bound.world.emulator().memory().keyTable[keySlot(2) * 4], restoreDefaultEntry(2)[0]);
    EXPECT_EQ(bound.world.describe(), " key1->#0 key3->#2");
}

// Opening the manager on a library in reverse name order and pressing 确定 changes nothing.
TEST(MacroBinding, OkWithoutEditsChangesNothingOnTheKeyboard) {
    BoundLibrary bound;
    bound.world.openManager();
    for (std::size_t row = 0; row < 3; ++row)
        bound.world.manager().renameMacro(bound.row(std::string(1, static_cast<char>('a' + row))),
                                          std::string(1, static_cast<char>('z' - row)));
    bound.world.managerOk();
    bound.world.save();
    const KeyboardMemory before = bound.world.emulator().memory();
    bound.world.openManager();
    bound.world.managerOk();
    bound.world.save();
    EXPECT_EQ(bound.world.emulator().memory().keyTable, before.keyTable);
    EXPECT_EQ(bound.world.emulator().memory().macroSlots, before.macroSlots);
    EXPECT_EQ(bound.world.violation(), "");
}

}  // namespace
}  // namespace tarnholt
