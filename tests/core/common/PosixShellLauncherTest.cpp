/*
 * Tests that open and startProgram refuse paths that are missing, empty, not executable, folders
 * or unknown program names, and that startProgram returns at once and runs the program in its own
 * folder with its arguments intact.
 */
#include "common/PosixShellLauncher.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "support/TempFolder.h"

namespace tarnholt {
namespace {

TEST(PosixShellLauncher, RefusesWhatDoesNotExistOrCannotRun) {
    testing::TempFolder folder;
    std::ofstream(folder / "notes.txt") << "text";
    PosixShellLauncher launcher;
    const auto missing = (folder / "missing.mp3").string();
    EXPECT_FALSE(launcher.open(missing).ok());
    EXPECT_FALSE(launcher.open("").ok());
    EXPECT_FALSE(launcher.startProgram(missing).ok());
    EXPECT_FALSE(launcher.startProgram((folder / "notes.txt").string()).ok());  // not executable
    EXPECT_FALSE(launcher.startProgram(folder.path().string()).ok());           // a folder
    EXPECT_FALSE(launcher.startProgram("tarnholt-no-such-program").ok());
    const Status status = launcher.open(missing);
    EXPECT_NE(status.error().find("missing.mp3"), std::string::npos);
}

TEST(PosixShellLauncher, StartsAProgramInItsOwnFolderWithoutWaiting) {
    testing::TempFolder folder;
    // The script waits for go in its working folder up to 200 times 0.05 s, then writes pwd and
    // its first argument to a temporary file renamed into place, so the test never reads a
    // half-written file.
    const auto script = folder / "probe.sh";
    // The script waits until the test lets it go, so a launcher that waited would not return.
    std::ofstream(script)
        << "#!/bin/sh\nn=0\nwhile [ ! -e go ] && [ $n -lt 200 ]; do sleep 0.05; n=$((n+1)); done\n"
           "pwd > where.txt.tmp\necho \"$1\" >> where.txt.tmp\nmv where.txt.tmp where.txt\n";
    ::chmod(script.c_str(), 0755);

    PosixShellLauncher launcher;
    ASSERT_TRUE(launcher.startProgram(script.string(), {"argument one"}).ok());
    EXPECT_FALSE(std::filesystem::exists(folder / "where.txt"));
    std::ofstream(folder / "go").put('\n');

    // Polls up to 500 times 10 ms for the result.
    for (int i = 0; i < 500 && !std::filesystem::exists(folder / "where.txt"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(folder / "where.txt");
    std::string where, argument;
    std::getline(in, where);
    std::getline(in, argument);
    // Both sides are made canonical, so a temporary folder reached through a link still compares
    // equal.
    EXPECT_EQ(std::filesystem::canonical(where), std::filesystem::canonical(folder.path()));
    EXPECT_EQ(argument, "argument one");
}

}  // namespace
}  // namespace tarnholt
