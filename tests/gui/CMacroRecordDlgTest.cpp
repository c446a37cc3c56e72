// The macro manager window over its logic: recording through the hook, the context menu, the
// in-place edits of both lists, and how the window ends.

#include "dialogs/CMacroRecordDlg.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>
#include <memory>

#include <gtest/gtest.h>

#include "CaptionFit.h"
#include "GuiTestSupport.h"
#include "common/TransparentListRules.h"
#include "controls/CTransparentListBox.h"
#include "fakes/FakePrompter.h"
#include "macros/MacroManagerCaptions.h"
#include "macros/MacroManagerPainter.h"
#include "macros/MacroStream.h"
#include "macros/MacroTestSupport.h"

namespace tarnholt {
namespace {

using namespace testing;

// These are sent as the events' native scan codes, which is what the dialog reads to tell keys
// apart.
constexpr quint32 kScanA = 38;  // evdev KEY_A + 8
constexpr quint32 kScanB = 56;  // evdev KEY_B + 8

// Members are built in declaration order, so folder, images and prompter exist before the dialog
// that is constructed from them. The library is filled in the constructor's init list but is only
// loaded in its body.
struct DialogRig {
    ProgramFolder folder;
    CachedSkinImages images;
    FakePrompter prompter;
    std::unique_ptr<MacroLibrary> library;
    CMacroRecordDlg dialog{SkinFolders::beside(folder.path()), images, prompter};

    // The library is built from the given named macros and loaded into the dialog. Processing
    // events after show lets the first layout and paint happen before a test clicks.
    explicit DialogRig(const std::vector<NamedMacro>& macros = {}) : library(libraryOf(macros)) {
        dialog.load(*library);
        dialog.show();
        QCoreApplication::processEvents();
    }

    // The dialog's buttons are painted zones that act on a left-button release alone, so no press
    // is sent.
    void releaseAt(int x, int y) {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(x, y), dialog.mapToGlobal(QPointF(x, y)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&dialog, &release);
    }
    // A key stroke as the window system delivers it.
    void key(QEvent::Type type, Qt::Key key, quint32 scanCode) {
        QKeyEvent event(type, key, Qt::NoModifier, scanCode, 0, 0);
        // Sending to the window handle rather than the widget gives the event the path the window
        // system uses, which the hook watches.
        QCoreApplication::sendEvent(dialog.windowHandle(), &event);
        QCoreApplication::processEvents();
    }
    void stroke(Qt::Key k, quint32 scanCode) {
        key(QEvent::KeyPress, k, scanCode);
        key(QEvent::KeyRelease, k, scanCode);
    }
    void doubleClick(CTransparentListBox& list, int row) {
        // Making the row current first means the double-click opens the editor on that row.
        list.setCurrentRow(row);
        const QPointF at = list.itemRect(row).center();
        QMouseEvent click(QEvent::MouseButtonDblClick, at, list.viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list.viewport(), &click);
        QCoreApplication::processEvents();
    }
    Lines shown(CTransparentListBox& list) const {
        Lines lines;
        // Turns the list's texts into Lines so they compare directly with eventLineText results.
        for (const QString& text : list.texts())
            lines.push_back(text.toStdString());
        return lines;
    }
};

TEST(CMacroRecordDlg, RecordsKeysFromTheHookAndOkHandsBackTheLibrary) {
    DialogRig rig;
    // New creates and selects 宏指令_001, which gives recording a target.
    rig.releaseAt(40, 380);   // 新建
    rig.releaseAt(300, 110);  // 开始录制
    ASSERT_TRUE(rig.dialog.manager().hookActive());
    rig.stroke(Qt::Key_A, kScanA);
    rig.stroke(Qt::Key_B, kScanB);
    // Esc ends recording and is not recorded.
    rig.key(QEvent::KeyPress, Qt::Key_Escape, 9);
    rig.key(QEvent::KeyRelease, Qt::Key_Escape, 9);
    EXPECT_FALSE(rig.dialog.manager().recording());
    EXPECT_FALSE(rig.dialog.manager().hookActive());
    // Each stroke gives two lines, press then release: four in all for A and B.
    const Lines expected = {eventLineText(A, false), eventLineText(A, true), eventLineText(B, false),
                            eventLineText(B, true)};
    EXPECT_EQ(rig.shown(rig.dialog.eventList()), expected);
    EXPECT_EQ(rig.shown(rig.dialog.macroList()), Lines{"宏指令_001"});

    // Enter and Escape typed into the window itself do not close it.
    for (const Qt::Key k : {Qt::Key_Escape, Qt::Key_Return}) {
        // These go to the dialog widget, not to the window handle, so they test the dialog's own
        // key handling rather than the hook.
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(&rig.dialog, &press);
    }
    EXPECT_TRUE(rig.dialog.isVisible());

    // OK accepts the dialog and copies the working library back into rig.library.
    rig.releaseAt(300, 410);  // 确定
    EXPECT_EQ(rig.dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(rig.dialog.isVisible());
    EXPECT_EQ((*rig.library)[0].name(), "宏指令_001");
    EXPECT_EQ(MacroStreams::of((*rig.library)[0]),
              streamsOf({{A, false}, {A, true}, {B, false}, {B, true}}));
}

TEST(CMacroRecordDlg, CancelLeavesTheLibraryAndRemovesTheHook) {
    DialogRig rig({{"a", 1, streamsOf({{A, false}})}});
    // A copy of the library taken before New and recording, which cancel must leave exactly as it
    // was.
    const auto before = std::make_unique<MacroLibrary>(*rig.library);
    rig.releaseAt(40, 380);   // 新建
    rig.releaseAt(300, 110);  // 开始录制
    rig.stroke(Qt::Key_B, kScanB);
    rig.releaseAt(360, 410);  // 取消
    EXPECT_EQ(rig.dialog.result(), QDialog::Rejected);
    EXPECT_EQ(*rig.library, *before);
    EXPECT_FALSE(rig.dialog.manager().hookActive());
}

TEST(CMacroRecordDlg, ContextMenuKeepsTheSelectionAndRunsItsCommands) {
    DialogRig rig({{"a", 1, streamsOf({{A, false}, {A, true}})}});
    CTransparentListBox& events = rig.dialog.eventList();
    events.setCurrentRow(0);
    // Row 0 is current while the press lands on row 1. The inserted mouse lines below show that
    // the menu acted on row 0.
    const QPointF at = events.itemRect(1).center();  // pressed over another line
    std::vector<std::vector<std::string>> seen;
    // Like the profile dialog's menu, this one is read and driven from inside its own loop by a
    // zero-delay timer.
    QTimer::singleShot(0, [&] {
        QMenu* menu = rig.dialog.eventMenu();
        ASSERT_NE(menu, nullptr);
        std::vector<std::string> top;
        QAction* mouse = nullptr;
        for (QAction* action : menu->actions()) {
            top.push_back(action->text().toStdString());
            // The entry carrying a submenu is the mouse-button one, which holds the button
            // choices.
            if (action->menu()) mouse = action;
        }
        seen.push_back(top);
        ASSERT_NE(mouse, nullptr);
        // The first button's submenu, holding the press, release and click choices.
        QMenu* left = mouse->menu()->actions().at(0)->menu();
        std::vector<std::string> buttons, clicks;
        for (QAction* action : mouse->menu()->actions())
            buttons.push_back(action->text().toStdString());
        for (QAction* action : left->actions())
            clicks.push_back(action->text().toStdString());
        seen.push_back(buttons);
        seen.push_back(clicks);
        left->actions().at(2)->trigger();  // 单击
        menu->close();
    });
    QMouseEvent press(QEvent::MouseButtonPress, at, events.viewport()->mapToGlobal(at), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(events.viewport(), &press);

    const std::vector<std::vector<std::string>> menuTexts = {
        {"在之前开始录入", "在之后开始录入", "插入鼠标按键", "插入延迟", "删除"},
        {"左键", "右键", "中键"},
        {"压下", "释放", "单击"}};
    EXPECT_EQ(seen, menuTexts);
    // A click inserts a down line and an up line after the selected row 0, ahead of A's release.
    EXPECT_EQ(rig.shown(events),
              (Lines{eventLineText(A, false), "MsLB dn", "MsLB up", eventLineText(A, true)}));
}

TEST(CMacroRecordDlg, InPlaceEditsReachTheMacros) {
    // The macro "a" has loop count 2 and a 300 ms delay before its release, which shows as its own
    // "300 ms" line.
    DialogRig rig({{"a", 2, streamsOf({{A, false}, {A, true, 300}})}, {"b", 5, streamsOf({{B, false}})}});
    CTransparentListBox& events = rig.dialog.eventList();
    ASSERT_EQ(rig.shown(events), (Lines{eventLineText(A, false), "300 ms", eventLineText(A, true)}));
    rig.doubleClick(events, 1);
    ASSERT_NE(events.editor(), nullptr);
    events.editor()->setText("1");
    events.endEdit(true);
    // An entered 1 is stored and shown as 2, both in the list and in the working library's
    // streams.
    EXPECT_EQ(rig.shown(events), (Lines{eventLineText(A, false), "2 ms", eventLineText(A, true)}));
    EXPECT_EQ(MacroStreams::of(rig.dialog.manager().workingLibrary()[0]),
              streamsOf({{A, false}, {A, true, 2}}));

    // Renamed behind "b", the macro's row moves and stays selected; its record stays where it is.
    CTransparentListBox& macros = rig.dialog.macroList();
    rig.doubleClick(macros, 0);
    ASSERT_NE(macros.editor(), nullptr);
    macros.editor()->setText("c");
    macros.endEdit(true);
    // The macro list keeps names in order, so "c" moves below "b" into row 1. The current row
    // follows it there.
    EXPECT_EQ(rig.shown(macros), (Lines{"b", "c"}));
    EXPECT_EQ(macros.currentRow(), 1);
    const MacroLibrary& working = rig.dialog.manager().workingLibrary();
    EXPECT_EQ(working[0].name(), "c");
    EXPECT_EQ(working[0].loopCount(), 2);
    EXPECT_EQ(rig.dialog.loopCountBox().text(), "2");
    // The loop counts stay with their records: record 0 keeps 2 and record 1 keeps 5, and the box
    // shows the selected macro's 2.
    EXPECT_EQ(working[1].loopCount(), 5);

    // An empty name would free the record: the list shows the old name again.
    rig.doubleClick(macros, 0);
    ASSERT_NE(macros.editor(), nullptr);
    macros.editor()->setText("");
    macros.endEdit(true);
    // Row 0 is "b" now. Its empty rename is refused, and both the list and the record keep "b".
    EXPECT_EQ(rig.shown(macros), (Lines{"b", "c"}));
    EXPECT_EQ(working[1].name(), "b");
}

}  // namespace
}  // namespace tarnholt

namespace tarnholt {
namespace {

using namespace testing;

// 确定 and 新建 act on what was typed into an editor still open: it is committed first, as losing
// the focus would, and the library copy is taken after it.
TEST(CMacroRecordDlg, CommandsCommitAnEditorLeftOpen) {
    // Each case opens an editor, types into it, then releases over a command zone while the editor
    // is still open.
    struct Case {
        const char* what;
        bool nameEditor;
        int x, y;  // the zone clicked
    };
    for (const Case c : {Case{"name, 确定", true, 300, 410}, Case{"delay, 确定", false, 300, 410},
                         Case{"name, 新建", true, 40, 380}}) {
        SCOPED_TRACE(c.what);
        DialogRig rig({{"a", 2, streamsOf({{A, false}, {A, true, 300}})}, {"b"}, {"c"}});
        CTransparentListBox& list = c.nameEditor ? rig.dialog.macroList() : rig.dialog.eventList();
        // In the macro list row 0 is "a"; in the event list row 1 is the delay line.
        rig.doubleClick(list, 1 - (c.nameEditor ? 1 : 0));  // the name "a", or the delay line
        ASSERT_NE(list.editor(), nullptr);
        list.editor()->setText(c.nameEditor ? "z" : "500");
        rig.releaseAt(c.x, c.y);
        EXPECT_EQ(list.editor(), nullptr);
        // After OK the committed result is in rig.library; after New the dialog stays open, so the
        // working library is read.
        const MacroLibrary& library = c.y == 410 ? *rig.library : rig.dialog.manager().workingLibrary();
        if (c.y == 410) {
            EXPECT_EQ(rig.dialog.result(), QDialog::Accepted);
            EXPECT_TRUE(rig.dialog.managerResult().changed);
            EXPECT_TRUE(rig.dialog.managerResult().deleted.empty());
        }
        // Record 0 is still macro "a": renamed or with its new delay, nothing moved.
        EXPECT_EQ(library[0].name(), c.nameEditor ? "z" : "a");
        EXPECT_EQ(MacroStreams::of(library[0]),
                  streamsOf({{A, false}, {A, true, static_cast<std::uint16_t>(c.nameEditor ? 300 : 500)}}));
        EXPECT_EQ(library[1].name(), "b");
        if (c.x == 40) {
            // The new macro is added after the renamed "z", and the list shows all four names.
            EXPECT_EQ(rig.shown(rig.dialog.macroList()), (Lines{"b", "c", "z", "宏指令_001"}));
        }
    }
}

// Keys typed into another window of the program (here a question) never reach the macro.
TEST(CMacroRecordDlg, KeysTypedIntoAnotherWindowAreNotRecorded) {
    DialogRig rig({{"a"}});
    rig.releaseAt(300, 110);  // 开始录制
    ASSERT_TRUE(rig.dialog.manager().recording());
    // The question is a window of its own, parented to the dialog. Opening it makes it the active
    // window while keys are sent.
    QMessageBox question(QMessageBox::Question, "q", "q", QMessageBox::Ok, &rig.dialog);
    question.open();
    QCoreApplication::processEvents();
    rig.stroke(Qt::Key_A, kScanA);
    question.close();
    QCoreApplication::processEvents();
    // The A stroke sent while the question was open left no event lines.
    EXPECT_TRUE(rig.dialog.manager().eventLines().empty());
    rig.stroke(Qt::Key_B, kScanB);
    EXPECT_EQ(rig.dialog.manager().eventLines(), (Lines{eventLineText(B, false), eventLineText(B, true)}));
}

// The loop count box holds every count a record can store.
TEST(CMacroRecordDlg, TheLoopCountBoxShowsAStoredCountWhole) {
    // Counts of 1000 and 65535 need four and five digits, and the box must show each without
    // cutting it short.
    DialogRig rig({{"a", 1000}, {"b", 65535}});
    EXPECT_EQ(rig.dialog.loopCountBox().text(), "1000");
    rig.dialog.macroList().setCurrentRow(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(rig.dialog.loopCountBox().text(), "65535");
}

}  // namespace
}  // namespace tarnholt

namespace tarnholt {
namespace {

using namespace testing;

// An edit deep in a long macro leaves the list where the user scrolled it, the edited line selected.
TEST(CMacroRecordDlg, AnEditKeepsTheScrollPositionAndTheLineSelected) {
    std::vector<Ev> events;
    // Forty events alternate press and release on A, each with a 300 ms delay.
    for (int i = 0; i < 40; ++i)
        events.push_back({A, i % 2 == 1, 300});
    MacroStreams streams;
    std::size_t p = 0;
    for (const Ev& e : events) {  // 40 four-byte events would not fit: every other one is short
        // Entries are four bytes long (big) or two bytes short, and big needs p / 4 even with room
        // under 150. Traced: p=0 is big, giving 4; at 4 and 6, p / 4 is 1, so short, giving 6 and
        // 8; at 8 it is 2, so big again. The pattern is long, short, short, until p passes 146.
        const bool big = p / 4 % 2 == 0 && p + 4 <= 150;
        const std::uint8_t head = static_cast<std::uint8_t>((e.release ? 0x80 : 0) | (big ? 0x7F : 0x05));
        // The device and display streams get the same head. Their second byte differs: the usage
        // code in the device stream, the raw code in the display stream.
        for (auto* s : {&streams.device, &streams.display}) {
            (*s)[p] = head;
            (*s)[p + 1] = s == &streams.device ? usageOf(A) : A;
            if (big) {
                (*s)[p + 2] = 0x01;
                (*s)[p + 3] = 0x2C;
            }
        }
        p += big ? 4 : 2;
        // The loop stops once a further four-byte entry would pass 190, so not all forty events
        // are written.
        if (p + 4 > 190) break;
    }
    DialogRig rig({{"long", 1, streams}});
    CTransparentListBox& list = rig.dialog.eventList();
    // The list must scroll well past 20 for the position to be tested.
    ASSERT_GT(list.verticalScrollBar()->maximum(), 20);
    list.verticalScrollBar()->setValue(20);
    QCoreApplication::processEvents();
    // Row 25 or the row after it, whichever is a delay line: delay lines and key lines interleave,
    // so one of the two is.
    const int row = 25 + (isDelayLine(rig.shown(list)[25]) ? 0 : 1);
    ASSERT_TRUE(isDelayLine(rig.shown(list)[row]));
    rig.doubleClick(list, row);
    ASSERT_NE(list.editor(), nullptr);
    list.editor()->setText("77");
    list.endEdit(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(rig.shown(list)[row], "77 ms");
    // After the edit, both the scroll position and the selected row are as they were.
    EXPECT_EQ(list.verticalScrollBar()->value(), 20);
    EXPECT_EQ(list.currentRow(), row);

    // The Delete key removes that delay: the list is filled anew and stays where it was.
    const std::size_t lines = rig.shown(list).size();
    // The window is activated and the list focused so the Delete key is handled by the list.
    rig.dialog.activateWindow();
    list.setFocus();
    QCoreApplication::processEvents();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(&list, &press);
    QCoreApplication::processEvents();
    // Delete removes exactly one line, the delay, and the refilled list keeps its scroll position
    // and current row.
    EXPECT_EQ(rig.shown(list).size(), lines - 1);
    EXPECT_EQ(list.verticalScrollBar()->value(), 20);
    EXPECT_EQ(list.currentRow(), row);
}

TEST(CMacroRecordDlg, CaptionsFitTheirRoomInBothLanguages) {
    expectCaptionsFit(macro_captions::kFixedCaptions, "macro manager");
    // The bytes in use, at their longest: a full macro.
    const Caption& used = macro_captions::kBytesUsed;
    for (Language language : {Language::Chinese, Language::English}) {
        // Full-size stream text is the longest the used-bytes caption can read, so it is checked
        // in both languages.
        const std::string text = bytesUsedText(macro_layout::kStreamSize, language);
        EXPECT_LE(drawnWidth(text, used.height, used.face), used.width) << text;
    }
}

TEST(CMacroRecordDlg, ReadsEnglishWithEnglishSet) {
    const InterfaceLanguageScope english(Language::English);
    DialogRig rig;
    EXPECT_EQ(rig.dialog.windowTitle().toStdString(), "Macro manager");
    std::vector<std::string> names;
    for (const PaintedArea& area : rig.dialog.paintedAreas())
        names.push_back(area.name.toStdString());
    EXPECT_EQ(names, (std::vector<std::string>{"Record", "Record key delays", "Loop count", "New", "Delete", "OK", "Cancel"}));

    // With no macro in the list, recording is refused with a message whose caption is "Macros".
    rig.releaseAt(300, 110);  // Record, with no macro to record into
    ASSERT_EQ(rig.prompter.messages.size(), 1u);
    EXPECT_EQ(rig.prompter.messages[0].text, "Select a macro to record.\n");
    EXPECT_EQ(rig.prompter.messages[0].caption, "Macros");

    rig.releaseAt(40, 380);   // New
    rig.releaseAt(300, 110);  // Record
    // While recording, the first painted area, the record button, reads "Stop".
    EXPECT_EQ(rig.dialog.paintedAreas().front().name.toStdString(), "Stop");
    rig.stroke(Qt::Key_Q, 24);  // evdev KEY_Q + 8
    rig.key(QEvent::KeyPress, Qt::Key_Escape, 9);
    rig.key(QEvent::KeyRelease, Qt::Key_Escape, 9);
    EXPECT_EQ(rig.shown(rig.dialog.macroList()), Lines{"Macro_001"});
    // An event reads as its key and an arrow, in either language.
    const Lines lines = rig.shown(rig.dialog.eventList());
    ASSERT_EQ(lines.size(), 2u);
    // The shown lines carry press and release icons that listItemLook picks from the text.
    EXPECT_EQ(listItemLook(ListEditMode::Delay, lines[0]).icon, kPressIcon) << lines[0];
    EXPECT_EQ(listItemLook(ListEditMode::Delay, lines[1]).icon, kReleaseIcon) << lines[1];
    EXPECT_TRUE(lines[0].starts_with("Q ") && lines[1].starts_with("Q ")) << lines[0] << lines[1];
    // A screen reader hears the arrows as words.
    EXPECT_EQ(rig.dialog.eventList().item(0)->data(Qt::AccessibleTextRole).toString().toStdString(), "Q down");
    EXPECT_EQ(rig.dialog.eventList().item(1)->data(Qt::AccessibleTextRole).toString().toStdString(), "Q up");

    // Both lists' menus.
    std::vector<std::string> menus;
    // A right press near the top-left of each list opens its menu. The macro list's menu gives the
    // import and export entries, and the event list's menu gives the other five.
    for (CTransparentListBox* list : {&rig.dialog.macroList(), &rig.dialog.eventList()}) {
        QTimer::singleShot(0, [&] {
            QMenu* menu = rig.dialog.eventMenu();
            ASSERT_NE(menu, nullptr);
            for (QAction* action : menu->actions())
                menus.push_back(action->text().toStdString());
            menu->close();
        });
        const QPointF at(10, 10);
        QMouseEvent press(QEvent::MouseButtonPress, at, list->viewport()->mapToGlobal(at), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &press);
    }
    EXPECT_EQ(menus, (std::vector<std::string>{"Export…", "Import…", "Record before", "Record after",
                                               "Insert mouse button", "Insert delay", "Delete"}));

    // The picture, to be looked at: the captions in English over the skin.
    rig.dialog.repaint();
    // Saves a screenshot to the test output folder, so the English captions can be checked by eye.
    EXPECT_TRUE(rig.dialog.grab().save(TARNHOLT_TEST_OUTPUT "/macro-manager-english.png"));
}

}  // namespace
}  // namespace tarnholt
