#include "macros/MacroManagerZones.h"

#include "macros/MacroManagerTexts.h"

namespace tarnholt {

namespace {
constexpr const char* kButtonNormal = "button-new-normal.png";
constexpr const char* kButtonOver = "button-new-over.png";
constexpr const char* kPane = "Pane.png";
constexpr const char* kPaneTicked = "PaneMakingTick.png";
}  // namespace

const std::array<MacroZoneSpec, kMacroZoneCount>& macroManagerZones() {
    using namespace macro_texts;
    static const std::array<MacroZoneSpec, kMacroZoneCount> zones = {{
        {kMacroZoneRecord, 290, 100, 379, 124, {"Record-normal.png", "Record-over.png"}, {}},
        {kMacroZoneRecordDelays,
         368,
         168,
         382,
         182,
         {kPane, kPaneTicked},
         {MacroZoneCaption{kRecordDelaysLine1, 290, 168}, MacroZoneCaption{kRecordDelaysLine2, 290, 184}}},
        {kMacroZoneLoop, 296, 315, 310, 329, {kPane, kPaneTicked}, {MacroZoneCaption{kLoopCount, 295, 300}}},
        {kMacroZoneNew, 20, 368, 77, 392, {kButtonNormal, kButtonOver}, {MacroZoneCaption{kNew, 40, 372}}},
        {kMacroZoneDelete,
         80,
         368,
         137,
         392,
         {kButtonNormal, kButtonOver},
         {MacroZoneCaption{kDelete, 100, 372}}},
        {kMacroZoneOk, 280, 400, 337, 424, {kButtonNormal, kButtonOver}, {MacroZoneCaption{kOk, 300, 404}}},
        {kMacroZoneCancel,
         340,
         400,
         397,
         424,
         {kButtonNormal, kButtonOver},
         {MacroZoneCaption{kCancel, 360, 404}}},
    }};
    return zones;
}

std::optional<int> hitTestMacroZone(int x, int y) {
    const auto& zones = macroManagerZones();
    if (const auto hit = firstHit(zones, x, y)) return zones[*hit].id;
    return std::nullopt;
}

}  // namespace tarnholt
