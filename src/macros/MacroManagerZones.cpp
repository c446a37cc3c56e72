/*
 * Holds the fixed table of the seven zones, built once on the first call, and finds the zone under
 * a point. Each entry lists the id, then left, top, right and bottom, the pictures for states 0
 * and 1, and up to two captions. The button rectangles match the centring ranges in their Caption;
 * New, for example, spans 20 to 77.
 */
#include "macros/MacroManagerZones.h"

#include "macros/MacroManagerCaptions.h"

namespace tarnholt {

namespace {
constexpr const char* kButtonNormal = "button-new-normal.png";
constexpr const char* kButtonOver = "button-new-over.png";
constexpr const char* kPane = "Pane.png";
constexpr const char* kPaneTicked = "PaneMakingTick.png";
}  // namespace

const std::array<MacroZoneSpec, kMacroZoneCount>& macroManagerZones() {
    using namespace macro_captions;
    static const std::array<MacroZoneSpec, kMacroZoneCount> zones = {{
        {kMacroZoneRecord, 290, 100, 379, 124, {"Record-normal.png", "Record-over.png"}, {}},
        {kMacroZoneRecordDelays,
         368,
         168,
         382,
         182,
         {kPane, kPaneTicked},
         {&kRecordDelaysLine1, &kRecordDelaysLine2}},
        {kMacroZoneLoop, 296, 315, 310, 329, {kPane, kPaneTicked}, {&kLoopCount}},
        {kMacroZoneNew, 20, 368, 77, 392, {kButtonNormal, kButtonOver}, {&kNew}},
        {kMacroZoneDelete,
         80,
         368,
         137,
         392,
         {kButtonNormal, kButtonOver},
         {&kDelete}},
        {kMacroZoneOk, 280, 400, 337, 424, {kButtonNormal, kButtonOver}, {&kOk}},
        {kMacroZoneCancel,
         340,
         400,
         397,
         424,
         {kButtonNormal, kButtonOver},
         {&kCancel}},
    }};
    // The table is static, so the returned reference stays valid for the program's life, and so do
    // the caption pointers into the inline constants.
    return zones;
}

std::optional<int> hitTestMacroZone(int x, int y) {
    const auto& zones = macroManagerZones();
    // The hit is an index into the table, and the id is read from that entry.
    if (const auto hit = firstHit(zones, x, y)) return zones[*hit].id;
    return std::nullopt;
}

}  // namespace tarnholt
