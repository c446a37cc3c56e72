#pragma once
// The clickable areas of the main window. Some rectangles are fixed, the panel's follow its
// section positions; all four edges belong to a zone.

#include <optional>
#include <vector>

#include "common/HitRect.h"
#include "mainwindow/MainWindowState.h"

namespace tarnholt {

enum HotZone : int {
    kZoneHelp = 0,
    kZoneMinimise = 1,
    kZoneClose = 2,
    kZoneEffectBar = 3,
    kZoneDirectionTop = 4,
    kZoneDirectionBottom = 5,
    kZoneDirectionRight = 6,
    kZoneDirectionLeft = 7,
    kZoneMacroManager = 9,
    kZoneGameOn = 10,
    kZoneGameOff = 11,
    kZoneResponseBar = 12,
    kZoneProfiles = 14,
    kZoneRestore = 15,
    kZoneCancel = 16,
    kZoneSave = 17,
    kZoneLightingHeader = 18,
    kZoneGameHeader = 19,
    kZoneResponseHeader = 20,
    kZoneReportHeader = 21,
    kZoneWinLockOn = 31,
    kZoneWinLockOff = 32,
};

// A zone and its rectangle.
struct HotZoneRect {
    int id;
    HitRect rect;
};

// The zones tested in the state, in the fixed test order.
std::vector<HotZoneRect> activeHotZones(const MainWindowState& state);

// The first zone containing (x, y) in the fixed test order, with the panel laid out from the
// section flags; zones inside a collapsed section are skipped, except the Win Lock pair.
std::optional<int> hitTestZone(const MainWindowState& state, int x, int y);

}  // namespace tarnholt
