/*
 * Checks how a key's host action is found in the key function table and run through a
 * ShellLauncher. The path is split at its last separator, the first matching record wins, programs
 * are started and every other kind is opened.
 */
#include "keys/HostAction.h"

#include <gtest/gtest.h>

#include "common/Utf16.h"
#include "fakes/FakeShellLauncher.h"

namespace tarnholt {
namespace {

TEST(HostAction, SplitsAtTheLastSeparator) {
    struct Case {
        const char* path;
        const char* directory;
        const char* fileName;
    };
    // A trailing separator leaves an empty file name, no separator puts the whole string in
    // directory, and a lone leading separator leaves directory empty.
    const Case cases[] = {
        {"/home/user/Music/a.mp3", "/home/user/Music", "a.mp3"},
        {"/true", "", "true"},
        {"/home/user/Games/", "/home/user/Games", ""},
        {"a.mp3", "a.mp3", ""},  // no separator: all directory
        {"", "", ""},
#if !defined(_WIN32)
        {"/music/C:\\Music\\a.mp3", "/music", "C:\\Music\\a.mp3"},  // a backslash is part of a name here
#endif
    };
    for (const Case& c : cases) {
        const SplitPath split = splitActionPath(c.path);
        EXPECT_EQ(split.directory, c.directory) << c.path;
        EXPECT_EQ(split.fileName, c.fileName) << c.path;
    }
}

class HostActionTest : public ::testing::Test {
  protected:
    // Writes one record's code, kind and UTF-16 path, leaving the other records as the table built
    // them.
    void give(std::size_t record, std::uint8_t code, KeyFunctionKind kind, const char* path) {
        table[record].keyCode() = code;
        table[record].kind() = static_cast<std::uint8_t>(kind);
        table[record].setActionPath(utf8ToUtf16(path));
    }
    KeyFunctionTable table;
    testing::FakeShellLauncher launcher;
};

// Record 3 shares code 0x1B with record 200 but has a catalogue kind, so it is passed over; for
// 0x5D, record 100 comes before 101 and wins.
TEST_F(HostActionTest, FindsTheFirstRecordWithAHostActionKindAndTheCode) {
    give(3, 0x1B, KeyFunctionKind::CatalogueFunction, "/catalogue");  // never started
    give(100, 0x5D, KeyFunctionKind::OpenFile, "/first/a.txt");
    give(101, 0x5D, KeyFunctionKind::OpenFolder, "/second");
    give(200, 0x1B, KeyFunctionKind::PlaySound, "/home/user/Music/a.mp3");

    const auto apps = findHostAction(table, 0x5D);
    ASSERT_TRUE(apps);
    EXPECT_EQ(apps->record, 100u);
    EXPECT_EQ(apps->path, "/first/a.txt");

    const auto esc = findHostAction(table, 0x1B);
    ASSERT_TRUE(esc);
    EXPECT_EQ(esc->record, 200u);
    EXPECT_EQ(esc->kind, KeyFunctionKind::PlaySound);
    EXPECT_EQ(esc->split.directory, "/home/user/Music");
    EXPECT_EQ(esc->split.fileName, "a.mp3");

    EXPECT_FALSE(findHostAction(table, 0x41));
}

// LaunchProgram goes to startProgram and OpenFolder to open, each carrying the path as given.
TEST_F(HostActionTest, RunsProgramsAndOpensEverythingElse) {
    give(0, 0x1B, KeyFunctionKind::LaunchProgram, "/usr/bin/true");
    give(1, 0x70, KeyFunctionKind::OpenFolder, "/home/user/音乐");
    give(2, 0x71, KeyFunctionKind::OpenFile, "relative.txt");

    EXPECT_TRUE(runHostAction(table, 0x1B, launcher).ok());
    EXPECT_TRUE(runHostAction(table, 0x70, launcher).ok());
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0].first, "/usr/bin/true");
    EXPECT_EQ(launcher.opened, (std::vector<std::string>{"/home/user/音乐"}));

    // Nothing to start, a path without a folder, and a failing start are failures to log.
    EXPECT_FALSE(runHostAction(table, 0x42, launcher).ok());
    EXPECT_FALSE(runHostAction(table, 0x71, launcher).ok());
    launcher.fail = true;
    EXPECT_FALSE(runHostAction(table, 0x70, launcher).ok());
    // After the first two calls, only the failing 0x70 call reached the launcher: 0x42 has no
    // record and the relative path is refused before open. So opened holds 2 entries and started
    // stays at 1.
    EXPECT_EQ(launcher.opened.size(), 2u);
    EXPECT_EQ(launcher.started.size(), 1u);
}

}  // namespace
}  // namespace tarnholt
