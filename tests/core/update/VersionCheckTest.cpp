/*
 * Tests the firmware version check: when the version file counts as newer than the keyboard, and
 * what the check does after that. With an updater in the program folder the user is asked, and OK
 * starts it through the launcher. Without one, the user gets a notice once per firmware version,
 * and that is recorded in the data folder. The fake prompter records every message and answers
 * from a queue; the fake launcher records starts and can be told to fail; temporary folders act as
 * the program and data folders. The last test runs the check on versions read from an emulated
 * keyboard through a device link.
 */
#include "update/VersionCheck.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>
#include <optional>
#include <string>

#include "device/DeviceLink.h"
#include "device/emulator/KeyboardEmulator.h"
#include "fakes/FakePrompter.h"
#include "fakes/FakeShellLauncher.h"
#include "fakes/RecordingSink.h"
#include "fakes/VirtualPacer.h"
#include "settings/VersionFile.h"
#include "support/TempFolder.h"

namespace tarnholt {
namespace {

// Major bytes are compared first and minor bytes only on a tie: 2.0 against 1.9 is due even though
// 0 < 9, and 1.2 against 2.0 is not.
TEST(VersionCheck, AsksOnlyWhenTheKeyboardIsOlder) {
    struct Case {
        DeviceVersion file, device;
        bool due;
    };
    const Case cases[] = {
        {{1, 2}, {1, 1}, true},   {{1, 2}, {1, 2}, false}, {{1, 2}, {2, 0}, false},
        {{2, 0}, {1, 9}, true},   {{0, 0}, {0, 0}, false},  // no VER.bin never asks
        {{200, 0}, {9, 9}, true},                           // unsigned bytes
    };
    for (const Case& c : cases) {
        // The streamed text names the failing pair, e.g. 1.2 vs 1.1, since a bare failure inside
        // the loop would not say which case broke.
        EXPECT_EQ(updateDue(c.file, c.device), c.due) << int(c.file[0]) << "." << int(c.file[1]) << " vs "
                                                      << int(c.device[0]) << "." << int(c.device[1]);
    }
}

// An updater this user may start, in the program folder.
void putUpdater(const std::filesystem::path& programFolder) {
    // The temporary stream closes at the end of this statement, so the script exists before its
    // permissions are changed.
    std::ofstream(updaterPath(programFolder)) << "#!/bin/sh\n";
    // perm_options::add keeps whatever bits the file was created with and only adds owner execute.
    std::filesystem::permissions(updaterPath(programFolder), std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
}

TEST(VersionCheck, WithAnUpdaterTheUserIsAskedAndOkStartsIt) {
    testing::TempFolder folder;
    putUpdater(folder.path());
    struct Case {
        DeviceVersion device;
        std::optional<PromptAnswer> answer;  // nothing: no prompt expected
        bool launcherFails;
        bool ok;
        VersionCheckOutcome outcome;
    };
    // A keyboard at 1.0 matches the required version, so no question is asked; the failing case's
    // outcome is left empty because it is never read.
    const Case cases[] = {
        {{1, 0}, std::nullopt, false, true, VersionCheckOutcome::UpToDate},
        {{0, 9}, PromptAnswer::Cancel, false, true, VersionCheckOutcome::Declined},
        {{0, 9}, PromptAnswer::Ok, false, true, VersionCheckOutcome::UpdaterStarted},
        {{0, 9}, PromptAnswer::Ok, true, false, {}},  // the start failed: said and returned
    };
    for (const Case& c : cases) {
        testing::FakePrompter prompter;
        testing::FakeShellLauncher launcher;
        launcher.fail = c.launcherFails;
        if (c.answer) prompter.answers.push_back(*c.answer);

        const auto result =
            checkFirmwareVersion({{1, 0, 0, 0}, c.device, folder.path(), folder.path()}, prompter, launcher);
        ASSERT_EQ(result.ok(), c.ok);
        if (c.ok) {
            EXPECT_EQ(*result, c.outcome);
        }
        // One question, plus one failure message when the launcher fails: the bool adds 0 or 1, so
        // a failing start expects 2 messages.
        ASSERT_EQ(prompter.messages.size(), c.answer ? 1u + c.launcherFails : 0u);
        if (c.answer) {
            EXPECT_EQ(prompter.messages[0].text, "检测到键盘版本与Driver的版本不匹配，是否进行更新？");
            EXPECT_EQ(prompter.messages[0].caption, "固件更新");
            EXPECT_EQ(prompter.messages[0].buttons, PromptButtons::OkCancel);
        }
        if (c.launcherFails) {
            EXPECT_EQ(prompter.messages[1].text, kUpdaterFailedText.str() + result.status().error());
        }
        // Only an OK answer reaches the launcher; Cancel and the up-to-date case must start
        // nothing.
        const bool starts = c.answer == PromptAnswer::Ok;
        ASSERT_EQ(launcher.started.size(), starts ? 1u : 0u);
        if (starts) {
            EXPECT_EQ(launcher.started[0].first, (folder.path() / kUpdaterFileName).string());
        }
        // The updater is started, never opened through the shell.
        EXPECT_TRUE(launcher.opened.empty());
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "FirmwareNotices.txt"));
}

// No updater (as on Linux): no question that leads nowhere, but a notice of what to do, once per
// firmware version, remembered in the data folder across runs.
TEST(VersionCheck, WithoutAnUpdaterTheUserIsToldOncePerFirmwareVersion) {
    // The program folder has no updater, and the data folder lives across all cases while prompter
    // and launcher are new each round, so only the notice file can make a later case
    // AlreadyExplained.
    testing::TempFolder program, data;
    struct Case {
        DeviceVersion device;
        VersionCheckOutcome outcome;
    };
    // 0.9 is explained and then remembered; 0.8 is new and explained; 1.0 is up to date; later 0.8
    // and 0.9 are both remembered.
    const Case cases[] = {
        {{0, 9}, VersionCheckOutcome::Explained}, {{0, 9}, VersionCheckOutcome::AlreadyExplained},
        {{0, 8}, VersionCheckOutcome::Explained}, {{0, 9}, VersionCheckOutcome::AlreadyExplained},
        {{1, 0}, VersionCheckOutcome::UpToDate},  {{0, 8}, VersionCheckOutcome::AlreadyExplained},
    };
    for (const Case& c : cases) {
        testing::FakePrompter prompter;
        testing::FakeShellLauncher launcher;
        const auto result =
            checkFirmwareVersion({{1, 0, 0, 0}, c.device, program.path(), data.path()}, prompter, launcher);
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(*result, c.outcome) << int(c.device[0]) << "." << int(c.device[1]);
        EXPECT_TRUE(launcher.started.empty());
        ASSERT_EQ(prompter.messages.size(), c.outcome == VersionCheckOutcome::Explained ? 1u : 0u);
        if (c.outcome == VersionCheckOutcome::Explained) {
            const auto& text = prompter.messages[0].text;
            const std::string versions =
                "键盘的固件版本 0." + std::to_string(c.device[1]) + " 比本工具需要的版本 1.0 旧。";
            EXPECT_TRUE(text.starts_with(versions)) << text;
            // The notice must include the full path where the updater is looked for.
            EXPECT_NE(text.find(updaterPath(program.path()).string()), std::string::npos) << text;
            EXPECT_EQ(prompter.messages[0].caption, "固件更新");
            EXPECT_EQ(prompter.messages[0].buttons, PromptButtons::Ok);
        }
    }
    // One line per explained version, in the order they were first explained, each ending in a
    // newline; repeats and the up-to-date 1.0 add nothing.
    EXPECT_EQ(data.read("FirmwareNotices.txt"),
              (std::vector<std::uint8_t>{'0', '.', '9', '\n', '0', '.', '8', '\n'}));
}

// The English interface says it all in English: the versions, where the updater belongs, and that
// it says so once.
TEST(VersionCheck, WithoutAnUpdaterTheEnglishInterfaceExplainsInEnglish) {
    InterfaceLanguageScope english(Language::English);
    testing::TempFolder program, data;
    testing::FakePrompter prompter;
    testing::FakeShellLauncher launcher;
    const auto result = checkFirmwareVersion({{1, 0, 0, 0}, {0, 9}, program.path(), data.path()}, prompter, launcher);
    ASSERT_TRUE(result.ok());
    ASSERT_EQ(prompter.messages.size(), 1u);
    const std::string& text = prompter.messages[0].text;
    EXPECT_TRUE(text.starts_with("The keyboard's firmware version 0.9 is older than the version 1.0 this tool needs.\n"))
        << text;
    EXPECT_NE(text.find(updaterPath(program.path()).string()), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("You'll see this message only once for this firmware version.")) << text;
    EXPECT_EQ(prompter.messages[0].caption, "Firmware update");
    // Nothing but the path may leave ASCII.
    std::string rest = text;
    // The temporary path may contain non-ASCII characters, so its first occurrence is cut out
    // before the byte check.
    rest.erase(rest.find(updaterPath(program.path()).string()), updaterPath(program.path()).string().size());
    // The cast matters where char is signed: a byte of 0x80 or above would read as negative and
    // pass a plain < 0x80 test.
    EXPECT_TRUE(std::ranges::all_of(rest, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) << text;
}

// The help overlay's 驱动更新: the updater when there is one, otherwise how to update; a failed
// start is said.
TEST(VersionCheck, TheHelpStartsTheUpdaterOrSaysHowToUpdate) {
    testing::TempFolder program;
    testing::FakePrompter prompter;
    testing::FakeShellLauncher launcher;
    // With no updater in the folder, starting fails, nothing is launched, and the one message
    // names the path the updater is expected at.
    EXPECT_FALSE(startUpdater(program.path(), prompter, launcher).ok());
    EXPECT_TRUE(launcher.started.empty());
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(prompter.messages[0].text.find(updaterPath(program.path()).string()), std::string::npos);

    // The same prompter and launcher carry on, so the counts are cumulative: a successful start
    // adds a launch but no message.
    putUpdater(program.path());
    EXPECT_TRUE(startUpdater(program.path(), prompter, launcher).ok());
    EXPECT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(prompter.messages.size(), 1u);
    // A failed launch is both returned and shown, with the status's error appended to the failure
    // text.
    launcher.fail = true;
    const Status failed = startUpdater(program.path(), prompter, launcher);
    EXPECT_FALSE(failed.ok());
    ASSERT_EQ(prompter.messages.size(), 2u);
    EXPECT_EQ(prompter.messages[1].text, kUpdaterFailedText.str() + failed.error());
}

TEST(VersionCheck, EmulatedKeyboardIsUpToDateByDefaultAndDueWhenOlder) {
    // VER.bin as the build writes it: the emulator's default firmware.
    testing::TempFolder folder;
    // Builds the file as Ver: major.minor.0 and CR LF; for major 1 and minor 2 that is Ver: 1.2.0,
    // which loadVersionFile then reads back.
    const std::string ver = "Ver: " + std::to_string(kEmulatorDefaultFirmware.major) + "." +
                            std::to_string(kEmulatorDefaultFirmware.minor) + ".0\r\n";
    folder.write(kVersionFileName, std::vector<std::uint8_t>(ver.begin(), ver.end()));
    const auto fileVersion = loadVersionFile(folder.path());
    ASSERT_TRUE(fileVersion.ok());

    // The expectations rely on 0.9 being older than the emulator's default firmware.
    const FirmwareVersion older{0, 9};
    putUpdater(folder.path());
    for (const FirmwareVersion firmware : {kEmulatorDefaultFirmware, older}) {
        testing::VirtualPacer pacer;
        KeyboardEmulator emulator{EmulatorOptions{.pacer = &pacer, .stateFile = {}, .firmware = firmware}};
        auto settings = std::make_unique<Settings>();
        testing::RecordingSink sink;
        DeviceLink link{emulator, pacer, *settings, sink};
        ASSERT_TRUE(link.openCommandChannel());
        // Reading the device info fills settings->deviceVersion, which the check below compares
        // with the file's version.
        ASSERT_TRUE(link.readDeviceInfo().ok());

        testing::FakePrompter prompter;
        testing::FakeShellLauncher launcher;
        // No answer is queued, yet older firmware is expected to start the updater after one
        // question, so these expectations rely on what the fake prompter replies with an empty
        // queue.
        const auto outcome = checkFirmwareVersion(
            {*fileVersion, settings->deviceVersion, folder.path(), folder.path()}, prompter, launcher);
        ASSERT_TRUE(outcome.ok());
        const bool isOlder = firmware == older;
        EXPECT_EQ(*outcome, isOlder ? VersionCheckOutcome::UpdaterStarted : VersionCheckOutcome::UpToDate);
        EXPECT_EQ(prompter.messages.size(), isOlder ? 1u : 0u);
    }
}

}  // namespace
}  // namespace tarnholt
