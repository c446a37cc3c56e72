// The key dialog's Qt shell: the hook's keys reach the chosen field, tab clicks show their
// controls, 保存 ends the dialog with the result.

#include "dialogs/CKeyMap.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "CaptionFit.h"
#include "GuiTestSupport.h"
#include "common/InterfaceText.h"
#include "controls/VividTree.h"
#include "keycodes/KeyCodeTable.h"
#include "keys/KeyFunctionKind.h"
#include "keys/KeyMapPainter.h"

namespace tarnholt {
namespace {

void click(QWidget& widget, int x, int y) {
    const QPointF at(x, y);
    const QPointF global = widget.mapToGlobal(at.toPoint());
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &press);
    QCoreApplication::sendEvent(&widget, &release);
}

// A key stroke as the X server delivers it, by position (evdev code + 8).
void typeKey(QWidget& window, quint32 xkbKeycode, const QString& text) {
    for (auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, Qt::Key_unknown, Qt::NoModifier, xkbKeycode, 0, 0, text);
        QCoreApplication::sendEvent(window.windowHandle(), &event);
    }
    QCoreApplication::processEvents();
}

// The dialog for Esc, with a record of the given kind and codes to open it from.
class CKeyMapTest : public ::testing::Test {
  protected:
    CKeyMapTest() {
        result.currentKey = 0;
        result.currentKeyCode = 0x1B;
    }
    void store(KeyFunctionKind kind, std::initializer_list<std::uint8_t> codes) {
        record.kind() = static_cast<std::uint8_t>(kind);
        std::ranges::copy(codes, record.data().begin());
        record.keyCount() = static_cast<std::uint8_t>(codes.size());
    }
    testing::ProgramFolder folder;
    CachedSkinImages images;
    KeyAssignmentResult result;
    std::unique_ptr<MacroLibrary> library = std::make_unique<MacroLibrary>();
    KeyFunctionRecord record;
};

TEST_F(CKeyMapTest, CapturedKeyFillsTheFieldAndSaveEndsWithIt) {
    library->records[0].setName("宏一");
    store(KeyFunctionKind::SingleKey, {0x41});

    CKeyMap dialog(result, images, folder.path());
    dialog.initialise(record, true, *library);
    dialog.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.size(), QSize(326, 280));
    EXPECT_EQ(dialog.singleKeyField()->text(), "A ");
    EXPECT_TRUE(dialog.singleKeyField()->isVisible());
    EXPECT_FALSE(dialog.tree()->isVisible());

    typeKey(dialog, 56, "b");  // the B position
    EXPECT_EQ(dialog.singleKeyField()->text(), "B ");
    // The focus coming back with the window keeps what was captured.
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(dialog.singleKeyField(), &back);
    EXPECT_EQ(result.keyBuffer[0], 0x42);

    click(dialog, 200, 44);  // tab "基本功能"
    EXPECT_TRUE(dialog.tree()->isVisible());
    EXPECT_FALSE(dialog.singleKeyField()->isVisible());
    click(dialog, 120, 44);  // tab "宏"
    EXPECT_TRUE(dialog.macroList()->isVisible());
    EXPECT_EQ(dialog.macroList()->count(), 1);
    // The list takes the fields' grey: its style sheet is whole (a sheet Qt cannot parse is dropped).
    const QImage list = dialog.macroList()->grab().toImage();
    EXPECT_EQ(list.pixelColor(list.width() / 2, list.height() - 3), QColor(109, 109, 109));
    click(dialog, 40, 44);  // back to tab 0: a fresh single key
    EXPECT_EQ(dialog.singleKeyField()->text(), "");
    typeKey(dialog, 57, "n");
    EXPECT_EQ(dialog.singleKeyField()->text(), "N ");

    click(dialog, 284, 257);  // 保存
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(result.resultKind, 0);
    EXPECT_EQ(result.keyBuffer[0], 0x4E);
    EXPECT_EQ(result.keyCount, 1);
    EXPECT_FALSE(dialog.logic().hookActive());
}

// Showing the dialog focuses the stored combination's field more than once; Save without a capture
// still keeps both codes.
TEST_F(CKeyMapTest, StoredCombinationSurvivesShowingTheDialog) {
    store(KeyFunctionKind::KeyCombination, {0xA2, 0x43});

    CKeyMap dialog(result, images, folder.path());
    dialog.initialise(record, true, *library);
    dialog.show();
    dialog.activateWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.combinationField()->text(), "LCtrl + C ");
    click(dialog, 284, 257);  // 保存
    EXPECT_EQ(result.resultKind, 1);
    EXPECT_EQ(result.keyCount, 2);
    EXPECT_EQ(result.keyBuffer[0], 0xA2);
    EXPECT_EQ(result.keyBuffer[1], 0x43);
}

// The fields show what Save writes: the mouse can neither empty nor fill them.
TEST_F(CKeyMapTest, NeitherContextMenuNorMiddleClickNorDropChangesAField) {
    store(KeyFunctionKind::SingleKey, {0x41});
    CKeyMap dialog(result, images, folder.path());
    dialog.initialise(record, true, *library);
    dialog.show();
    QCoreApplication::processEvents();
    QGuiApplication::clipboard()->setText("pasted", QClipboard::Selection);
    QGuiApplication::clipboard()->setText("pasted", QClipboard::Clipboard);
    for (QLineEdit* field : {dialog.singleKeyField(), dialog.combinationField()}) {
        const QString before = field->text();
        const QPoint middle = field->rect().center();
        EXPECT_EQ(field->contextMenuPolicy(), Qt::NoContextMenu);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, middle, field->mapToGlobal(middle));
        QCoreApplication::sendEvent(field, &menu);
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, QPointF(middle), QPointF(field->mapToGlobal(middle)), Qt::MiddleButton,
                              type == QEvent::MouseButtonPress ? Qt::MiddleButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(field, &event);
        }
        QMimeData text;
        text.setText("dropped");
        QDragEnterEvent enter(middle, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &enter);
        QDropEvent drop(QPointF(middle), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &drop);
        QCoreApplication::processEvents();
        EXPECT_EQ(field->text(), before);
        EXPECT_TRUE(field->isReadOnly());
    }
    EXPECT_EQ(result.keyBuffer[0], 0x41);
}

// "其他按键" gives the keys a desktop may keep, by name, to the chosen field like a captured key.
TEST_F(CKeyMapTest, OtherKeysChooserFillsTheField) {
    store(KeyFunctionKind::NoFunction, {});
    CKeyMap dialog(result, images, folder.path());
    dialog.initialise(record, true, *library);
    dialog.show();
    QCoreApplication::processEvents();
    QComboBox* chooser = dialog.otherKeys();
    ASSERT_TRUE(chooser->isVisible());
    const int lwin = chooser->findText("LWin");
    ASSERT_GT(lwin, 0);
    const int volumeUp = chooser->findText("Volume UP");
    ASSERT_GT(volumeUp, 0);
    emit chooser->activated(lwin);
    EXPECT_EQ(dialog.singleKeyField()->text(), "LWin ");
    EXPECT_EQ(chooser->currentIndex(), 0);
    click(dialog, 200, 44);  // another tab hides it
    EXPECT_FALSE(chooser->isVisible());
    click(dialog, 40, 44);  // back: a fresh single key
    emit chooser->activated(volumeUp);
    click(dialog, 284, 257);  // 保存
    EXPECT_EQ(result.resultKind, 0);
    EXPECT_EQ(result.keyBuffer[0], 0xAF);
    EXPECT_EQ(result.keyCount, 1);
}

// A screen reader finds every row of the host-action tab: its radio, lit only for the chosen row,
// and its own browse button, each where a click would land.
TEST_F(CKeyMapTest, HostActionRowsAreAccessibleWithTheirBrowseButtons) {
    store(KeyFunctionKind::NoFunction, {});
    CKeyMap dialog(result, images, folder.path());
    dialog.initialise(record, true, *library);
    dialog.show();
    QCoreApplication::processEvents();
    click(dialog, 280, 44);  // 高级功能
    const QRect radio = qRectOf(actionAreaRect(4));
    click(dialog, radio.center().x(), radio.center().y());  // 启动程序's radio
    const auto areas = dialog.paintedAreas();
    for (int row = 0; row < kActionRows; ++row) {
        SCOPED_TRACE(row);
        const QString label = QString::fromUtf8(keymap_texts::kRowLabels[static_cast<std::size_t>(row)].c_str());
        const auto radioArea = std::ranges::find(areas, label, &PaintedArea::name);
        ASSERT_NE(radioArea, areas.end());
        EXPECT_EQ(radioArea->role, QAccessible::RadioButton);
        EXPECT_EQ(radioArea->checked, row == 1);
        const auto browse = std::ranges::find(areas, label + QStringLiteral("：浏览"), &PaintedArea::name);
        ASSERT_NE(browse, areas.end());
        EXPECT_EQ(browse->role, QAccessible::Button);
        EXPECT_EQ(browse->rect, qRectOf(actionAreaRect(4 * row + 3)));
    }
}

// Every caption fits the room the skin leaves it in both languages; the current key's caption with
// the widest key name there is.
TEST(KeyMapCaptions, FitTheirRoomInBothLanguages) {
    testing::expectCaptionsFit(keyMapCaptions(), "key dialog");
    const Caption& current = keymap_captions::kCurrentKey;
    std::string widest;
    int widestWidth = 0;
    for (int code = 0; code < 256; ++code) {
        const std::string name = nameOf(static_cast<std::uint8_t>(code));
        if (const int width = testing::drawnWidth(name, current.height, current.face); width > widestWidth) {
            widest = name;
            widestWidth = width;
        }
    }
    ASSERT_FALSE(widest.empty());
    for (Language language : {Language::Chinese, Language::English}) {
        const std::string text = current.text.in(language) + widest;
        EXPECT_LE(testing::drawnWidth(text, current.height, current.face), current.width) << text;
    }
}

// With English chosen the dialog reads in English: its name, its tabs and buttons as a screen reader
// finds them, its controls, the catalogue and its message boxes. The function it hands over keeps its
// canonical name.
TEST_F(CKeyMapTest, ReadsInEnglish) {
    InterfaceLanguageScope english(Language::English);
    store(KeyFunctionKind::NoFunction, {});
    CKeyMap dialog(result, images, folder.path());
    dialog.initialise(record, true, *library);
    dialog.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.windowTitle(), "Key assignment");
    QStringList names;
    for (const PaintedArea& area : dialog.paintedAreas())
        names << area.name;
    for (const char* name : {"Keys", "Macros", "Functions", "Actions", "Disable key", "Reset", "Cancel", "Save"})
        EXPECT_TRUE(names.contains(name)) << name << " not among " << names.join(", ").toStdString();
    EXPECT_EQ(dialog.singleKeyField()->accessibleName(), "Single key");
    EXPECT_EQ(dialog.otherKeys()->itemText(0), "Choose…");

    click(dialog, 200, 44);  // Functions
    QStringList topLevel;
    for (int i = 0; i < dialog.tree()->topLevelItemCount(); ++i)
        topLevel << dialog.tree()->topLevelItem(i)->text(0);
    EXPECT_EQ(topLevel, QStringList({"Search", "Run", "Media", "Shortcuts", "Windows", "Computer", "Task manager",
                                     "Browser home", "Close window"}));
    QString shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->text();
        box->done(QMessageBox::Ok);
    });
    click(dialog, 284, 257);  // Save with no function chosen
    EXPECT_EQ(shown, "Choose a function in the list, not a folder.");
    EXPECT_TRUE(dialog.isVisible());

    const auto copy = dialog.tree()->findItems("Copy", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(copy.size(), 1);
    dialog.tree()->setCurrentItem(copy.front());
    click(dialog, 284, 257);  // Save
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(result.functionName, "复制");
}

}  // namespace
}  // namespace tarnholt
