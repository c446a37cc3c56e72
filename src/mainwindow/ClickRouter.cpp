#include "mainwindow/ClickRouter.h"

#include <string>

#include "common/HitRect.h"
#include "mainwindow/HotZones.h"
#include "mainwindow/KeyRects.h"
#include "mainwindow/MainWindowPainter.h"
#include "mainwindow/SettingsPanel.h"

namespace tarnholt {

namespace {

// The drawn lines of the two lists. The hover line follows the pointer one row further down.
constexpr HitRect kEffectLinesRect{28, kEffectListTop, 248, kEffectListTop + kListLineHeight * kEffectLines - 1};
constexpr HitRect kEffectHoverRect{28, kEffectListTop, 248, 413};
constexpr HitRect responseLinesRect(int top) {
    return {27, top, 247, top + kListLineHeight * kResponseLines - 1};
}
constexpr HitRect responseHoverRect(int top) {
    return {27, top, 247, top + 200};
}

}  // namespace

ClickRouter::ClickRouter(MainWindowState& state, SettingsImage& image, MainWindowHost& host,
                         ShellLauncher& shell)
    : state_(state), image_(image), host_(host), shell_(shell) {}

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
    if (state_.buttonDown && !inZone && key == kNoKey && !state_.effectListOpen && !state_.responseListOpen) {
        // The system's move loop takes the pointer from here on; the press is used up.
        state_.buttonDown = false;
        host_.startWindowMove();
    }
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
        const int row = (y - kHelpTop) / kHelpRowHeight;
        // A browser that fails to start is not reported: the overlay simply closes. The updater's
        // start is the window's, which says when it fails or when there is none.
        if (row == 0) (void)shell_.open(std::string(kMakerSite));
        if (row == 1) host_.startFirmwareUpdater();
    }
    state_.helpShown = false;
}

void ClickRouter::release(int x, int y) {
    if (state_.effectListOpen) {
        if (kEffectLinesRect.contains(x, y)) {
            const int line = (y - kEffectListTop) / kListLineHeight;
            state_.effectHover = static_cast<std::uint8_t>(line);
            writeImage([&](SettingsImage& image) {
                kEffectSetting.set(image, kEffectSetting.choices[static_cast<std::size_t>(line)].value);
            });
        }
        state_.effectListOpen = false;
    } else if (state_.responseListOpen) {
        const int top = layoutSettingsPanel(state_).T;
        if (responseLinesRect(top).contains(x, y)) {
            const int line = (y - top) / kListLineHeight;
            state_.responseHover = static_cast<std::uint8_t>(line);
            writeImage([&](SettingsImage& image) {
                kKeyResponseSetting.set(image, static_cast<std::uint8_t>(kKeyResponseSetting.min + line));
            });
        }
        state_.responseListOpen = false;
    } else if (state_.helpShown) {
        releaseOnHelp(x, y);
    } else if (state_.readOutPending) {
        // The keyboard's settings are still on their way: a key, a section or a button acting on
        // them now would act on what the read-out is about to replace. The window says so.
        if (const auto zone = hitTestZone(state_, x, y); zone && worksDuringReadOut(*zone)) runZone(*zone);
    } else {
        if (const auto zone = hitTestZone(state_, x, y)) runZone(*zone);
        state_.currentKey = hitTestKey(x, y);
        if (state_.currentKey != kNoKey) host_.openKeyDialog(state_.currentKey);
    }
    host_.repaint();
}

bool ClickRouter::worksDuringReadOut(int zone) {
    return zone == kZoneHelp || zone == kZoneMinimise || zone == kZoneClose;
}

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
            writeImage([&](SettingsImage& image) { kDirectionSetting.set(image, code(WaveDirection::Top)); });
            break;
        case kZoneDirectionBottom:
            writeImage([&](SettingsImage& image) { kDirectionSetting.set(image, code(WaveDirection::Bottom)); });
            break;
        case kZoneDirectionRight:
            writeImage([&](SettingsImage& image) { kDirectionSetting.set(image, code(WaveDirection::Right)); });
            break;
        case kZoneDirectionLeft:
            writeImage([&](SettingsImage& image) { kDirectionSetting.set(image, code(WaveDirection::Left)); });
            break;
        case kZoneMacroManager:
            host_.openMacroManager();
            break;
        case kZoneGameOn:
            writeImage([](SettingsImage& image) { image.gameMode() = 1; });
            break;
        case kZoneGameOff:
            writeImage([](SettingsImage& image) { image.gameMode() = 0; });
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
            writeImage([](SettingsImage& image) { image.winLock() = 1; });
            break;
        case kZoneWinLockOff:
            writeImage([](SettingsImage& image) { image.winLock() = 0; });
            break;
        default:
            break;
    }
}

}  // namespace tarnholt
