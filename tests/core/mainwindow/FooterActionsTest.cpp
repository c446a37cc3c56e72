/*
 * Runs the footer's save, cancel and restore actions against a KeyboardEmulator paced by a
 * VirtualPacer through a DeviceLink. The fixture reads the keyboard at start-up, then edits key
 * function 5 and commits it, giving a baseline in which the shadow copies equal the settings.
 * Tests edit image or key-function bytes and call an action. They then compare the settings with
 * their shadows, the emulator's memory, the prompter's messages and the state file reloaded from
 * the temporary folder.
 */
#include "mainwindow/FooterActions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "device/emulator/KeyboardEmulator.h"
#include "fakes/FakePrompter.h"
#include "fakes/FakeSkinSliders.h"
#include "fakes/RecordingSink.h"
#include "fakes/VirtualPacer.h"
#include "settings/StateFile.h"

namespace tarnholt {
namespace {

using namespace std::chrono_literals;

// A keyboard read at start-up, a host with an edited key function, a fresh program folder.
class FooterActionsTest : public ::testing::Test {
  protected:
    // The folder name joins the random seed and the test name so each test gets its own folder,
    // and any leftover copy is removed first.
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("tarnholt-footer-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        context.dataFolder = folder;
        KeyboardMemory memory = factoryMemory(FirmwareVersion{1, 0});
        // The 20 here comes back as the brightness that cancel restores, and game mode 1 is the
        // baseline the tests change to 0.
        memory.lighting = {2, 4, 20, 0, 1};
        memory.gameMode = 1;
        emulator.setMemory(memory);
        ASSERT_TRUE(link.openCommandChannel());
        ASSERT_TRUE(link.openEventChannel());
        ASSERT_TRUE(link.startEventListener());
        ASSERT_TRUE(link.readAtStartUp().ok());
        // The start-up read must be acknowledged within a second before the test body runs.
        ASSERT_TRUE(link.acknowledgement().waitFor(1s));
        // Committed so the shadows hold 7: cancel returns to it and restore clears it to 0.
        settings->keyFunctionTable[5].bytes[1] = 7;
        settings->commitKeyFunctions();
    }
    void TearDown() override {
        link.close();
        std::filesystem::remove_all(folder);
    }
    std::unique_ptr<Settings> stateFile() {
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a helper that
        // returns a value.
        auto loaded = std::make_unique<Settings>();
        EXPECT_TRUE(loadStateFile(folder, *loaded, false).ok());
        return loaded;
    }

    std::filesystem::path folder;
    testing::VirtualPacer pacer;
    KeyboardEmulator emulator{EmulatorOptions{.pacer = &pacer, .stateFile = {}}};
    std::unique_ptr<Settings> settings = std::make_unique<Settings>();
    testing::RecordingSink sink;
    DeviceLink link{emulator, pacer, *settings, sink, DeviceLinkTimeouts{150ms, 100ms}};
    testing::FakeSkinSliders sliders;
    MainWindowState state;
    testing::FakePrompter prompter;
    FooterContext context{*settings, link, sliders, state, prompter, folder};
};

TEST_F(FooterActionsTest, SaveWritesTheKeyboardCommitsAndStoresTheStateFile) {
    settings->image.gameMode() = 0;
    settings->keyFunctionTable[9].bytes[1] = 3;
    EXPECT_EQ(saveChanges(context), FooterOutcome::Done);
    EXPECT_EQ(emulator.memory().gameMode, 0);
    // After Done the shadows equal the edits.
    EXPECT_EQ(settings->shadowImage, settings->image);
    EXPECT_EQ(settings->shadowKeyFunctions, settings->keyFunctionTable);
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(stateFile()->keyFunctionTable[9].bytes[1], 3);
}

// In the English interface the list of settings reads in English throughout, separators included.
TEST_F(FooterActionsTest, AnUnconfirmedSaveIsToldInTheInterfacesLanguage) {
    InterfaceLanguageScope english(Language::English);
    settings->image.gameMode() = 0;
    settings->image.reportRate() = 2;
    // dropAcks leaves the save unconfirmed, so the message lists the two changed regions in
    // English.
    emulator.dropAcks();
    EXPECT_EQ(saveChanges(context), FooterOutcome::DeviceFailed);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text,
              "The keyboard didn't confirm these settings: Game mode, USB report rate\n"
              "They'll be sent again the next time you save.\n");
    EXPECT_EQ(prompter.messages[0].caption, "Save");
}

TEST_F(FooterActionsTest, AnUnconfirmedSaveIsToldAndSentAgainNextTime) {
    settings->image.gameMode() = 0;
    settings->keyFunctionTable[9].bytes[1] = 3;
    emulator.dropAcks();
    int busyChanges = 0;
    // busy must be called twice, and when it reports idle no message may be shown yet.
    context.busy = [&](bool busy) {
        ++busyChanges;
        if (!busy) {
            EXPECT_TRUE(prompter.messages.empty());  // idle before the message shows
        }
    };
    EXPECT_EQ(saveChanges(context), FooterOutcome::DeviceFailed);
    EXPECT_EQ(busyChanges, 2);
    context.busy = {};
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(prompter.messages[0].text.find("游戏模式"), std::string::npos);
    EXPECT_EQ(prompter.messages[0].caption, kSaveCaption.str());
    // The shadows keep the old values, so the unconfirmed edits still differ from them and the
    // next save sends them.
    EXPECT_NE(settings->shadowImage, settings->image);
    EXPECT_NE(settings->shadowKeyFunctions, settings->keyFunctionTable);
    // The edits are not lost: the state file holds them.
    EXPECT_EQ(stateFile()->image.gameMode(), 0);

    // With faults cleared, the same save succeeds without further edits.
    emulator.clearFaults();
    EXPECT_EQ(saveChanges(context), FooterOutcome::Done);
    EXPECT_EQ(emulator.memory().gameMode, 0);
    EXPECT_EQ(settings->shadowImage, settings->image);
}

// Without a keyboard a save says only that (not every region as unconfirmed) and the changes
// wait; once the keyboard is back and read, the next save sends them.
TEST_F(FooterActionsTest, ASaveWithoutAKeyboardSaysSoAndKeepsTheChanges) {
    emulator.remove();
    // closeIfRemoved closes the link to the removed keyboard; keyboardMissing supplies the only
    // text shown.
    ASSERT_TRUE(link.closeIfRemoved());
    context.keyboardMissing = [] { return std::string("no keyboard here"); };
    settings->image.gameMode() = 0;
    settings->keyFunctionTable[9].bytes[1] = 3;
    EXPECT_EQ(saveChanges(context), FooterOutcome::DeviceFailed);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, "no keyboard here");
    EXPECT_EQ(prompter.messages[0].caption, kSaveCaption.str());
    EXPECT_NE(settings->shadowImage, settings->image);
    EXPECT_NE(settings->shadowKeyFunctions, settings->keyFunctionTable);
    EXPECT_EQ(stateFile()->image.gameMode(), 0);

    emulator.reinsert();
    ASSERT_TRUE(link.openCommandChannel() && link.openEventChannel() && link.startEventListener());
    // The read after arrival keeps the unsaved game mode 0 rather than the keyboard's 1.
    ASSERT_TRUE(link.readAfterArrival().ok());
    EXPECT_EQ(settings->image.gameMode(), 0);
    EXPECT_EQ(saveChanges(context), FooterOutcome::Done);
    EXPECT_EQ(emulator.memory().gameMode, 0);
    EXPECT_EQ(settings->shadowKeyFunctions, settings->keyFunctionTable);
    // Still one message: the successful save adds none.
    EXPECT_EQ(prompter.messages.size(), 1u);
}

TEST_F(FooterActionsTest, CancelRevertsRemarksAndStoresTheLastCommittedState) {
    settings->image.gameMode() = 0;
    settings->keyFunctionTable[5].bytes[1] = 9;
    settings->keyMarks.fill(1);
    settings->image.lightBrightness() = 3;
    // The sliders are moved away, so cancel must set them back from the committed image.
    sliders.setPosition(kBrightnessSlider, 3);
    sliders.setPosition(kReportRateSlider, 0);
    cancelChanges(context);
    EXPECT_EQ(settings->image.gameMode(), 1);
    EXPECT_EQ(sliders.position(kBrightnessSlider), 20);
    EXPECT_EQ(sliders.position(kReportRateSlider), settings->image.reportRate());
    EXPECT_EQ(settings->keyFunctionTable[5].bytes[1], 7);
    EXPECT_EQ(settings->keyMarks[126], 1);  // entries past the keys are left alone
    EXPECT_EQ(stateFile()->image.gameMode(), 1);
}

TEST_F(FooterActionsTest, RestoreResetsTheKeyboardAndStartsTheHostSideAfresh) {
    state.lightingCollapsed = state.gameCollapsed = false;
    settings->image.keyEnableBits()[2] = 0;
    settings->keyMarks[3] = 1;
    // The first restore is answered Cancel and must change neither the keyboard nor the window
    // state.
    prompter.answers = {PromptAnswer::Cancel};
    EXPECT_EQ(restoreFactorySettings(context), FooterOutcome::Declined);
    EXPECT_EQ(emulator.memory().gameMode, 1);
    EXPECT_FALSE(state.lightingCollapsed);

    // The window shows itself busy for the device steps only, after the question.
    std::vector<std::size_t> busyAt, idleAt;
    context.busy = [&](bool busy) { (busy ? busyAt : idleAt).push_back(prompter.messages.size()); };
    EXPECT_EQ(restoreFactorySettings(context), FooterOutcome::Done);
    // Busy and idle each fire once, with two messages already shown: the first restore's question
    // and this one's.
    EXPECT_EQ(busyAt, (std::vector<std::size_t>{2}));
    EXPECT_EQ(idleAt, (std::vector<std::size_t>{2}));
    EXPECT_EQ(prompter.messages.back().text, kRestoreQuestion.str());
    EXPECT_EQ(prompter.messages.back().buttons, PromptButtons::OkCancel);
    EXPECT_TRUE(state.lightingCollapsed && state.gameCollapsed && state.responseCollapsed &&
                state.reportCollapsed);
    EXPECT_EQ(settings->image.gameMode(), emulator.memory().gameMode);
    EXPECT_EQ(settings->image.lightBrightness(), 50);
    EXPECT_EQ(sliders.position(kBrightnessSlider), 50);
    EXPECT_EQ(settings->keyMarks[3], 0);
    for (auto byte : settings->image.keyEnableBits())
        EXPECT_EQ(byte, 0xFF);
    EXPECT_EQ(settings->keyFunctionTable[5].bytes[1], 0);
    EXPECT_EQ(settings->keyFunctionTable[0].bytes[0], 0x1B);
    EXPECT_EQ(settings->shadowImage, settings->image);
    EXPECT_EQ(settings->shadowKeyFunctions, settings->keyFunctionTable);
    EXPECT_EQ(stateFile()->keyFunctionTable[5].bytes[1], 0);
}

TEST_F(FooterActionsTest, RestoreWithoutTheKeyboardChangesNothingAndSaysSo) {
    emulator.remove();
    settings->keyMarks[3] = 1;
    // With the keyboard gone nothing changes, and no state file is written.
    EXPECT_EQ(restoreFactorySettings(context), FooterOutcome::DeviceFailed);
    EXPECT_EQ(prompter.messages.back().text, kRestoreFailed.str());
    EXPECT_EQ(settings->keyMarks[3], 1);
    EXPECT_EQ(settings->keyFunctionTable[5].bytes[1], 7);
    EXPECT_FALSE(std::filesystem::exists(stateFilePath(folder)));
}

}  // namespace
}  // namespace tarnholt
