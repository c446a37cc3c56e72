/*
 * Tests the window-side transfers with a FakePrompter that supplies the paths a user would choose
 * and records every chooser request and message. Files live in a TempFolder that also serves as
 * the profile folder holding the macro library file. A configuration import reads the chosen file,
 * applies it to Settings and the MacroLibrary, saves the library file and shows one message. A
 * refused or unreadable file leaves all three unchanged. The last test drives the macro manager's
 * import and export, checking the library after accept.
 */
#include "exchange/WindowTransfer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>

#include "exchange/ExchangeTexts.h"
#include "fakes/FakeKeyboardHook.h"
#include "fakes/FakePerformanceCounter.h"
#include "fakes/FakePrompter.h"
#include "keycodes/KeyLayout.h"
#include "keys/KeyEntry.h"
#include "settings/DefaultKeyTable.h"
#include "settings/MacroLibraryFile.h"
#include "support/TempFolder.h"

namespace tarnholt::exchange {
namespace {

// Where the window's choosers start: the user's home, never the profile folder.
const std::filesystem::path kHome = "/home/someone";

using tarnholt::testing::FakePrompter;
using tarnholt::testing::TempFolder;

constexpr const char* kGoodFile = R"({"format": "tarnholt-config", "version": 1,
  "settings": {"brightness": 7},
  "keys": [{"key": "F1", "function": "macro:Fire"}],
  "macros": [{"name": "Fire", "events": [{"key": "Q", "down": true}, {"key": "Q", "down": false}]}]})";

class WindowTransferTest : public ::testing::Test {
  protected:
    // Sets a factory key table with every key enabled and brightness 50, so the file's brightness
    // 7 is a visible change.
    void SetUp() override {
        std::ranges::copy(defaultKeyTable(), settings->image.keyTable().begin());
        std::ranges::fill(settings->image.keyEnableBits(), 0xFF);
        settings->image.lightBrightness() = 50;
    }
    // Writes text into the temp folder and returns its UTF-8 path, which tests queue in
    // prompter.openFiles as the chosen file.
    std::string write(const char* name, const std::string& text) {
        folder.write(name, std::vector<std::uint8_t>(text.begin(), text.end()));
        return pathToUtf8(folder.path() / name);
    }
    TempFolder folder;
    FakePrompter prompter;
    std::unique_ptr<Settings> settings = std::make_unique<Settings>();
    std::unique_ptr<MacroLibrary> library = std::make_unique<MacroLibrary>();
    // Declared last because members are built in declaration order, so the folder, prompter,
    // settings and library it refers to exist first.
    WindowConfigurationTransfer transfer{*settings, *library, folder.path(), prompter, kHome};
};

TEST_F(WindowTransferTest, ImportGoesIntoTheConfigurationAndTheLibraryFile) {
    prompter.openFiles.push_back(write("good.json", kGoodFile));
    EXPECT_TRUE(transfer.importConfiguration().ok());
    // The open chooser starts at kHome, not at the profile folder.
    EXPECT_EQ(prompter.openRequests.back().defaultName, pathToUtf8(kHome));
    EXPECT_EQ(settings->image.lightBrightness(), 7);
    EXPECT_EQ((*library)[0].name(), "Fire");
    // F1's slot now plays a macro.
    EXPECT_EQ(settings->image.keyEntry(keySlot(1))[0], key_entry::kMacro);
    auto saved = std::make_unique<MacroLibrary>();
    // The profile folder's library file is read back into a fresh library and must hold the
    // imported macro.
    ASSERT_TRUE(loadMacroLibraryFile(folder.path(), saved->bytes()));
    EXPECT_EQ(*saved, *library) << "the key's macro is on disk before the key reaches the keyboard";
    EXPECT_EQ(prompter.messages.back().text, exchange_texts::kImported.str());

    // Exported again it reads the same.
    prompter.saveFiles.push_back(pathToUtf8(folder.path() / "out.json"));
    EXPECT_TRUE(transfer.exportConfiguration().ok());
    const auto out = folder.read("out.json");
    // F1 is written with its macro's name.
    EXPECT_NE(std::string(out.begin(), out.end()).find(R"({"key": "F1", "function": "macro:Fire"})"),
              std::string::npos);
}

TEST_F(WindowTransferTest, ABadFileChangesNothingAndNamesItsProblemsInTheWindowsLanguage) {
    // Compared after each case: no case may change the image.
    const SettingsImage before = settings->image;
    const std::string missing = pathToUtf8(folder.path() / "gone.json");
    struct Case {
        Language language;
        bool exists;  // else the chosen file is gone
        Text heading;
        std::string problem;
    };
    const Case cases[] = {
        {Language::Chinese, true, exchange_texts::kRefused, "keys[0].function：未知的功能 \"foo\"；可用的功能：key:NAME, "},
        {Language::English, true, exchange_texts::kRefused,
         "keys[0].function: unknown function \"foo\"; the functions are key:NAME, "},
        {Language::Chinese, false, exchange_texts::kReadFailed, missing + "\n无法打开 " + missing},
        {Language::English, false, exchange_texts::kReadFailed, missing + "\ncannot open " + missing},
    };
    for (const Case& c : cases) {
        // Sets the interface language for this case only.
        const InterfaceLanguageScope language(c.language);
        prompter.messages.clear();
        // An existing bad file leads to the refused heading; a missing path leads to the
        // read-failed heading.
        prompter.openFiles.push_back(
            c.exists ? write("bad.json", R"({"format": "tarnholt-config", "version": 1, "keys": [{"key": "F1", "function": "foo"}]})")
                     : missing);
        EXPECT_FALSE(transfer.importConfiguration().ok());
        EXPECT_EQ(settings->image, before);
        EXPECT_TRUE((*library)[0].isFree());
        // No library file is written, since a refused or unread import saves nothing.
        EXPECT_FALSE(std::filesystem::exists(macroLibraryFilePath(folder.path())));
        // One message per case, starting with the heading and then the problem; for a missing
        // file, the path is followed by the open failure on the next line.
        ASSERT_EQ(prompter.messages.size(), 1u);
        // The heading and what went wrong, both in the window's language; paths as they are.
        EXPECT_TRUE(prompter.messages[0].text.starts_with(c.heading.in(c.language) + c.problem))
            << prompter.messages[0].text;
    }
}

TEST_F(WindowTransferTest, AnImportsNotesAndTheChoosersReadInTheWindowsLanguage) {
    // A path in the temp folder that is never created, so the program assignment is accepted with
    // a note that it does not exist.
    const std::string gone = pathToUtf8(folder.path() / "gone");
    // Escaped as JSON: a Windows path holds backslashes.
    const std::string file = write("notes.json", R"({"format": "tarnholt-config", "version": 1,
        "keys": [{"key": "F1", "function": )" + nlohmann::json("program:" + gone).dump() + "}]}");
    struct Case {
        Language language;
        std::string message, title, filter;
    };
    const Case cases[] = {
        {Language::Chinese, "已导入。请注意：\nkeys[0].function：" + gone + " 在这台电脑上不存在\n", "导入配置",
         "JSON 文件 (*.json)"},
        {Language::English, "Imported. Please note:\nkeys[0].function: " + gone + " does not exist here\n",
         "Import configuration", "JSON files (*.json)"},
    };
    for (const Case& c : cases) {
        const InterfaceLanguageScope language(c.language);
        prompter.messages.clear();
        prompter.openFiles.push_back(file);
        // The note does not refuse the file: the import succeeds and its one message lists the
        // note.
        EXPECT_TRUE(transfer.importConfiguration().ok());
        EXPECT_EQ(prompter.openRequests.back().title, c.title);
        EXPECT_EQ(prompter.openRequests.back().filter, c.filter);
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_EQ(prompter.messages[0].text, c.message);
    }
}

TEST_F(WindowTransferTest, TheMacroManagerExportsTheSelectedMacroAndImportsIntoItsWorkingLibrary) {
    tarnholt::testing::FakeKeyboardHook hook;
    tarnholt::testing::FakePerformanceCounter counter;
    MacroManager manager(hook, counter, prompter);
    manager.open(*library);
    prompter.openFiles.push_back(write(
        "m.json", R"({"format": "tarnholt-macros", "version": 1, "macros": [
          {"name": "b", "loops": 4, "events": [{"key": "B", "down": true}]},
          {"name": "a", "events": [{"delay_ms": 300}, {"mouse": "right", "down": false}]}]})"));
    importMacros(manager, prompter, kHome);
    // The file lists b and then a; the manager's names come back as a, b.
    EXPECT_EQ(manager.macroNames(), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(prompter.messages.empty());

    // Index 1 in that list is b.
    manager.selectMacro(1);
    prompter.saveFiles.push_back(pathToUtf8(folder.path() / "b.json"));
    exportSelectedMacro(manager, prompter, kHome);
    EXPECT_EQ(prompter.openRequests.back().defaultName, pathToUtf8(kHome));
    EXPECT_EQ(prompter.saveRequests.back().defaultName, pathToUtf8(kHome));
    const auto out = folder.read("b.json");
    // The export carries b's loop count.
    EXPECT_NE(std::string(out.begin(), out.end()).find(R"("loops": 4)"), std::string::npos);

    manager.accept(*library);
    // Records never move: each took the lowest free record in the order of the file.
    EXPECT_EQ((*library)[0].name(), "b");
    EXPECT_EQ((*library)[0].loopCount(), 4);
    EXPECT_EQ((*library)[1].name(), "a");
}

}  // namespace
}  // namespace tarnholt::exchange
