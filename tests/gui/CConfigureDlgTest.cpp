/*
 * Tests the profile dialog against emulated services. A fixture builds the dialog over a temporary
 * program folder whose Configure subfolder holds the profile .bin files. Tests drive the dialog
 * through runCommand, through right presses that open its context menu, and through in-place edits
 * of its list. Every message the dialog shows goes to a fake prompter; the tests read its record
 * and rely on its answers, as when a delete is confirmed. The last test opens the dialog from the
 * main window as a modal window and checks that the main window picks up a loaded profile.
 */
#include "dialogs/CConfigureDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>
#include <memory>

#include "CaptionFit.h"
#include "GuiTestSupport.h"
#include "app/CVelmoraDlg.h"
#include "common/InterfaceText.h"
#include "fakes/FakePrompter.h"
#include "settings/ConfigurationFile.h"

namespace tarnholt {
namespace {

namespace fs = std::filesystem;
using testing::waitUntil;

class ProfileDialogTest : public ::testing::Test {
  protected:
    // Profile files live in the Configure subfolder of the emulated program folder. Tests that
    // write files there themselves create the folder first.
    fs::path profiles() const { return env.folder.path() / "Configure"; }
    std::unique_ptr<CConfigureDlg> open(QPoint mainTopLeft = {300, 200}) {
        // Both program folders handed to the dialog are the same temporary path, so every file the
        // dialog writes turns up under profiles().
        auto dialog = std::make_unique<CConfigureDlg>(ProgramFolders{env.folder.path(), env.folder.path()},
                                                      *settings, env.prompter, env.images, mainTopLeft);
        // The dialog is shown before it is returned, so geometry, visibility and item rectangles
        // are real when a test reads them.
        dialog->show();
        return dialog;
    }
    // Runs `act` on the menu a right press over list item `row` opens.
    void rightPress(CConfigureDlg& dialog, int row, const std::function<void(QMenu&)>& act) {
        // A zero-delay timer runs only once the event loop spins, which first happens inside the
        // menu the press opens, so the menu exists when act runs. A failed ASSERT here returns
        // from this lambda alone.
        QTimer::singleShot(0, [&] {
            ASSERT_NE(dialog.openMenu(), nullptr);
            act(*dialog.openMenu());
        });
        // Only a press is sent: it is what opens the menu, and the timer above ends the menu's
        // loop before this call returns.
        QTest::mousePress(dialog.list().viewport(), Qt::RightButton, {},
                          dialog.list().itemRect(row).center());
    }
    // Picks the entry by its shown text, so the same helper serves both interface languages.
    static void choose(QMenu& menu, const QString& text) {
        for (QAction* action : menu.actions()) {
            if (action->text() == text) {
                menu.setActiveAction(action);
                // Return on the active action triggers it the way a user would, and the menu
                // closes.
                QTest::keyClick(&menu, Qt::Key_Return);
                return;
            }
        }
        ADD_FAILURE() << "no menu item " << text.toStdString();
        // Closing the menu when no entry matches lets its loop end, so rightPress returns and the
        // test reports the failure instead of waiting.
        menu.close();
    }

    // Holds the temporary folder, the fake prompter and the skin images that every dialog in this
    // fixture shares.
    testing::EmulatedServices env;
    std::unique_ptr<Settings> settings = std::make_unique<Settings>();
};

TEST_F(ProfileDialogTest, OpensBesideTheMainWindowWithItsListInPlace) {
    auto dialog = open({300, 200});
    // A main window at (300, 200) puts the dialog at (299, 199), one pixel up and to the left. The
    // launch test checks the same offset.
    EXPECT_EQ(dialog->pos(), QPoint(299, 199));
    EXPECT_EQ(dialog->size(), QSize(262, 606));
    EXPECT_EQ(dialog->list().geometry(), QRect(9, 34, 252, 540));
    EXPECT_EQ(dialog->list().editMode(), ListEditMode::OverParent);
    // An unsorted list keeps items in the order the dialog inserts them.
    EXPECT_FALSE(dialog->list().listStyle().sorted);
}

// Seven profile files: the dialog lists six and names the seventh below them.
TEST_F(ProfileDialogTest, AProfileFileBeyondSixIsNamedBelowTheList) {
    fs::create_directories(profiles());
    // Each of the seven files a.bin to g.bin holds its own one-letter name as its contents.
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g"})
        std::ofstream(profiles() / (std::string(name) + ".bin")) << name;
    auto dialog = open();
    EXPECT_EQ(dialog->list().count(), 6);
    EXPECT_TRUE(dialog->unlistedNotice().isVisible());
    EXPECT_TRUE(dialog->unlistedNotice().text().endsWith("g.bin"));
    dialog->list().setCurrentRow(0);
    // Deleting row 0 (a.bin) leaves six files, which all fit, so the notice below the list hides.
    dialog->runCommand(ProfileCommand::Delete);  // confirmed: six are left, all listed
    EXPECT_EQ(dialog->list().count(), 6);
    EXPECT_FALSE(dialog->unlistedNotice().isVisible());
}

TEST_F(ProfileDialogTest, MenuOverTheListRunsItsCommands) {
    auto dialog = open();
    QStringList texts;
    rightPress(*dialog, 0, [&](QMenu& menu) {
        for (QAction* action : menu.actions())
            texts << action->text();
        // The first entry creates Profile_1, written as a file of image_layout::kSize bytes.
        choose(menu, "新建");
    });
    EXPECT_EQ(texts, QStringList({"新建", "复制", "保存", "加载", "删除", "导出…", "导入…"}));
    EXPECT_EQ(dialog->list().texts(), QStringList({"Profile_1"}));
    EXPECT_EQ(fs::file_size(profiles() / "Profile_1.bin"), image_layout::kSize);

    // Copy of the selected profile, from the menu; the right press leaves the selection alone.
    dialog->list().setCurrentRow(0);
    // The press lands on row 0, which is already current, and the copy acts on that selection.
    rightPress(*dialog, 0, [&](QMenu& menu) { choose(menu, "复制"); });
    EXPECT_EQ(dialog->list().texts(), QStringList({"Profile_1", "复制 Profile_1"}));
    // An empty message record means the copy went through without the dialog refusing or warning.
    EXPECT_TRUE(env.prompter.messages.empty());
}

TEST_F(ProfileDialogTest, RenameInPlaceRenamesTheFile) {
    auto dialog = open();
    dialog->runCommand(ProfileCommand::New);
    CTransparentListBox& list = dialog->list();
    const QPoint item = list.itemRect(0).center();
    // The first click makes the item current; the double-click that follows opens the in-place
    // editor over it.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, item);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, item);
    ASSERT_NE(list.editor(), nullptr);
    // Selecting everything lets the typed text replace the old name rather than add to it.
    list.editor()->selectAll();
    QTest::keyClicks(list.editor(), "Work");
    QTest::keyClick(list.editor(), Qt::Key_Return);
    EXPECT_EQ(list.texts(), QStringList({"Work"}));
    // The rename is carried out on disk: the old file is gone and the new one exists.
    EXPECT_TRUE(fs::exists(profiles() / "Work.bin"));
    EXPECT_FALSE(fs::exists(profiles() / "Profile_1.bin"));
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible()) << "Enter ends the edit, never the dialog";
}

// A command chosen while a new name is still being typed renames first, then acts on the renamed
// item, which stays selected.
TEST_F(ProfileDialogTest, ACommandChosenWhileANameIsTypedActsOnTheRenamedItem) {
    // Each command gets a fresh folder and dialog, so the two New commands again yield Profile_1
    // and Profile_2. Row 0 is Profile_1, the item being renamed.
    for (const ProfileCommand command : {ProfileCommand::Save, ProfileCommand::Delete}) {
        SCOPED_TRACE(static_cast<int>(command));
        fs::remove_all(profiles());
        auto dialog = open();
        dialog->runCommand(ProfileCommand::New);
        dialog->runCommand(ProfileCommand::New);
        CTransparentListBox& list = dialog->list();
        const QPoint item = list.itemRect(0).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, item);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, item);
        ASSERT_NE(list.editor(), nullptr);
        list.editor()->selectAll();
        QTest::keyClicks(list.editor(), "Work");
        // Messages from the two New commands are dropped, so only what the tested command says is
        // checked.
        env.prompter.messages.clear();
        dialog->runCommand(command);  // as the menu does, the editor still open

        // In both cases the rename has reached the disk before the command runs.
        EXPECT_FALSE(fs::exists(profiles() / "Profile_1.bin"));
        std::vector<std::string> texts;
        for (const auto& message : env.prompter.messages)
            texts.push_back(message.text);
        if (command == ProfileCommand::Save) {
            EXPECT_TRUE(texts.empty()) << texts.front();
            EXPECT_EQ(fs::file_size(profiles() / "Work.bin"), kConfigurationFileSize);
            // Work is listed after Profile_2 and stays the current, selected item.
            EXPECT_EQ(list.texts(), QStringList({"Profile_2", "Work"}));
            EXPECT_EQ(list.currentItem()->text(), "Work");
            EXPECT_TRUE(list.currentItem()->isSelected());
        } else {
            // Delete asks for confirmation; the fake prompter's answer lets it remove Work.bin.
            EXPECT_EQ(texts, std::vector<std::string>{"删除当前配置文件吗"});
            EXPECT_FALSE(fs::exists(profiles() / "Work.bin"));
            EXPECT_EQ(list.texts(), QStringList({"Profile_2"}));
        }
    }
}

// A refused name never stands in the list: not behind the message that refuses it, nor after.
TEST_F(ProfileDialogTest, ARefusedNameIsNeverShownInTheList) {
    // A prompter that snapshots the list at the moment each message is shown, then records and
    // answers as FakePrompter does.
    struct Watching : testing::FakePrompter {
        std::function<void()> onMessage;
        PromptAnswer showMessage(std::string_view text, std::string_view caption, PromptButtons buttons,
                                 PromptIcon icon) override {
            if (onMessage) onMessage();
            return FakePrompter::showMessage(text, caption, buttons, icon);
        }
    } prompter;
    CConfigureDlg dialog(ProgramFolders{env.folder.path(), env.folder.path()}, *settings, prompter,
                         env.images, {300, 200});
    dialog.show();
    dialog.runCommand(ProfileCommand::New);
    CTransparentListBox& list = dialog.list();
    QStringList shownBehindMessage;
    // The watcher is set after New, so only the message refusing the name fills the snapshot.
    prompter.onMessage = [&] { shownBehindMessage = list.texts(); };
    const QPoint item = list.itemRect(0).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, item);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, item);
    ASSERT_NE(list.editor(), nullptr);
    list.editor()->selectAll();
    // The slash makes the name refused, and exactly one message is expected.
    QTest::keyClicks(list.editor(), "a/b");
    QTest::keyClick(list.editor(), Qt::Key_Return);
    ASSERT_EQ(prompter.messages.size(), 1u);
    // At the moment the message is shown the list already shows the old name again, not "a/b".
    EXPECT_EQ(shownBehindMessage, QStringList({"Profile_1"}));
    EXPECT_EQ(list.texts(), QStringList({"Profile_1"}));
    EXPECT_TRUE(list.currentItem()->isSelected());  // the item keeps its selection, under its name
}

TEST(ProfileCaptions, FitTheirRoomInBothLanguages) {
    testing::expectCaptionsFit(profile_captions::kAll, "profile dialog");
}

// With English chosen the dialog reads in English: its name, its buttons, its menu and what it says.
TEST_F(ProfileDialogTest, ReadsInEnglish) {
    // The scope switches the interface to English for the rest of this test.
    InterfaceLanguageScope english(Language::English);
    auto dialog = open();
    EXPECT_EQ(dialog->windowTitle(), "Profiles");
    EXPECT_EQ(dialog->list().accessibleName(), "Profiles");
    QStringList names;
    // The painted areas are the dialog's drawn controls as a screen reader finds them, named in
    // the current language.
    for (const PaintedArea& area : dialog->paintedAreas())
        names << area.name;
    EXPECT_TRUE(names.contains("New") && names.contains("Delete")) << names.join(", ").toStdString();

    dialog->runCommand(ProfileCommand::New);
    QStringList texts;
    rightPress(*dialog, 0, [&](QMenu& menu) {
        for (QAction* action : menu.actions())
            texts << action->text();
        choose(menu, "Copy");  // nothing selected: the dialog says so
    });
    EXPECT_EQ(texts, QStringList({"New", "Copy", "Save", "Load", "Delete", "Export…", "Import…"}));
    ASSERT_EQ(env.prompter.messages.size(), 1u);
    // The message text ends with a newline, and its caption is the dialog's title.
    EXPECT_EQ(env.prompter.messages[0].text, "Select a profile to copy.\n");
    EXPECT_EQ(env.prompter.messages[0].caption, "Profiles");

    dialog->list().setCurrentRow(0);
    dialog->runCommand(ProfileCommand::Copy);
    // With row 0 selected the copy succeeds, and "Copy of Profile_1" is listed before the
    // original.
    EXPECT_EQ(dialog->list().texts(), QStringList({"Copy of Profile_1", "Profile_1"}));
}

// The launch from the main window: a loaded profile shows in the sliders however the dialog closes.
TEST_F(ProfileDialogTest, MainWindowRefreshesAfterTheDialogClosesAnyWay) {
    // Two ways of closing the dialog. Each must still leave the main window refreshed with the
    // loaded profile.
    struct Case {
        const char* what;
        std::function<void(CConfigureDlg&)> close;
    } const cases[] = {
        {"close button",
         [](CConfigureDlg& d) { QTest::mouseClick(&d, Qt::LeftButton, {}, QPoint(255, 17)); }},
        {"escape", [](CConfigureDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
    };
    CVelmoraDlg window(env.services);
    window.initialise();
    window.show();
    // The main window must finish its first settings load before its settings and sliders are
    // read.
    ASSERT_TRUE(waitUntil([&] { return window.settingsLoadedCount(0) >= 1; }));
    fs::create_directories(profiles());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The target brightness is whichever of 12 and 27 the slider does not already show, so
        // each case visibly changes it. For example, a slider at 12 gives 27.
        const int brightness = window.slider(kBrightnessSlider).value() == 12 ? 27 : 12;
        auto saved = std::make_unique<Settings>();
        saved->image = window.settings().image;
        saved->image.lightBrightness() = static_cast<std::uint8_t>(brightness);
        ASSERT_TRUE(writeConfigurationFile(profiles() / "Saved.bin", saved->image, saved->keyFunctionTable));
        // Queues Saved.bin for the fake prompter to hand back when the Load command asks for a
        // file.
        env.prompter.openFiles.push_back((profiles() / "Saved.bin").string());
        // The refresh count before the dialog opens, so each case expects exactly one more.
        const int refreshes = window.settingsLoadedCount(1);

        bool sawDialog = false;
        // This timer fires inside the dialog's modal loop, which the button release below starts.
        // There it loads, checks the position and closes the dialog.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<CConfigureDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            sawDialog = true;
            EXPECT_EQ(dialog->pos(), window.geometry().topLeft() - QPoint(1, 1));
            dialog->list().setCurrentRow(0);
            dialog->runCommand(ProfileCommand::Load);
            c.close(*dialog);
        });
        window.router().press();
        window.router().release(50, 620);  // the profile button
        EXPECT_TRUE(sawDialog);
        // Exactly one refresh after the dialog closes, whichever way it was closed, and the slider
        // shows the loaded brightness.
        EXPECT_EQ(window.settingsLoadedCount(1), refreshes + 1);
        EXPECT_EQ(window.settings().image.lightBrightness(), brightness);
        EXPECT_EQ(window.slider(kBrightnessSlider).value(), brightness);
    }
}

}  // namespace
}  // namespace tarnholt
