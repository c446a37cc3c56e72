/*
 * Tests the skinned bit slider: its size taken from the skin, how a click position becomes a
 * value, clamping, and the change messages it sends to a receiver object along with its control
 * id. The fixture loads the skin from the program folder and shows a parent window. It builds the
 * slider with that window as parent and a Receiver that counts change messages. press sends a
 * press and release pair synchronously at a given x, and the tests then check value() and the
 * receiver's count.
 */
#include "controls/CBitSlider.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include "GuiTestSupport.h"
#include "controls/UserMessageEvent.h"

namespace tarnholt {
namespace {

// Counts the slider's 0x779 messages.
class Receiver : public QObject {
  public:
    // The number of change messages seen.
    int changed = 0;
    // The wParam of the last change message, which should carry the slider's control id.
    std::uintptr_t lastId = 0;
    bool event(QEvent* event) override {
        // Any other event goes to QObject, so the receiver otherwise behaves as a plain object.
        if (static_cast<std::uint32_t>(event->type()) != WM_SLIDER_CHANGED) return QObject::event(event);
        ++changed;
        lastId = static_cast<UserMessageEvent*>(event)->message().wParam;
        return true;
    }
};

class SliderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        slider.loadSkin(SkinFolders::beside(TARNHOLT_PROGRAM_FOLDER));
        window.resize(300, 100);
        window.show();
    }
    // Press and release at x and y 8, sent directly, so the slider handles both before press
    // returns.
    void press(int x) {
        QMouseEvent down(QEvent::MouseButtonPress, QPointF(x, 8), slider.mapToGlobal(QPointF(x, 8)),
                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&slider, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, QPointF(x, 8), slider.mapToGlobal(QPointF(x, 8)),
                       Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&slider, &up);
    }
    QWidget window;
    Receiver receiver;
    // Declared after window, so it is destroyed first and removes itself from the window's
    // children; in the other order the window would delete it as a child while it is a member.
    CBitSlider slider{&window, kReportRateSlider, &receiver};
};

TEST_F(SliderTest, TakesTheTrackSizeAndKeepsAHiddenThumbWindow) {
    // The slider takes the track picture's size, and the thumb is a separate, hidden 15 by 14
    // window.
    EXPECT_EQ(slider.size(), QSize(220, 17));
    ASSERT_NE(slider.thumbWindow(), nullptr);
    EXPECT_EQ(slider.thumbWindow()->size(), QSize(15, 14));
    EXPECT_FALSE(slider.thumbWindow()->isVisible());
}

TEST_F(SliderTest, ClickPositionsRoundHalfUpAndClamp) {
    slider.setRange(0, 1);
    // The width of the clickable channel inside the track; click positions are mapped from its
    // left edge.
    const int channel = CBitSlider::kChannelRight - CBitSlider::kChannelLeft;
    struct Case {
        int x, position;
    } const cases[] = {
        {CBitSlider::kChannelLeft, 0},
        {CBitSlider::kChannelLeft + channel / 2, 0},
        {CBitSlider::kChannelLeft + channel / 2 + 1, 1},
        {CBitSlider::kChannelLeft - 10, 0},
        {219, 1},
    };
    // With range 0..1, any point up to the channel's middle gives 0 and one pixel past it gives 1;
    // left of the channel clamps to 0, and the track's last pixel, 219, clamps to 1.
    for (const auto& c : cases) {
        press(c.x);
        EXPECT_EQ(slider.value(), c.position) << c.x;
    }
    // With three steps, the boundary between values 1 and 2 falls between offsets 102 and 103.
    slider.setRange(0, 3);
    press(CBitSlider::kChannelLeft + 102);  // 1.49 positions
    EXPECT_EQ(slider.value(), 1);
    press(CBitSlider::kChannelLeft + 103);  // 1.51 positions
    EXPECT_EQ(slider.value(), 2);
}

TEST_F(SliderTest, TheWheelChangesNothingAndOutOfRangeValuesClamp) {
    slider.setRange(0, 3);
    slider.setValue(1);
    // One notch of vertical wheel movement, a delta of 120, over the slider.
    QWheelEvent wheel(QPointF(50, 8), slider.mapToGlobal(QPointF(50, 8)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&slider, &wheel);
    EXPECT_EQ(slider.value(), 1);
    // A value above the range is kept as the maximum, 3.
    slider.setValue(8);
    EXPECT_EQ(slider.value(), 3);
}

TEST_F(SliderTest, MovesAndPaintsReportToTheWindowWithTheControlId) {
    slider.setRange(0, 3);
    const int before = receiver.changed;
    QMouseEvent move(QEvent::MouseMove, QPointF(40, 8), slider.mapToGlobal(QPointF(40, 8)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // A move with no button held still sends exactly one message, carrying the slider's id.
    QCoreApplication::sendEvent(&slider, &move);
    EXPECT_EQ(receiver.changed, before + 1);
    EXPECT_EQ(receiver.lastId, static_cast<std::uintptr_t>(kReportRateSlider));
    EXPECT_EQ(slider.value(), 0);  // a move without the button pressed does not drag
}

// A click on 保存 may be handled before the paint a press schedules, so the press itself reports.
TEST_F(SliderTest, APressReportsTheNewPositionBeforeAnyPaint) {
    slider.setRange(0, 50);
    slider.setValue(50);
    const int before = receiver.changed;
    // The channel's middle on range 0..50 gives 25, and the press itself sends one message, with
    // no paint processed in between.
    press(CBitSlider::kChannelLeft + (CBitSlider::kChannelRight - CBitSlider::kChannelLeft) / 2);
    EXPECT_EQ(slider.value(), 25);
    EXPECT_EQ(receiver.changed, before + 1);
}

// The thumb picture is centred on the point its value maps to: a press on its middle keeps the
// value, and at both ends it stays inside the track.
TEST_F(SliderTest, APressOnTheThumbKeepsTheValue) {
    struct Case {
        int maximum, value;
    } const cases[] = {{9, 0}, {9, 9}, {9, 4}, {50, 0}, {50, 50}, {50, 17}, {3, 0}, {3, 3}, {3, 1}};
    for (const auto& c : cases) {
        slider.setRange(0, c.maximum);
        slider.setValue(c.value);
        // Places the thumb for the value just set before its position is read.
        slider.placeThumb();
        const int thumbWidth = slider.thumbWindow()->width();
        EXPECT_GE(slider.thumbX(), 0) << c.maximum << "/" << c.value;
        // At both ends and at a middle value, for maxima 9, 50 and 3, the thumb must stay within
        // the slider's width.
        EXPECT_LE(slider.thumbX() + thumbWidth, slider.width()) << c.maximum << "/" << c.value;
        // Pressing the thumb's centre must map back to the same value, so the drawn thumb and the
        // click mapping agree.
        press(slider.thumbX() + thumbWidth / 2);
        EXPECT_EQ(slider.value(), c.value) << c.maximum << "/" << c.value;
    }
}

}  // namespace
}  // namespace tarnholt
