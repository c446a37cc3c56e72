#include "common/Win32ShellLauncher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "common/PathText.h"
#include "support/TempFolder.h"

namespace tarnholt {
namespace {

TEST(Win32ShellLauncher, RefusesWhatDoesNotExistOrCannotRun) {
    testing::TempFolder folder;
    std::ofstream(folder / "notes.txt") << "text";
    Win32ShellLauncher launcher;
    const auto missing = pathToUtf8(folder / "missing.mp3");
    EXPECT_FALSE(launcher.open(missing).ok());
    EXPECT_FALSE(launcher.open("").ok());
    EXPECT_FALSE(launcher.startProgram(missing).ok());
    EXPECT_FALSE(launcher.startProgram(pathToUtf8(folder / "notes.txt")).ok());  // not a program
    EXPECT_FALSE(launcher.startProgram(pathToUtf8(folder.path())).ok());         // a folder
    EXPECT_FALSE(launcher.startProgram("tarnholt-no-such-program.exe").ok());
    EXPECT_NE(launcher.open(missing).error().find("missing.mp3"), std::string::npos);
}

// A batch file in a folder with a Chinese name waits until the test lets it go (so a launcher
// that waited would not return), then writes the folder it runs in and its first argument.
TEST(Win32ShellLauncher, StartsAProgramInItsOwnFolderWithoutWaiting) {
    testing::TempFolder temp;
    const auto folder = temp / "启动 程序";
    std::filesystem::create_directory(folder);
    std::ofstream(folder / "probe.cmd") << "@echo off\r\n"
                                           ":wait\r\n"
                                           "if not exist go (ping -n 1 127.0.0.1 >nul & goto wait)\r\n"
                                           "cd > where.tmp\r\n"
                                           "echo %~1>> where.tmp\r\n"
                                           "move where.tmp where.txt >nul\r\n";

    Win32ShellLauncher launcher;
    const Status started = launcher.startProgram(pathToUtf8(folder / "probe.cmd"), {"argument one"});
    ASSERT_TRUE(started.ok()) << started.error();
    EXPECT_FALSE(std::filesystem::exists(folder / "where.txt"));
    std::ofstream(folder / "go").put('\n');

    for (int i = 0; i < 1000 && !std::filesystem::exists(folder / "where.txt"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(folder / "where.txt");
    std::string where, argument;
    std::getline(in, where);
    std::getline(in, argument);
    // The batch file writes in the console's code page; only the ASCII tail is compared exactly.
    EXPECT_NE(where.find(pathToUtf8(temp.path().filename())), std::string::npos) << where;
    EXPECT_EQ(argument.substr(0, argument.find_last_not_of("\r ") + 1), "argument one");
}

TEST(Win32ShellLauncher, CommandLinesKeepEachArgumentWhole) {
    struct Case {
        std::vector<std::string> arguments;
        std::wstring line;
    };
    for (const Case& c :
         {Case{{"plain", "two words"}, L"plain \"two words\""}, Case{{""}, L"\"\""},
          Case{{"say \"hi\""}, L"\"say \\\"hi\\\"\""},
          Case{{"C:\\dir with space\\"}, L"\"C:\\dir with space\\\\\""},
          Case{{"C:\\no\\space\\"}, L"C:\\no\\space\\"}, Case{{"复制 名"}, L"\"\u590D\u5236 \u540D\""}}) {
        EXPECT_EQ(windowsCommandLine(c.arguments), c.line);
    }
}

}  // namespace
}  // namespace tarnholt
