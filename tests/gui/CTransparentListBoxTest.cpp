/*
 * Builds a CTransparentListBox over a flat-coloured parent, drives it with synthetic mouse, key,
 * wheel and resize events, and checks its item texts, its signals and its pixels. make() must run
 * before the other helpers, because doubleClick, type and picture all work on `list`. Each call to
 * make replaces the list and connects its four signals, which append readable strings to `sent` in
 * the order they arrive, so a test compares the whole sequence at once. make does not clear
 * `sent`; a test that calls it more than once clears it itself.
 */
#include "controls/CTransparentListBox.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "GuiTestSupport.h"

namespace tarnholt {
namespace {

// A parent that paints one flat colour, so the pixels behind a list are known.
class FlatParent : public QWidget {
  public:
    // The colour the mode 3 test expects to find below the items, where the list draws none of its
    // own.
    QColor colour{0x20, 0x40, 0x60};

  protected:
    // Fills the whole parent, so any pixel the list leaves undrawn shows exactly this colour.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colour); }
};

class ListBoxTest : public ::testing::Test {
  protected:
    void make(ListBoxStyle style, const QStringList& items) {
        // Assigning to the unique_ptr destroys the list from any earlier make call, together with
        // its signal connections.
        list = std::make_unique<CTransparentListBox>(&window, SkinFolders::beside(TARNHOLT_PROGRAM_FOLDER),
                                                     style);
        // The list sits at (10, 10) and is 200 by 160 pixels, inside the 300 by 200 window resized
        // below.
        list->setGeometry(10, 10, 200, 160);
        list->SetTextStyle(2, 0x000000, 16, "Arial", 0xFFFFFF, 0x00FFFF, true);
        for (const auto& text : items)
            list->addText(text);
        QObject::connect(list.get(), &CTransparentListBox::editBegun, [this] { sent.push_back("begun"); });
        QObject::connect(list.get(), &CTransparentListBox::delayCommitted, [this](int item, int ms) {
            sent.push_back("delay " + std::to_string(item) + " " + std::to_string(ms));
        });
        QObject::connect(list.get(), &CTransparentListBox::itemRenamed, [this](int from, int to) {
            sent.push_back("renamed " + std::to_string(from) + " " + std::to_string(to));
        });
        QObject::connect(list.get(), &CTransparentListBox::itemTextChanged,
                         [this](int at, const QString& old) {
                             sent.push_back("changed " + std::to_string(at) + " " + old.toStdString());
                         });
        window.resize(300, 200);
        window.show();
        list->show();
        // Waits until the window is exposed, so later clicks hit a laid-out viewport and grabs
        // show painted pixels.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Selects the item with a click, then double-clicks at `point` (default: inside it).
    void doubleClick(int index, std::optional<QPoint> point = std::nullopt) {
        const QPoint inside = list->itemRect(index).center();
        // The first click selects the item; a double click opens an editor only over the selected
        // item, as the test of a double click outside it shows.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, inside);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, point.value_or(inside));
    }
    void type(const QString& text) {
        ASSERT_NE(list->editor(), nullptr);
        // Selecting everything first makes the typed keys replace the old text rather than add to
        // it.
        list->editor()->selectAll();
        QTest::keyClicks(list->editor(), text);
    }
    // The grab includes what shows through the list, which is how the drawing test finds the
    // parent's colour below the items.
    QImage picture() { return list->viewport()->grab().toImage(); }

    FlatParent window;
    std::unique_ptr<CTransparentListBox> list;
    std::vector<std::string> sent;
};

TEST_F(ListBoxTest, DelayLinesAreEditedAsClampedNumbers) {
    make({ListEditMode::Delay, false, false}, {"A dn", "100 ms", "A up"});
    doubleClick(0);
    EXPECT_EQ(list->editor(), nullptr) << "a key press line is not edited in place";
    doubleClick(1);
    ASSERT_NE(list->editor(), nullptr);
    EXPECT_EQ(list->editor()->text(), "100");
    // The editor accepts only digits, so "x0y" leaves "0".
    type("x0y");  // digits only
    EXPECT_EQ(list->editor()->text(), "0");
    QTest::keyClick(list->editor(), Qt::Key_Return);
    // On Return the 0 is raised to 2, so the line reads "2 ms" and delayCommitted reports item 1
    // with 2.
    EXPECT_EQ(list->texts(), QStringList({"A dn", "2 ms", "A up"}));
    EXPECT_EQ(sent, (std::vector<std::string>{"begun", "delay 1 2"}));
    EXPECT_EQ(list->itemBeingEdited(), -1);
    // The editor's helper disappears only once the event loop has run, so the test waits instead
    // of checking at once.
    EXPECT_TRUE(testing::waitUntil([&] { return list->findChildren<CEditHelper*>().empty(); }));
}

TEST_F(ListBoxTest, DoubleClickOutsideTheSelectedItemOpensNothing) {
    make({ListEditMode::Plain, true, true}, {"alpha", "beta"});
    // The second click lands on the point of row 3, beyond the two items, away from the item the
    // first click selected.
    doubleClick(0, list->itemRect(3).center());
    EXPECT_EQ(list->editor(), nullptr);
    EXPECT_TRUE(sent.empty());
}

// Each way an edit ends, on a profile list (mode 3, notifying).
TEST_F(ListBoxTest, EveryWayAnEditEnds) {
    // Each case gives how the edit ends, the texts afterwards and the signals expected. Escape
    // keeps "Profile_1" and sends only "begun"; every other way commits "Work" and reports both
    // the change and the rename.
    struct Case {
        const char* what;
        std::function<void(CTransparentListBox&)> end;
        QStringList after;
        std::vector<std::string> sent;
    } const cases[] = {
        {"enter",
         [](CTransparentListBox& l) { QTest::keyClick(l.editor(), Qt::Key_Enter); },
         {"Work", "Profile_2"},
         {"begun", "changed 0 Profile_1", "renamed 0 0"}},
        {"escape",
         [](CTransparentListBox& l) { QTest::keyClick(l.editor(), Qt::Key_Escape); },
         {"Profile_1", "Profile_2"},
         {"begun"}},
        {"focus to another control",
         [](CTransparentListBox& l) {
             // Parented to the list's parent, so the window owns and deletes it; taking focus away
             // from the editor ends the edit.
             auto* other = new QLineEdit(l.parentWidget());
             other->show();
             other->setFocus();
         },
         {"Work", "Profile_2"},
         {"begun", "changed 0 Profile_1", "renamed 0 0"}},
        {"wheel",
         [](CTransparentListBox& l) {
             // A delta of -120 is one notch downward on the wheel.
             QWheelEvent wheel(QPointF(5, 5), l.viewport()->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120),
                               Qt::NoButton, {}, Qt::NoScrollPhase, false);
             QCoreApplication::sendEvent(l.viewport(), &wheel);
         },
         {"Work", "Profile_2"},
         {"begun", "changed 0 Profile_1", "renamed 0 0"}},
        {"resize",
         [](CTransparentListBox& l) { l.resize(180, 150); },
         {"Work", "Profile_2"},
         {"begun", "changed 0 Profile_1", "renamed 0 0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // make does not clear the record, so each case starts from an empty one.
        sent.clear();
        make({ListEditMode::OverParent, false, true}, {"Profile_1", "Profile_2"});
        // The window must be active for the editor to take focus, and the wait below ensures it
        // has; the focus case depends on the editor losing it.
        window.activateWindow();
        doubleClick(0);
        ASSERT_NE(list->editor(), nullptr);
        ASSERT_TRUE(testing::waitUntil([&] { return list->editor()->hasFocus(); }));
        type("Work");
        c.end(*list);
        EXPECT_EQ(list->texts(), c.after);
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(list->editor(), nullptr);
        // Only a committed edit has its row checked as still current.
        if (c.after.front() == "Work") {
            EXPECT_EQ(list->currentRow(), 0);
        }
    }
}

TEST_F(ListBoxTest, RenamedItemMovesToItsSortedPlaceAndStaysSelected) {
    // This list sorts its items as they are added, so "delta, alpha, beta" is shown as "alpha,
    // beta, delta".
    make({ListEditMode::Plain, true, true}, {"delta", "alpha", "beta"});
    EXPECT_EQ(list->texts(), QStringList({"alpha", "beta", "delta"}));
    doubleClick(0);
    type("echo");
    QTest::keyClick(list->editor(), Qt::Key_Return);
    EXPECT_EQ(list->texts(), QStringList({"beta", "delta", "echo"}));
    // "echo" sorts last, so the renamed item moves from row 0 to row 2; itemTextChanged reports
    // the new row 2 together with the old text "alpha".
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_TRUE(list->item(2)->isSelected());
    EXPECT_EQ(sent, (std::vector<std::string>{"begun", "changed 2 alpha"}));
}

// Pixels: the icon of a key line, the parent's pixels behind a mode 3 list, a disabled list.
TEST_F(ListBoxTest, DrawsIconsBackgroundsAndTheDisabledLook) {
    make({ListEditMode::Delay, false, false}, {"A dn", "100 ms"});
    const QImage icon = loadSkinImage(
        QString::fromStdString(SkinFolders::beside(TARNHOLT_PROGRAM_FOLDER).bitmap(131).string()));
    ASSERT_FALSE(icon.isNull());
    QImage shown = picture().convertToFormat(QImage::Format_RGB32);
    const QRect line = list->itemRect(0);
    // The key's icon is drawn starting 20 pixels left of the line's right edge; both sides are cut
    // to the line's height in case the icon is taller.
    EXPECT_EQ(
        shown.copy(line.right() + 1 - 20, line.top(), icon.width(), std::min(icon.height(), line.height())),
        icon.copy(0, 0, icon.width(), std::min(icon.height(), line.height())));

    // Replaces the delay list with a mode 3 list holding one item, so the point (150, 120) lies
    // below every item.
    make({ListEditMode::OverParent, false, false}, {"Profile_1"});
    shown = picture().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.pixelColor(150, 120), window.colour) << "below the items: the parent's pixels";

    // Coloured text and shadow, then disabled: only black text on a white shadow remains.
    list->SetTextStyle(2, 0x00FF00, 16, "Arial", 0x0000FF, 0x0000FF, true);
    // Counts pixels of one colour in the top itemHeight() + 2 rows, which cover the first item and
    // its shadow.
    const auto count = [&](QColor colour) {
        const QImage image = picture().convertToFormat(QImage::Format_RGB32);
        int n = 0;
        for (int y = 0; y < list->itemHeight() + 2; ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == colour;
        return n;
    };
    // Red comes from the 0x0000FF colours and green from the 0x00FF00 colour set just above.
    EXPECT_GT(count(Qt::red), 0);
    EXPECT_GT(count(Qt::green), 0);
    // Once disabled, neither the green nor the red remains; only black and white pixels are drawn.
    list->setEnabled(false);
    EXPECT_EQ(count(Qt::red), 0);
    EXPECT_EQ(count(Qt::green), 0);
    EXPECT_GT(count(Qt::black), 0);
    EXPECT_GT(count(Qt::white), 0);
}

}  // namespace
}  // namespace tarnholt
