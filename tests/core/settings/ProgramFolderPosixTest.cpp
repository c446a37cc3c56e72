// The XDG base directory rules of a Linux installation: POSIX absolute paths and permission bits.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "settings/ProgramFolder.h"
#include "support/TempFolder.h"

namespace tarnholt {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// The two strings of UserEnvironment act as XDG_DATA_HOME and then HOME. An absolute XDG_DATA_HOME
// gets tarnholt appended. Otherwise an absolute HOME gets .local/share/tarnholt appended. A
// relative value counts as unset, and with neither usable the call fails.
TEST(ProgramFolders, UserDataFolderFollowsTheBaseDirectoryRules) {
    struct Case {
        const char* name;
        UserEnvironment environment;
        const char* expected;  // nullptr: a failure
    };
    const Case cases[] = {
        {"XDG_DATA_HOME wins", {"/data/home", "/home/ada"}, "/data/home/tarnholt"},
        {"unset: the default under HOME", {"", "/home/ada"}, "/home/ada/.local/share/tarnholt"},
        {"a relative XDG_DATA_HOME is ignored", {"data", "/home/ada"}, "/home/ada/.local/share/tarnholt"},
        {"XDG_DATA_HOME alone is enough", {"/data/home", ""}, "/data/home/tarnholt"},
        {"no home at all", {"", ""}, nullptr},
        {"a relative home is no home", {"", "ada"}, nullptr},
    };
    // A null expected checks only that the call failed. Otherwise the error text is printed if no
    // folder came back.
    for (const auto& c : cases) {
        const auto folder = userDataFolder(c.environment);
        if (c.expected == nullptr) {
            EXPECT_FALSE(folder.ok()) << c.name;
            continue;
        }
        ASSERT_TRUE(folder.ok()) << c.name << ": " << folder.error();
        EXPECT_EQ(*folder, fs::path(c.expected)) << c.name;
    }
}

// An install prefix with bin/ and the program folder beside it, and a build folder with nothing.
class LocateFolders : public ::testing::Test {
  protected:
    // Only bin has the program folder beside it, which is what lets an executable in bin count as
    // installed. Build has nothing beside it.
    void SetUp() override {
        fs::create_directories(bin);
        fs::create_directories(bin / installedProgramFolder());
        fs::create_directories(build);
    }
    TempFolder root;
    const fs::path bin = root / "prefix/bin";
    const fs::path build = root / "build/src";
    const UserEnvironment user{"/data/home", "/home/ada"};
};

// When installed, program is prefix/share/tarnholt and data is the user data folder, or the
// --folder option if one is given. Otherwise both folders are the executable's folder, or both are
// the option. A home is needed only when the program is installed and no option is given.
TEST_F(LocateFolders, InstalledSplitsTheFoldersElseOneFolder) {
    const fs::path share = (root / "prefix/share/tarnholt").lexically_normal();
    struct Case {
        const char* name;
        fs::path executable, option;
        UserEnvironment environment;
        ProgramFolders expected;
    };
    const Case cases[] = {
        {"installed", bin, {}, user, {share, "/data/home/tarnholt"}},
        {"build folder", build, {}, user, {build, build}},
        {"--folder, installed: the data folder only", bin, "/tmp/kb", user, {share, "/tmp/kb"}},
        {"--folder, installed, needs no home", bin, "/tmp/kb", {}, {share, "/tmp/kb"}},
        {"--folder, build folder", build, "/tmp/kb", user, {"/tmp/kb", "/tmp/kb"}},
        {"build folder needs no home", build, {}, {}, {build, build}},
    };
    for (const auto& c : cases) {
        const auto folders = locateProgramFolders(c.executable, c.option, c.environment);
        ASSERT_TRUE(folders.ok()) << c.name << ": " << folders.error();
        // The program folder is compared after lexically_normal, since it may be reached from bin
        // through steps such as ".."; the data folder is compared as it stands.
        EXPECT_EQ(folders->program.lexically_normal(), c.expected.program) << c.name;
        EXPECT_EQ(folders->data, c.expected.data) << c.name;
    }
    // Installed, with no option and an empty environment, there is no user data folder to find, so
    // the call must fail.
    EXPECT_FALSE(locateProgramFolders(bin, {}, {}).ok()) << "installed without a home";
}

// createDataFolder creates the missing parents and the folder itself with owner-only permissions.
// It leaves folders that already exist as they were, succeeds again once the folder exists, and
// fails where a regular file stands at the path or along it.
TEST(ProgramFolders, DataFolderIsMadePrivateOnlyWhereItIsMissing) {
    TempFolder root;
    const fs::path home = root / "home";
    fs::create_directory(home);
    // home gets 0750 rather than 0700, so the later check can tell that an existing folder was not
    // reset.
    fs::permissions(home, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    const fs::path data = home / ".local/share/tarnholt";

    ASSERT_TRUE(createDataFolder(data).ok());
    // Masking with perms::all keeps only the read, write and execute bits of owner, group and
    // other, so each created level must be exactly 0700.
    for (const fs::path& made : {home / ".local", home / ".local/share", data})
        EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all) << made;
    EXPECT_EQ(fs::status(home).permissions() & fs::perms::all,
              fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec)
        << "a folder that was there is left as it is";
    EXPECT_TRUE(createDataFolder(data).ok()) << "the second start";

    // root/file is a regular file: both the path itself and a path through it must fail.
    std::ofstream(root / "file") << "x";
    EXPECT_FALSE(createDataFolder(root / "file").ok());
    EXPECT_FALSE(createDataFolder(root / "file/tarnholt").ok());
}

}  // namespace
}  // namespace tarnholt
