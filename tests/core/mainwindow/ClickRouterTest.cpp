/*
 * Checks where clicks land and what they do in the main window. hitTestZone maps a point to a zone
 * id using a layout that shifts with each folded or open section. ClickRouter acts only on
 * release, and an open effect list, response list or help overlay gets the release first. The
 * fixture records host calls, repaints, lock counts and shell launches, and click stands for a
 * press followed by a release at the same point.
 */
#include "mainwindow/ClickRouter.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "fakes/FakeShellLauncher.h"
#include "fakes/RecordingHost.h"
#include "mainwindow/HotZones.h"
#include "mainwindow/KeyRects.h"
#include "mainwindow/MainWindowPainter.h"

namespace tarnholt {
namespace {

using testing::RecordingHost;

class Router : public ::testing::Test {
  protected:
    // A full click; a release alone also acts, as the second test shows.
    void click(int x, int y) {
        router.press();
        router.release(x, y);
    }
    MainWindowState state;
    SettingsImage image;
    RecordingHost host;
    testing::FakeShellLauncher shell;
    ClickRouter router{state, image, host, shell};
};

TEST(HitTestZone, TestsZonesInOrderAndOnlyInOpenSections) {
    MainWindowState collapsed;
    MainWindowState expanded;
    // All four sections open; a default state has them all folded.
    expanded.lightingCollapsed = expanded.gameCollapsed = expanded.responseCollapsed =
        expanded.reportCollapsed = false;
    struct Case {
        const char* what;
        const MainWindowState* state;
        int x, y;
        std::optional<int> zone;
    } const cases[] = {
        {"help edge", &collapsed, 936, 5, kZoneHelp},
        {"close corner", &collapsed, 994, 20, kZoneClose},
        {"lighting header", &collapsed, 19, 130, kZoneLightingHeader},
        {"effect bar in a folded section", &collapsed, 100, 171, std::nullopt},
        {"folded: the macro button lies over the effect bar", &collapsed, 100, 165, kZoneMacroManager},
        {"effect bar", &expanded, 100, 165, kZoneEffectBar},
        {"direction left", &expanded, 214, 212, kZoneDirectionLeft},
        {"macro manager, folded lighting", &collapsed, 28, 150, kZoneMacroManager},
        {"macro manager, open lighting", &expanded, 250, 338, kZoneMacroManager},
        {"game on, folded", &collapsed, 30, 225, std::nullopt},
        {"game on", &expanded, 30, 395, kZoneGameOn},
        {"win lock on, folded game section", &collapsed, 150, 225, kZoneWinLockOn},
        {"win lock off, folded game section", &collapsed, 208, 230, kZoneWinLockOff},
        {"response bar", &expanded, 30, 470, kZoneResponseBar},
        {"response header folded", &collapsed, 100, 236, kZoneResponseHeader},
        {"report header open", &expanded, 261, 538, kZoneReportHeader},
        {"profiles", &collapsed, 89, 633, kZoneProfiles},
        {"restore", &collapsed, 857, 620, kZoneRestore},
        {"between restore and cancel", &collapsed, 859, 620, std::nullopt},
        {"save", &collapsed, 923, 605, kZoneSave},
        {"keyboard", &collapsed, 400, 250, std::nullopt},
    };
    // The same point can hit different zones depending on the layout: at 100,165 the folded layout
    // gives the macro button and the open one the effect bar.
    for (const auto& c : cases)
        EXPECT_EQ(hitTestZone(*c.state, c.x, c.y), c.zone) << c.what;
}

TEST_F(Router, ActsOnReleaseOnlyAndAReleaseWithoutPressIsAFullClick) {
    router.press();
    EXPECT_FALSE(state.helpShown);
    router.release(940, 10);
    EXPECT_TRUE(state.helpShown);
    EXPECT_EQ(host.repaints, 1);
    router.release(10, 600);  // closes the overlay, without a press in the window
    EXPECT_FALSE(state.helpShown);
}

TEST_F(Router, ZoneActionsChangeTheImageAndState) {
    state.lightingCollapsed = false;
    state.gameCollapsed = false;
    struct Case {
        int x, y;
        std::size_t offset;  // byte of the image that changes
        std::uint8_t value;
    } const cases[] = {
        {30, 200, image_layout::kLightDirection, 3},  {80, 200, image_layout::kLightDirection, 4},
        {130, 200, image_layout::kLightDirection, 2}, {180, 200, image_layout::kLightDirection, 1},
        {30, 395, image_layout::kGameMode, 1},        {80, 395, image_layout::kGameMode, 0},
        {150, 395, image_layout::kWinLock, 1},        {200, 395, image_layout::kWinLock, 0},
    };
    for (const auto& c : cases) {
        // The byte is set to 0xEE first so the expected value proves the click wrote it, and each
        // write must take the host's lock once.
        image.bytes[c.offset] = 0xEE;
        const int locks = host.locks;
        click(c.x, c.y);
        EXPECT_EQ(image.bytes[c.offset], c.value) << c.x << "," << c.y;
        EXPECT_EQ(host.locks, locks + 1) << "written under the writers' lock";
    }
}

// Until the start-up read-out arrived, nothing may act on the settings it is about to replace.
TEST_F(Router, WhileTheReadOutRunsOnlyTheWindowButtonsWork) {
    // Only help and hide act; the image, the lighting fold and the host calls stay untouched until
    // readOutPending clears.
    state.readOutPending = true;
    const SettingsImage before = image;
    for (auto [x, y] : {std::pair{359, 227} /* Esc */, {950, 620} /* save */, {100, 120} /* lighting */,
                        {150, 225} /* Win Lock */, {50, 620} /* profiles */, {100, 150} /* macros */})
        click(x, y);
    EXPECT_EQ(image, before);
    EXPECT_TRUE(state.lightingCollapsed);
    EXPECT_TRUE(host.calls.empty());
    click(940, 10);
    EXPECT_TRUE(state.helpShown);
    click(10, 600);  // closes the overlay
    click(960, 10);
    EXPECT_EQ(host.calls, std::vector<std::string>{"hide"});

    state.readOutPending = false;
    click(359, 227);
    EXPECT_EQ(host.calls.back(), "key 0");
}

TEST_F(Router, DirectionButtonsActWhileHiddenAndWinLockWhileGameSectionFolded) {
    state.lightingCollapsed = false;
    image.lightEffect() = 1;  // not the wave: the direction buttons are not drawn
    click(30, 200);
    EXPECT_EQ(image.lightDirection(), 3);
    state.lightingCollapsed = true;  // G = 188
    image.gameMode() = 0;
    click(30, 225);  // game mode on, not reachable
    EXPECT_EQ(image.gameMode(), 0);
    // Win Lock is hit through the folded game section, as in the hit-test cases.
    click(150, 225);
    EXPECT_EQ(image.winLock(), 1);
}

TEST_F(Router, EffectListChoosesALineOrClosesWithoutAChange) {
    state.lightingCollapsed = false;
    image.lightEffect() = 2;
    click(100, 165);
    EXPECT_TRUE(state.effectListOpen);
    click(100, 293);  // the row below the six lines
    EXPECT_FALSE(state.effectListOpen);
    EXPECT_EQ(image.lightEffect(), 2);
    click(100, 165);
    click(248, 292);  // last pixel of the sixth line
    // The sixth line picks effect 6, while hover keeps the zero-based index 5.
    EXPECT_EQ(image.lightEffect(), 6);
    EXPECT_EQ(state.effectHover, 5);
}

TEST_F(Router, ResponseListChoosesALineOrClosesWithoutAChange) {
    state.lightingCollapsed = state.gameCollapsed = state.responseCollapsed = false;  // T = 265
    image.keyResponse() = 4;
    click(30, 470);
    EXPECT_TRUE(state.responseListOpen);
    click(100, 465);  // T + 200
    EXPECT_FALSE(state.responseListOpen);
    EXPECT_EQ(image.keyResponse(), 4);
    click(30, 470);
    // The top line, at T, picks response 1; the earlier click at T + 200 fell outside the list and
    // changed nothing.
    click(27, 265);
    EXPECT_EQ(image.keyResponse(), 1);
}

TEST_F(Router, AReleaseOnTheKeyboardWhileAnOverlayIsOpenOnlyClosesIt) {
    // Offsets from 326,138 place points on the keyboard picture; this one lands on key 0.
    const int escX = 326 + 30, escY = 138 + 90;
    for (int overlay = 0; overlay < 3; ++overlay) {
        state.effectListOpen = overlay == 0;
        state.responseListOpen = overlay == 1;
        state.helpShown = overlay == 2;
        // Each overlay takes the release on a key and closes; only the fourth click reaches the
        // host.
        click(escX, escY);
        EXPECT_FALSE(state.effectListOpen || state.responseListOpen || state.helpShown);
    }
    EXPECT_TRUE(host.calls.empty());
    click(escX, escY);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"key 0"}));
    click(326 + 60, 138 + 215);   // Left Win
    click(326 + 300, 138 + 215);  // key 100
    // Left Win and key 100 never reach the host.
    EXPECT_EQ(host.calls.size(), 1u);
}

TEST_F(Router, HelpRowsStartTheSiteAndTheUpdater) {
    struct Case {
        int y;
        std::size_t opened, updater;
    } const cases[] = {{22, 1, 0}, {46, 1, 0}, {47, 0, 1}, {72, 0, 0}, {99, 0, 0}, {100, 0, 0}};
    for (const auto& c : cases) {
        shell.opened.clear();
        host.calls.clear();
        state.helpShown = true;
        click(900, c.y);
        EXPECT_FALSE(state.helpShown);
        EXPECT_EQ(shell.opened.size(), c.opened) << c.y;
        EXPECT_EQ(host.calls, std::vector<std::string>(c.updater, "updater")) << c.y;
    }
    state.helpShown = true;
    click(900, 30);
    EXPECT_EQ(shell.opened.front(), std::string(kMakerSite));
    // The site is opened, not started as a program.
    EXPECT_TRUE(shell.started.empty());
}

TEST_F(Router, FooterAndWindowZonesAskTheHost) {
    for (const auto& [x, y] :
         {std::pair{960, 10}, {980, 10}, {820, 620}, {880, 620}, {940, 620}, {50, 620}}) {
        click(x, y);
    }
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"hide", "close", "restore", "cancel", "save", "profiles"}));
}

TEST_F(Router, SectionHeadersToggle) {
    // Each header's y follows the sections opened above it: the game header is at 358 once
    // lighting is open, then 438 and 518.
    click(100, 120);
    EXPECT_FALSE(state.lightingCollapsed);
    click(100, 358 + 5);  // game header at G = 358
    EXPECT_FALSE(state.gameCollapsed);
    click(100, 438 + 5);
    EXPECT_FALSE(state.responseCollapsed);
    click(100, 518 + 5);
    EXPECT_FALSE(state.reportCollapsed);
}

TEST_F(Router, MovesTrackTheKeyAndHoverLineAndDragFromFreeSpots) {
    // Repaints happen only when the hovered key or zone changes, not on every move.
    router.move(326 + 30, 138 + 90);
    EXPECT_EQ(state.currentKey, 0);
    EXPECT_EQ(host.repaints, 1);
    router.move(326 + 31, 138 + 90);  // same key: no repaint
    EXPECT_EQ(host.repaints, 1);
    router.move(600, 500);  // off the keys, no zone
    EXPECT_EQ(state.currentKey, kNoKey);
    EXPECT_EQ(host.repaints, 2);
    router.move(601, 500);
    EXPECT_EQ(host.repaints, 2);
    router.move(940, 10);  // over a zone: repaints
    EXPECT_EQ(host.repaints, 3);

    // A press on a free spot followed by a move drags the window. A press on a zone does not, and
    // buttonReleasedElsewhere ends the press, so the later move drags nothing.
    router.press();
    router.move(600, 500);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"move window"}));
    router.press();
    router.move(940, 10);  // a zone does not drag
    router.buttonReleasedElsewhere();
    router.move(600, 500);
    EXPECT_EQ(host.calls.size(), 1u);

    state.effectListOpen = true;
    router.press();
    router.move(100, 200);
    EXPECT_EQ(state.effectHover, 1);
    EXPECT_EQ(host.calls.size(), 1u);  // no drag while a list is open
    router.move(100, 413);
    EXPECT_EQ(state.effectHover, 12);
    router.move(100, 414);
    EXPECT_EQ(state.effectHover, kNoLine);
}

}  // namespace
}  // namespace tarnholt
