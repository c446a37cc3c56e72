/*
 * Builds the main window's clickable rectangles for the current collapse flags and finds the zone
 * under a point. activeHotZones lays the panel out with layoutSettingsPanel, so its rectangles
 * follow the same section tops the panel is painted at. hitTestZone takes the first rectangle in
 * that list that contains the point, so the order of the list decides overlaps.
 */
#include "mainwindow/HotZones.h"

#include <array>
#include <vector>

#include "common/HitRect.h"
#include "mainwindow/SettingsPanel.h"

namespace tarnholt {

std::vector<HotZoneRect> activeHotZones(const MainWindowState& state) {
    const PanelLayout l = layoutSettingsPanel(state);
    std::vector<HotZoneRect> zones = {
        {kZoneHelp, 936, 5, 952, 20},
        {kZoneMinimise, 957, 5, 973, 20},
        {kZoneClose, 978, 5, 994, 20},
        {kZoneLightingHeader, 19, 110, 261, 130},
    };
    // The effect bar and the four direction buttons are listed whenever the lighting section is
    // open, even for an effect that paints no direction buttons.
    if (!state.lightingCollapsed) {
        zones.insert(zones.end(), {{kZoneEffectBar, 28, 158, 248, 173},
                                   {kZoneDirectionTop, 29, 197, 64, 212},
                                   {kZoneDirectionBottom, 79, 197, 114, 212},
                                   {kZoneDirectionRight, 129, 197, 164, 212},
                                   {kZoneDirectionLeft, 179, 197, 214, 212}});
    }
    // With lighting collapsed (hL 30), M is 140, so the macro manager button spans y 150 to 168.
    zones.push_back({kZoneMacroManager, 28, l.M + 10, 250, l.M + 28});
    if (!state.gameCollapsed) {
        zones.insert(zones.end(),
                     {{kZoneGameOn, 27, l.G + 33, 37, l.G + 42}, {kZoneGameOff, 78, l.G + 33, 88, l.G + 42}});
    }
    zones.push_back({kZoneGameHeader, 19, l.G, 261, l.G + 20});
    if (!state.responseCollapsed) zones.push_back({kZoneResponseBar, 28, l.R + 28, 248, l.R + 44});
    // These are appended last, so any earlier zone that contains the point takes it first.
    zones.insert(zones.end(), {{kZoneResponseHeader, 19, l.R, 261, l.R + 20},
                               {kZoneReportHeader, 19, l.P, 261, l.P + 20},
                               {kZoneProfiles, 19, 605, 89, 633},
                               {kZoneRestore, 800, 605, 857, 635},
                               {kZoneCancel, 861, 605, 918, 635},
                               {kZoneSave, 923, 605, 980, 635},
                               {kZoneWinLockOn, 144, l.G + 33, 154, l.G + 42},
                               {kZoneWinLockOff, 198, l.G + 33, 208, l.G + 42}});
    return zones;
}

std::optional<int> hitTestZone(const MainWindowState& state, int x, int y) {
    const std::vector<HotZoneRect> zones = activeHotZones(state);
    if (const auto hit = firstHit(zones, x, y)) return zones[*hit].id;
    return std::nullopt;
}

}  // namespace tarnholt
