#pragma once
// The macro manager's seven clickable areas: their rectangles (all four edges belong to the
// zone), the two pictures each shows (state 0 / state 1) and the caption drawn over it.

#include <array>
#include <optional>

#include "common/Caption.h"
#include "common/HitRect.h"

namespace tarnholt {

enum MacroZone : int {
    kMacroZoneRecord = 0,
    kMacroZoneRecordDelays = 1,
    kMacroZoneLoop = 2,
    kMacroZoneNew = 3,
    kMacroZoneDelete = 4,
    kMacroZoneOk = 5,
    kMacroZoneCancel = 6,
};
inline constexpr int kMacroZoneCount = 7;

struct MacroZoneSpec {
    int id;
    HitRect rect;
    const char* images[2];  // files in png/MacroManagement/, by state
    // The captions drawn over it (macro_captions), none when null. The record button's caption
    // depends on the recording state and is not listed here.
    std::array<const Caption*, 2> captions;
};

const std::array<MacroZoneSpec, kMacroZoneCount>& macroManagerZones();

// The zone containing (x, y), if any.
std::optional<int> hitTestMacroZone(int x, int y);

// Zones whose state shows the pointer over them; the two option boxes show their option instead.
inline bool isHoverZone(int zone) {
    return zone != kMacroZoneRecordDelays && zone != kMacroZoneLoop;
}

}  // namespace tarnholt
