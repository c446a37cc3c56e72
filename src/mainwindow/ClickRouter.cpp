/*
 * Turns pointer moves and left-button releases on the main window into state changes and host
 * calls. move tracks the hovered list line and key, starts a window drag once a pressed button is
 * over no zone, key or list, and asks for repaints. release routes the click to the topmost layer:
 * an open effect list, an open response list, the help overlay, or else the zones and keys, then
 * repaints. Setting changes go into the SettingsImage, window actions to MainWindowHost, and the
 * help rows to ShellLauncher. press must come before move for a drag to begin.
 */
#include "mainwindow/ClickRouter.h"

#include <string>
#include <utility>

#include "common/HitRect.h"
#include "common/PathText.h"
#include "mainwindow/HotZones.h"
#include "mainwindow/KeyRects.h"
#include "mainwindow/MainWindowPainter.h"
#include "mainwindow/SettingsPanel.h"

namespace tarnholt {

namespace {

// The drawn lines of the two lists. The hover line follows the pointer one row further down.
constexpr HitRect kEffectLinesRect{28, kEffectListTop, 248, kEffectListTop + kListLineHeight * kEffectLines - 1};
constexpr HitRect kEffectHoverRect{28, kEffectListTop, 248, 413};
// Same 221-pixel width as the effect list, placed one pixel further left.
constexpr HitRect responseLinesRect(int top) {
    return {27, top, 247, top + kListLineHeight * kResponseLines - 1};
}
// A fixed 201 pixels tall from the list top with edges included, whatever kResponseLines is.
constexpr HitRect responseHoverRect(int top) {
    return {27, top, 247, top + 200};
}

}  // namespace

ClickRouter::ClickRouter(MainWindowState& state, SettingsImage& image, MainWindowHost& host,
                         ShellLauncher& shell, std::filesystem::path updater)
    : state_(state), image_(image), host_(host), shell_(shell), updater_(std::move(updater)) {}

void ClickRouter::move(int x, int y) {
    // The hover line follows the pointer over the list and one row below its last line.
    if (state_.effectListOpen) {
        state_.effectHover = kEffectHoverRect.contains(x, y)
                                 ? static_cast<std::uint8_t>((y - kEffectListTop) / kListLineHeight)
                                 : kNoLine;
    } else if (state_.responseListOpen) {
        const int top = layoutSettingsPanel(state_).T;
        state_.responseHover = responseHoverRect(top).contains(x, y)
                                   ? static_cast<std::uint8_t>((y - top) / kListLineHeight)
                                   : kNoLine;
    }
    const bool inZone = hitTestZone(state_, x, y).has_value();
    const std::uint8_t key = hitTestKey(x, y);
    // Over a zone, a key or an open list, the press belongs to whatever the release will hit, so
    // no drag starts.
    if (state_.buttonDown && !inZone && key == kNoKey && !state_.effectListOpen && !state_.responseListOpen) {
        // The system's move loop takes the pointer from here on; the press is used up.
        state_.buttonDown = false;
        host_.startWindowMove();
    }
    // Each change of hovered key repaints. With no key hovered, moves over a zone or a list's
    // hover area repaint too, so highlights follow the pointer.
    state_.currentKey = key;
    if (key != state_.lastHoverKey) {
        state_.lastHoverKey = key;
        host_.repaint();
    } else if (key == kNoKey &&
               (inZone || state_.effectHover != kNoLine || state_.responseHover != kNoLine)) {
        host_.repaint();
    }
}

void ClickRouter::releaseOnHelp(int x, int y) {
    if (kHelpArea.contains(x, y)) {
        // Rows are counted from kHelpTop. Rows 0 and 1 start the site and the updater, and any
        // other row inside the help area only closes it.
        const int row = (y - kHelpTop) / kHelpRowHeight;
        // A start that fails is not reported: the overlay simply closes.
        if (row == 0) (void)shell_.open(std::string(kMakerSite));
        if (row == 1) (void)shell_.startProgram(pathToUtf8(updater_));
    }
    // Any release while help is shown closes it, inside the area or outside.
    state_.helpShown = false;
}

void ClickRouter::release(int x, int y) {
    // Only the topmost layer handles a release. An open list or the help overlay takes the click
    // even outside its lines, and closes itself.
    if (state_.effectListOpen) {
        if (kEffectLinesRect.contains(x, y)) {
            const int line = (y - kEffectListTop) / kListLineHeight;
            state_.effectHover = static_cast<std::uint8_t>(line);
            // The line index picks a choice by position, so kEffectLinesRect must span no more
            // lines than kEffectSetting has choices.
            kEffectSetting.set(image_, kEffectSetting.choices[static_cast<std::size_t>(line)].value);
        }
        state_.effectListOpen = false;
    } else if (state_.responseListOpen) {
        const int top = layoutSettingsPanel(state_).T;
        if (responseLinesRect(top).contains(x, y)) {
            const int line = (y - top) / kListLineHeight;
            state_.responseHover = static_cast<std::uint8_t>(line);
            kKeyResponseSetting.set(image_, static_cast<std::uint8_t>(kKeyResponseSetting.min + line));
        }
        state_.responseListOpen = false;
    } else if (state_.helpShown) {
        releaseOnHelp(x, y);
    } else {
        // Both a zone and a key are tested on the same release, and the key dialog opens whenever
        // the release lands on a key.
        if (const auto zone = hitTestZone(state_, x, y)) runZone(*zone);
        state_.currentKey = hitTestKey(x, y);
        if (state_.currentKey != kNoKey) host_.openKeyDialog(state_.currentKey);
    }
    // One repaint follows every release, whichever layer handled it.
    host_.repaint();
}

// Maps a zone id to its action, and unknown ids do nothing. Only the lighting and report headers
// repaint here; the other zones rely on release's repaint.
void ClickRouter::runZone(int zone) {
    switch (zone) {
        case kZoneHelp:
            state_.helpShown = true;
            break;
        case kZoneMinimise:
            host_.hideWindow();
            break;
        case kZoneClose:
            host_.closeWindow();
            break;
        case kZoneEffectBar:
            state_.effectListOpen = true;
            break;
        case kZoneDirectionTop:
            kDirectionSetting.set(image_, code(WaveDirection::Top));
            break;
        case kZoneDirectionBottom:
            kDirectionSetting.set(image_, code(WaveDirection::Bottom));
            break;
        case kZoneDirectionRight:
            kDirectionSetting.set(image_, code(WaveDirection::Right));
            break;
        case kZoneDirectionLeft:
            kDirectionSetting.set(image_, code(WaveDirection::Left));
            break;
        case kZoneMacroManager:
            host_.openMacroManager();
            break;
        case kZoneGameOn:
            // Game mode and Win Lock write 1 or 0 straight into the image, while the direction
            // buttons go through kDirectionSetting.
            image_.gameMode() = 1;
            break;
        case kZoneGameOff:
            image_.gameMode() = 0;
            break;
        case kZoneResponseBar:
            state_.responseListOpen = true;
            break;
        case kZoneProfiles:
            host_.openProfiles();
            break;
        case kZoneRestore:
            host_.restoreFactorySettings();
            break;
        case kZoneCancel:
            host_.cancelChanges();
            break;
        case kZoneSave:
            host_.saveChanges();
            break;
        case kZoneLightingHeader:
            state_.lightingCollapsed = !state_.lightingCollapsed;
            host_.repaint();
            break;
        case kZoneGameHeader:
            state_.gameCollapsed = !state_.gameCollapsed;
            break;
        case kZoneResponseHeader:
            state_.responseCollapsed = !state_.responseCollapsed;
            break;
        case kZoneReportHeader:
            state_.reportCollapsed = !state_.reportCollapsed;
            host_.repaint();
            break;
        case kZoneWinLockOn:
            image_.winLock() = 1;
            break;
        case kZoneWinLockOff:
            image_.winLock() = 0;
            break;
        default:
            break;
    }
}

}  // namespace tarnholt
