#include "update/VersionCheck.h"

#include <gtest/gtest.h>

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
        EXPECT_EQ(updateDue(c.file, c.device), c.due) << int(c.file[0]) << "." << int(c.file[1]) << " vs "
                                                      << int(c.device[0]) << "." << int(c.device[1]);
    }
}

TEST(VersionCheck, PromptStartsTheUpdaterBesideTheExecutableOnlyOnOk) {
    const std::filesystem::path folder = "/opt/tarnholt";
    struct Case {
        DeviceVersion device;
        std::optional<PromptAnswer> answer;  // nothing: no prompt expected
        bool launcherFails;
        bool ok;
        VersionCheckOutcome outcome;
    };
    const Case cases[] = {
        {{1, 0}, std::nullopt, false, true, VersionCheckOutcome::UpToDate},
        {{0, 9}, PromptAnswer::Cancel, false, true, VersionCheckOutcome::Declined},
        {{0, 9}, PromptAnswer::Ok, false, true, VersionCheckOutcome::UpdaterStarted},
        {{0, 9}, PromptAnswer::Ok, true, false, {}},  // no updater: a failure for the log
    };
    for (const Case& c : cases) {
        testing::FakePrompter prompter;
        testing::FakeShellLauncher launcher;
        launcher.fail = c.launcherFails;
        if (c.answer) prompter.answers.push_back(*c.answer);

        const auto result = checkFirmwareVersion({1, 0, 0, 0}, c.device, folder, prompter, launcher);
        ASSERT_EQ(result.ok(), c.ok);
        if (c.ok) {
            EXPECT_EQ(*result, c.outcome);
        }
        ASSERT_EQ(prompter.messages.size(), c.answer ? 1u : 0u);
        if (c.answer) {
            EXPECT_EQ(prompter.messages[0].text, "检测到键盘版本与Driver的版本不匹配，是否进行更新？");
            EXPECT_EQ(prompter.messages[0].caption, "固件更新");
            EXPECT_EQ(prompter.messages[0].buttons, PromptButtons::OkCancel);
        }
        const bool starts = c.answer == PromptAnswer::Ok;
        ASSERT_EQ(launcher.started.size(), starts ? 1u : 0u);
        if (starts) {
            EXPECT_EQ(launcher.started[0].first, (folder / kUpdaterFileName).string());
        }
        EXPECT_TRUE(launcher.opened.empty());
    }
}

TEST(VersionCheck, EmulatedKeyboardIsUpToDateByDefaultAndDueWhenOlder) {
    // VER.bin as the build writes it: the emulator's default firmware.
    testing::TempFolder folder;
    const std::string ver = "Ver: " + std::to_string(kEmulatorDefaultFirmware.major) + "." +
                            std::to_string(kEmulatorDefaultFirmware.minor) + ".0\r\n";
    folder.write(kVersionFileName, std::vector<std::uint8_t>(ver.begin(), ver.end()));
    const auto fileVersion = loadVersionFile(folder.path());
    ASSERT_TRUE(fileVersion.ok());

    const FirmwareVersion older{0, 9};
    for (const FirmwareVersion firmware : {kEmulatorDefaultFirmware, older}) {
        testing::VirtualPacer pacer;
        KeyboardEmulator emulator{EmulatorOptions{.pacer = &pacer, .stateFile = {}, .firmware = firmware}};
        auto settings = std::make_unique<Settings>();
        testing::RecordingSink sink;
        DeviceLink link{emulator, pacer, *settings, sink};
        ASSERT_TRUE(link.openCommandChannel());
        ASSERT_TRUE(link.readDeviceInfo().ok());

        testing::FakePrompter prompter;
        testing::FakeShellLauncher launcher;
        const auto outcome =
            checkFirmwareVersion(*fileVersion, settings->deviceVersion, folder.path(), prompter, launcher);
        ASSERT_TRUE(outcome.ok());
        const bool isOlder = firmware == older;
        EXPECT_EQ(*outcome, isOlder ? VersionCheckOutcome::UpdaterStarted : VersionCheckOutcome::UpToDate);
        EXPECT_EQ(prompter.messages.size(), isOlder ? 1u : 0u);
    }
}

}  // namespace
}  // namespace tarnholt
