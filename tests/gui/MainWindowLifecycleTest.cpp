/*
 * Drives the main window CVelmoraDlg against a keyboard emulator, a fake shell launcher and a fake
 * prompter, and checks its lifecycle. The tests cover start-up order, the tray and no-keyboard
 * notices, device removal and arrival, saving, the firmware version check, key events, and the
 * tray menu's profiles and languages. SetUp primes the emulator's memory, and each test then calls
 * start(), which builds a window from the shared services and shows it only when it asks to be
 * shown. Settings loads are counted by mode, so tests poll settingsLoadedCount through waitForLoad
 * before reading anything. Clicks reach the window through router().release at fixed window
 * coordinates.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QSystemTrayIcon>
#include <QWheelEvent>
#include <fstream>
#include <memory>

#include "GuiTestSupport.h"
#include "app/CVelmoraDlg.h"
#include "common/Utf16.h"
#include "controls/SkinImages.h"
#include "device/emulator/KeyboardEmulator.h"
#include "fakes/FakePrompter.h"
#include "fakes/FakeShellLauncher.h"
#include "fakes/VirtualPacer.h"
#include "keycodes/KeyLayout.h"
#include "keys/KeyFunctionKind.h"
#include "profiles/ProfileTexts.h"
#include "settings/ConfigurationFile.h"
#include "settings/InterfaceLanguage.h"
#include "settings/StateFile.h"
#include "update/VersionCheck.h"

namespace tarnholt {
namespace {

using testing::waitUntil;

// A main window on the emulator with a virtual pacer, fake shell and prompter.
class MainWindowTest : public ::testing::Test {
  protected:
    // Starts from factory memory with brightness 33 and report rate 2, so that keyboard values can
    // be told apart from state-file values. For example, the first test's state file holds
    // brightness 5, and the 33 must win.
    void SetUp() override {
        KeyboardMemory memory = factoryMemory();
        memory.lighting[2] = 33;  // brightness
        memory.reportRate = 2;
        emulator.setMemory(memory);
    }
    // Destroys the window at the end of each test, before the fixture's members are torn down.
    void TearDown() override { dialog.reset(); }

    // Starts the window; the splash hook records what was running when it showed.
    void start() {
        // The hook runs while initialise() is working. The three saw-flags start true, so a hook
        // that never runs fails the EXPECT_FALSE checks just as a hook that saw open channels
        // would.
        services.runSplash = [this] {
            splashSawCommandChannel = dialog->link().commandChannelOpen();
            splashSawEventChannel = dialog->link().eventChannelOpen();
            splashSawListener = dialog->link().eventListenerRunning();
            splashRan = true;
        };
        // Each call builds a new window, so a test that starts twice must reset dialog first.
        dialog = std::make_unique<CVelmoraDlg>(services);
        dialog->initialise();
        // shouldShow is false when the window should stay hidden in the tray, as it does with no
        // keyboard and a tray available.
        if (dialog->shouldShow()) dialog->show();
    }
    // A firmware updater this user may start, in the program folder.
    void putUpdater() {
        // The owner-exec bit added next makes the script startable. The version tests use its
        // presence to choose between the update offer and the plain explanation.
        std::ofstream(updaterPath(folder.path())) << "#!/bin/sh\n";
        std::filesystem::permissions(updaterPath(folder.path()), std::filesystem::perms::owner_exec,
                                     std::filesystem::perm_options::add);
    }
    // mode matches the last argument of WM_SETTINGS_LOADED: 0 is a full load and 1 is
    // refresh-only. count waits for the nth load, for example 2 after a replug.
    bool waitForLoad(int mode = 0, int count = 1) {
        return waitUntil([&] { return dialog->settingsLoadedCount(mode) >= count; });
    }

    testing::EmulatedServices env;
    // These references alias env's members, and they work only because env is declared first:
    // members are initialised in declaration order.
    testing::ProgramFolder& folder = env.folder;
    KeyboardEmulator& emulator = env.emulator;
    testing::FakeShellLauncher& shell = env.shell;
    testing::FakePrompter& prompter = env.prompter;
    AppServices& services = env.services;
    std::unique_ptr<CVelmoraDlg> dialog;
    bool splashRan = false, splashSawCommandChannel = true, splashSawEventChannel = true,
         splashSawListener = true;
};

TEST_F(MainWindowTest, StartsInOrderAndTheKeyboardValuesWinOverTheStateFile) {
    // A state file from an earlier run: other lighting, and a key function the host alone keeps.
    {
        auto previous = std::make_unique<Settings>();
        previous->image.lightBrightness() = 5;
        // Sets byte 1 of key 63's function record to OpenFile. The host keeps this setting, so it
        // has to survive a load that takes its other values from the keyboard.
        previous->keyFunctionTable[63].bytes[1] = static_cast<std::uint8_t>(KeyFunctionKind::OpenFile);
        ASSERT_TRUE(saveStateFile(folder.path(), *previous, StateBlocks::Current).ok());
    }
    start();
    EXPECT_TRUE(splashRan);
    // The splash ran before either channel opened or the event listener started.
    EXPECT_FALSE(splashSawCommandChannel);
    EXPECT_FALSE(splashSawEventChannel);
    EXPECT_FALSE(splashSawListener);
    EXPECT_TRUE(dialog->shouldShow());
    EXPECT_EQ(dialog->size(), QSize(1000, 645));
    ASSERT_TRUE(waitForLoad());

    Settings& settings = dialog->settings();
    // The keyboard's 33 beats the state file's 5.
    EXPECT_EQ(settings.image.lightBrightness(), 33);
    EXPECT_EQ(settings.image.reportRate(), 2);
    // The host-only key function read back from the state file is kept.
    EXPECT_EQ(settings.keyFunctionTable[63].bytes[1], static_cast<std::uint8_t>(KeyFunctionKind::OpenFile));
    EXPECT_EQ(settings.keyFunctionTable[0].bytes[0], 0x1B);  // key codes refilled
    // After a load the shadows equal the working copy, so nothing counts as unsaved.
    EXPECT_EQ(settings.shadowImage, settings.image);
    EXPECT_EQ(settings.shadowKeyFunctions, settings.keyFunctionTable);
    EXPECT_EQ(dialog->slider(kBrightnessSlider).value(), 33);
    EXPECT_EQ(dialog->slider(kReportRateSlider).value(), 2);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "MacroDefine.bin"));
    EXPECT_TRUE(dialog->link().eventListenerRunning());
}

TEST_F(MainWindowTest, WithoutAKeyboardTheWindowHidesInTheTrayOrStaysReachable) {
    // No keyboard at start: with a tray the window stays hidden and no notice appears.
    emulator.remove();
    start();
    EXPECT_FALSE(dialog->shouldShow());
    ASSERT_NE(dialog->tray(), nullptr);
    EXPECT_EQ(dialog->tray()->toolTip(), "Tarnholt");
    EXPECT_EQ(dialog->noKeyboardNotice(), nullptr);

    // Resets before the second start, which runs without a tray. The window must then show itself
    // and post the notice, which appears later and so is polled.
    dialog.reset();
    services.trayAvailable = false;
    start();
    EXPECT_TRUE(dialog->shouldShow());
    EXPECT_EQ(dialog->tray(), nullptr);
    ASSERT_TRUE(
        waitUntil([&] { return dialog->noKeyboardNotice() && dialog->noKeyboardNotice()->isVisible(); }));
    EXPECT_EQ(dialog->noKeyboardNotice()->text().toStdString(), kNoKeyboardNotice.str());
}

TEST_F(MainWindowTest, AKeyboardTheUserMayNotOpenIsToldApartFromNoKeyboard) {
    // The device is present but refuses to open. The notice must then give the access text, not
    // the missing-keyboard text.
    emulator.denyAccess();
    services.trayAvailable = false;
    start();
    EXPECT_FALSE(dialog->link().commandChannelOpen());
    ASSERT_TRUE(
        waitUntil([&] { return dialog->noKeyboardNotice() && dialog->noKeyboardNotice()->isVisible(); }));
    EXPECT_EQ(dialog->noKeyboardNotice()->text().toStdString(), kNoAccessNotice.str());

    // The rule installed and the keyboard plugged in again: it opens, and nothing speaks of access.
    emulator.clearFaults();
    // Simulates a replug after the faults are cleared. A full load follows and the listener
    // starts.
    dialog->deviceArrived();
    ASSERT_TRUE(waitForLoad());
    EXPECT_TRUE(dialog->link().eventListenerRunning());
    emulator.remove();
    // Once the keyboard is really gone, the missing text goes back to the no-keyboard notice.
    EXPECT_EQ(dialog->keyboardMissingText().toStdString(), kNoKeyboardNotice.str());
}

TEST_F(MainWindowTest, TrayDoubleClickRestoresOnlyAWindowWithAKeyboard) {
    emulator.remove();
    start();
    ASSERT_FALSE(dialog->shouldShow());
    dialog->trayDoubleClicked();  // no keyboard: the balloon, the window stays in the tray
    EXPECT_FALSE(dialog->isVisible());
    emulator.reinsert();
    dialog->deviceArrived();
    ASSERT_TRUE(waitForLoad());
    EXPECT_FALSE(dialog->isVisible());  // found, but still in the tray until asked for
    dialog->trayDoubleClicked();
    EXPECT_TRUE(dialog->isVisible());
}

// A later start of the program (SingleInstance) asks the window to come to the front.
TEST_F(MainWindowTest, ALaterStartBringsTheWindowBackFromTheTrayOrFromBeingMinimised) {
    // Runs once with a tray and once without. The hide button hides the window in the first case
    // and minimises it in the second, and bringToFront must undo both.
    for (const bool tray : {true, false}) {
        services.trayAvailable = tray;
        start();
        ASSERT_TRUE(waitForLoad());
        dialog->router().release(965, 12);  // the hide button
        EXPECT_TRUE(tray ? !dialog->isVisible() : dialog->isMinimized()) << "tray " << tray;
        dialog->bringToFront();
        EXPECT_TRUE(dialog->isVisible() && !dialog->isMinimized()) << "tray " << tray;
        // Resets so that the next iteration's start() builds a new window.
        dialog.reset();
    }
}

TEST_F(MainWindowTest, SlidersStoreTheirValueWhenMovedAndOnlyWhenChanged) {
    start();
    ASSERT_TRUE(waitForLoad());
    dialog->router().release(100, 120);  // open the lighting section
    // Rendering lays out the sliders of the now open section, so the brightness slider becomes
    // visible.
    dialog->render();
    CBitSlider& brightness = dialog->slider(kBrightnessSlider);
    ASSERT_TRUE(brightness.isVisible());
    brightness.setValue(7);
    // The value reaches the settings later than setValue returns, so it is polled.
    EXPECT_TRUE(waitUntil([&] { return dialog->settings().image.lightBrightness() == 7; }));
    // A report of an unchanged position does not store it again.
    dialog->settings().image.lightBrightness() = 2;
    sendUserMessage(dialog.get(), WM_SLIDER_CHANGED, kBrightnessSlider, 0);
    EXPECT_EQ(dialog->settings().image.lightBrightness(), 2);
}

TEST_F(MainWindowTest, TheTrayMenuListsTheProfilesAndPutsTheChosenOneOnTheKeyboard) {
    start();
    ASSERT_TRUE(waitForLoad());
    // Profiles live in the Configure folder under the data folder, and the tray lists them by file
    // name without the extension.
    const auto profiles = services.folders.data / "Configure";
    std::filesystem::create_directories(profiles);
    {
        auto good = std::make_unique<Settings>();
        good->image = dialog->settings().image;
        good->image.lightBrightness() = 12;
        // Writes a valid profile that differs from the keyboard only in brightness 12.
        ASSERT_TRUE(writeConfigurationFile(profiles / "Good.bin", good->image, good->keyFunctionTable).ok());
        // As 新建 leaves it: settings of zeros, which would switch every key off.
        std::ofstream(profiles / "Profile_1.bin", std::ios::binary) << std::string(7480, '\0');
    }
    QMenu* menu = dialog->trayMenu();
    // The profile submenu is filled when the menu is about to show, so the signal is emitted by
    // hand.
    emit menu->aboutToShow();
    auto* list = menu->findChild<QMenu*>(QStringLiteral("profiles"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->actions().size(), 2);
    EXPECT_EQ(list->actions()[0]->text(), QStringLiteral("Good"));
    EXPECT_EQ(list->actions()[1]->text(), QStringLiteral("Profile_1"));

    list->actions()[1]->trigger();  // refused, nothing changes
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_TRUE(prompter.messages[0].text.starts_with(profile_texts::kNotLoaded)) << prompter.messages[0].text;
    // The refused profile changes neither the window's value nor the keyboard's, and both stay at
    // 33.
    EXPECT_EQ(dialog->settings().image.lightBrightness(), 33);
    EXPECT_EQ(emulator.memory().lighting[2], 33);

    list->actions()[0]->trigger();  // loaded and saved
    // A loaded profile is written to the keyboard and then reflected in the settings and the
    // slider.
    EXPECT_EQ(emulator.memory().lighting[2], 12);
    EXPECT_EQ(dialog->settings().image.lightBrightness(), 12);
    EXPECT_EQ(dialog->slider(kBrightnessSlider).value(), 12);
}

TEST_F(MainWindowTest, CancelledSliderValuesAreNeverSaved) {
    start();
    ASSERT_TRUE(waitForLoad());
    dialog->router().release(100, 120);  // open the lighting section
    dialog->render();
    dialog->slider(kBrightnessSlider).setValue(7);
    ASSERT_TRUE(waitUntil([&] { return dialog->settings().image.lightBrightness() == 7; }));
    dialog->router().release(880, 620);  // 取消
    dialog->render();                    // the paint that follows stores what the sliders show
    QCoreApplication::processEvents();
    // Cancel puts the slider back to the saved 33. The render before it would otherwise have
    // stored the slider's 7 again.
    EXPECT_EQ(dialog->slider(kBrightnessSlider).value(), 33);
    dialog->router().release(950, 620);  // 保存
    // The save after the cancel sends 33, not the cancelled 7.
    EXPECT_EQ(emulator.memory().lighting[2], 33);
    EXPECT_EQ(dialog->settings().image.lightBrightness(), 33);
}

TEST_F(MainWindowTest, RemovalClosesBothChannelsAndArrivalReopensAndRefreshes) {
    start();
    ASSERT_TRUE(waitForLoad());
    // The emulator is told that some other device has gone. deviceRemoved must then keep both the
    // channel and the listener, since this keyboard is still present.
    emulator.setOtherDevicePresent(false);  // another device's removal changes nothing
    dialog->deviceRemoved();
    EXPECT_TRUE(dialog->link().commandChannelOpen());
    EXPECT_TRUE(dialog->link().eventListenerRunning());
    emulator.remove();
    dialog->deviceRemoved();
    EXPECT_FALSE(dialog->link().commandChannelOpen());
    EXPECT_FALSE(dialog->link().eventChannelOpen());
    EXPECT_FALSE(dialog->link().eventListenerRunning());

    // Changed on the keyboard while away: read on arrival.
    KeyboardMemory memory = emulator.memory();
    // A report rate changed on the keyboard while it was away must be read when it arrives again.
    memory.reportRate = 0;
    emulator.setMemory(memory);
    emulator.reinsert();
    dialog->deviceArrived();
    dialog->deviceArrived();  // one device, several events: one reopening
    ASSERT_TRUE(waitForLoad(0, 2));
    EXPECT_TRUE(dialog->link().commandChannelOpen());
    EXPECT_TRUE(dialog->link().eventListenerRunning());
    EXPECT_EQ(dialog->settings().image.reportRate(), 0);
    EXPECT_EQ(dialog->slider(kReportRateSlider).value(), 0);
    // Exactly two full loads, start-up and one arrival, even though arrival was reported twice.
    EXPECT_EQ(dialog->settingsLoadedCount(0), 2);
}

// Changes a save could not get onto the keyboard, because there was none or because it was pulled
// out during the save, are still there when it comes back, and the next 保存 sends them.
TEST_F(MainWindowTest, ChangesNotOnTheKeyboardSurviveItsReturnAndTheNextSaveSendsThem) {
    // Each case loses the keyboard in a different way and expects the save to report it with a
    // different message.
    struct Case {
        const char* what;
        bool removedFirst;  // or during the save, after its first reports
        std::string message;
    } const cases[] = {
        {"no keyboard", true, kNoKeyboardNotice.str()},
        {"removed during the save", false, "键盘没有确认以下设置："},
    };
    start();
    ASSERT_TRUE(waitForLoad());
    // Counts full loads so far. After start() there is 1, and each round adds one arrival.
    int loads = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompter.messages.clear();
        if (c.removedFirst) {
            emulator.remove();
            dialog->deviceRemoved();
        } else {
            // The emulator drops out after answering three reports of the coming save.
            emulator.removeAfterReports(3);
        }
        Settings& settings = dialog->settings();
        // Flips the game mode so that it differs from the keyboard's whatever it was before.
        const std::uint8_t gameMode = settings.image.gameMode() == 0 ? 1 : 0;
        settings.image.gameMode() = gameMode;
        // Tags macro slot 4 with the round's load count so the rounds can be told apart. After the
        // increment below, that count is loads - 1.
        settings.image.macroSlot(4)[0] = static_cast<std::uint8_t>(loads);
        dialog->router().release(950, 620);  // 保存
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_TRUE(prompter.messages[0].text.starts_with(c.message)) << prompter.messages[0].text;
        // In the mid-save case the window learns of the removal only now.
        if (!c.removedFirst) dialog->deviceRemoved();
        EXPECT_FALSE(dialog->link().commandChannelOpen());

        KeyboardMemory away = emulator.memory();  // changed elsewhere meanwhile
        // A change made on the keyboard while it was away. In the first round it is written as 4;
        // after ++loads makes loads 2, loads + 2 is again 4.
        away.keyResponse = static_cast<std::uint8_t>(loads + 3);
        emulator.setMemory(away);
        emulator.reinsert();
        dialog->deviceArrived();
        ASSERT_TRUE(waitForLoad(0, ++loads));
        // The unsaved game mode survives the reload, while keyResponse comes from the keyboard.
        EXPECT_EQ(settings.image.gameMode(), gameMode);
        EXPECT_EQ(settings.image.keyResponse(), loads + 2);

        dialog->router().release(950, 620);  // 保存
        const KeyboardMemory memory = emulator.memory();
        EXPECT_EQ(memory.gameMode, gameMode);
        EXPECT_EQ(memory.macroSlot(4)[0], loads - 1);
        EXPECT_EQ(memory.keyResponse, loads + 2);
        EXPECT_EQ(settings.shadowImage, settings.image);
    }
}

TEST_F(MainWindowTest, RefreshOnlyNeitherReadsTheLightingNorChecksTheVersion) {
    // A keyboard older than this build expects: a full refresh would offer the updater.
    putUpdater();
    KeyboardMemory memory = emulator.memory();
    // Firmware 0.1 is older than this build expects, and an updater is present, so the start-up
    // read-out offers an update.
    memory.firmware = FirmwareVersion{0, 1};
    emulator.setMemory(memory);
    start();
    ASSERT_TRUE(waitForLoad());
    EXPECT_EQ(prompter.messages.size(), 1u);  // the update offer of the start-up read-out

    // Clears the emulator's log so that any traffic caused by the refresh below shows up.
    emulator.clearLog();
    dialog->settings().keyMarks.fill(0);
    // Clears the marks and changes one key's enable bits, so the refresh has something to mark.
    dialog->settings().image.keyEnableBits()[0] = 0;  // key changed: marked by the refresh
    // A refresh-only load must neither talk to the keyboard nor prompt, yet it must still mark the
    // changed keys.
    sendUserMessage(dialog.get(), WM_SETTINGS_LOADED, 0, 1);
    EXPECT_EQ(dialog->settingsLoadedCount(1), 1);
    EXPECT_TRUE(emulator.log().empty());
    EXPECT_EQ(prompter.messages.size(), 1u);
    int marked = 0;
    for (std::size_t key = 0; key < kKeyCount; ++key)
        marked += dialog->settings().keyMarks[key] != 0;
    EXPECT_GT(marked, 0);

    // A full load reads the keyboard again and repeats the update offer.
    sendUserMessage(dialog.get(), WM_SETTINGS_LOADED, 0, 0);
    EXPECT_FALSE(emulator.log().empty());
    EXPECT_EQ(prompter.messages.size(), 2u);
}

// No updater in the program folder (as installed on Linux): an out-of-date keyboard is explained
// once, not after every read-out or start; the help's 驱动更新 says how to update.
TEST_F(MainWindowTest, WithoutAnUpdaterAnOldFirmwareIsExplainedOnce) {
    KeyboardMemory memory = emulator.memory();
    memory.firmware = FirmwareVersion{0, 1};
    emulator.setMemory(memory);
    start();
    ASSERT_TRUE(waitForLoad());
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_TRUE(prompter.messages[0].text.starts_with("键盘的固件版本 0.1 比本工具需要的版本"));
    // Without an updater the message has only an Ok button and nothing is started.
    EXPECT_EQ(prompter.messages[0].buttons, PromptButtons::Ok);

    emulator.remove();  // re-plugged
    dialog->deviceRemoved();
    emulator.reinsert();
    dialog->deviceArrived();
    ASSERT_TRUE(waitForLoad(0, 2));
    // The prompter outlives the window, so its single message shows that neither the replug nor
    // the restart repeated the explanation.
    dialog.reset();  // and started again
    start();
    ASSERT_TRUE(waitForLoad());
    EXPECT_EQ(prompter.messages.size(), 1u);
    EXPECT_TRUE(shell.started.empty());

    dialog->router().release(945, 12);  // help
    dialog->router().release(900, 50);  // 驱动更新
    ASSERT_EQ(prompter.messages.size(), 2u);
    EXPECT_NE(prompter.messages[1].text.find("Tarnholt_Update"), std::string::npos);
    EXPECT_TRUE(shell.started.empty());
}

// The version check follows whether the version was read, not its value: a keyboard that reports
// 0.0 is checked, a read-out that failed never is.
TEST_F(MainWindowTest, TheVersionCheckNeedsAReadVersionNotANonZeroOne) {
    putUpdater();
    KeyboardMemory memory = emulator.memory();
    memory.firmware = FirmwareVersion{0, 0};
    emulator.setMemory(memory);
    start();
    ASSERT_TRUE(waitForLoad());
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, kUpdatePromptText.str());

    // Re-plugged, and the read-out fails: the version of before is not compared again.
    emulator.remove();
    dialog->deviceRemoved();
    // The next read-out returns no data reports, so the version is not read and no prompt may
    // follow.
    emulator.withholdDataReports(0);
    emulator.reinsert();
    dialog->deviceArrived();
    ASSERT_TRUE(waitForLoad(0, 2));
    EXPECT_FALSE(dialog->settings().deviceVersionRead);
    EXPECT_EQ(prompter.messages.size(), 1u);
}

TEST_F(MainWindowTest, AKeyEventStartsTheKeysHostAction) {
    const std::size_t key = 63;  // A
    // Writes the key's four-byte entry in the keyboard's table with the key's code in the third
    // byte, so that pressing that code selects this key.
    const std::uint8_t code = recordKeyCodes[key];
    KeyboardMemory memory = emulator.memory();
    const std::size_t slot = keySlot(key);
    memory.keyTable[4 * slot] = 0x0A;
    memory.keyTable[4 * slot + 1] = 0;
    memory.keyTable[4 * slot + 2] = code;
    memory.keyTable[4 * slot + 3] = 0;
    emulator.setMemory(memory);
    const auto target = folder.path() / "notes.txt";
    std::ofstream(target) << "x";
    start();
    ASSERT_TRUE(waitForLoad());
    KeyFunctionRecord& record = dialog->settings().keyFunctionTable[key];
    // The host action is set after the load, so it is not overwritten by the keyboard's values.
    record.kind() = static_cast<std::uint8_t>(KeyFunctionKind::OpenFile);
    record.setActionPath(utf8ToUtf16(target.string()));

    ASSERT_TRUE(emulator.pressKey(code));
    // The file is opened later than pressKey returns, so the fake shell is polled.
    ASSERT_TRUE(waitUntil([&] { return !shell.opened.empty(); }));
    EXPECT_EQ(shell.opened.front(), target.string());
}

TEST_F(MainWindowTest, LosingTheActivationRepaints) {
    start();
    ASSERT_TRUE(waitForLoad());
    // Counts the window's paints.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) ++paints;
            // Returning false lets every event through, so the filter only counts.
            return false;
        }
    } counter;
    dialog->installEventFilter(&counter);
    // Pending paints are flushed first, so the count that follows covers only the deactivation.
    QCoreApplication::processEvents();
    counter.paints = 0;
    QEvent deactivated(QEvent::ActivationChange);
    QCoreApplication::sendEvent(dialog.get(), &deactivated);
    EXPECT_TRUE(waitUntil([&] { return counter.paints > 0; }, 1000));
    // Removes the filter while the local counter still exists, because the window outlives this
    // scope.
    dialog->removeEventFilter(&counter);
}

TEST_F(MainWindowTest, EnterEscapeAndF1DoNotCloseTheWindow) {
    start();
    // Keys that a dialog's default handling could act on, such as Escape rejecting it, are sent
    // straight to the window.
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_F1}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(dialog.get(), &press);
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog->isVisible());
    // The result stays at the dialog's initial 0.
    EXPECT_EQ(dialog->result(), 0);
}

TEST_F(MainWindowTest, CloseButtonWritesTheStateFileFromTheShadows) {
    start();
    ASSERT_TRUE(waitForLoad());
    // The value last saved to the keyboard, taken from the shadow.
    const std::uint8_t saved = dialog->settings().shadowImage.keyResponse();
    dialog->settings().image.keyResponse() = static_cast<std::uint8_t>(saved + 3);  // edited, not saved
    // The close button accepts the dialog and writes the state file from the shadows, so the
    // unsaved edit is dropped.
    dialog->router().release(985, 10);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    auto stored = std::make_unique<Settings>();
    ASSERT_TRUE(loadStateFile(folder.path(), *stored, false).ok());
    EXPECT_EQ(stored->image.keyResponse(), saved);
}

// The tray offers both languages, each under its own name, the one shown checked. Choosing the
// other remembers it; the window closes for a restart only when the user says so.
TEST_F(MainWindowTest, TheTrayMenuSwitchesTheLanguageAfterARestart) {
    start();
    ASSERT_TRUE(waitForLoad());
    QMenu* menu = dialog->trayMenu();
    auto* languages = menu->findChild<QMenu*>(QStringLiteral("languages"));
    ASSERT_NE(languages, nullptr);
    EXPECT_EQ(languages->title(), QString::fromUtf8("语言"));
    ASSERT_EQ(languages->actions().size(), 2);
    QAction* chinese = languages->actions()[0];
    QAction* english = languages->actions()[1];
    EXPECT_EQ(chinese->text(), QString::fromUtf8("中文"));
    EXPECT_EQ(english->text(), QStringLiteral("English"));
    EXPECT_TRUE(chinese->isChecked());
    EXPECT_FALSE(english->isChecked());
    EXPECT_EQ(menu->actions().back()->text(), QString::fromUtf8("退出"));

    // Answering No still stores the chosen language but leaves the window open without a restart.
    prompter.answers = {PromptAnswer::No};
    english->trigger();
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].buttons, PromptButtons::YesNo);
    EXPECT_EQ(rememberedLanguage(services.folders.data), Language::English);
    EXPECT_FALSE(dialog->restartWanted());
    EXPECT_TRUE(dialog->isVisible());

    // Answering Yes asks for a restart and closes the window as accepted.
    prompter.answers = {PromptAnswer::Yes};
    english->trigger();
    EXPECT_TRUE(dialog->restartWanted());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(MainWindowTest, TheEnglishInterfaceSpeaksEnglishInTheTrayAndTheNotice) {
    // Sets the interface language for this test only. The notice and the top-level tray items must
    // then be in English.
    InterfaceLanguageScope english(Language::English);
    emulator.remove();
    services.trayAvailable = false;
    start();
    ASSERT_TRUE(
        waitUntil([&] { return dialog->noKeyboardNotice() && dialog->noKeyboardNotice()->isVisible(); }));
    EXPECT_EQ(dialog->noKeyboardNotice()->text(), QStringLiteral("No gaming keyboard was found."));
    EXPECT_EQ(dialog->noKeyboardNotice()->windowTitle(), QStringLiteral("Warning"));
    QStringList items;
    for (QAction* action : dialog->trayMenu()->actions())
        items << action->text();
    EXPECT_EQ(items, QStringList({"Profiles", "Language", "Quit"}));
}

}  // namespace
}  // namespace tarnholt
