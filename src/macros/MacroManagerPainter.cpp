#include "macros/MacroManagerPainter.h"

#include <cstdio>

#include "common/DebugTrace.h"
#include "macros/MacroManagerTexts.h"

namespace tarnholt {

namespace {
constexpr Colour kWhite = 0xFFFFFF;
constexpr const char* kFace = "Arial";
constexpr int kTitleHeight = 18;
constexpr int kHeadingHeight = 17;
constexpr int kCaptionHeight = 15;
constexpr int kBytesUsedX = 150;  // below the event list (150, 80, 113 x 275)
constexpr int kBytesUsedY = 360;
}  // namespace

void paintMacroManager(Canvas& canvas, const std::filesystem::path& skinFolder,
                       const MacroManagerWindow& window) {
    using namespace macro_texts;
    const std::filesystem::path folder = skinFolder / kMacroManagerSkinFolder;
    canvas.beginSurface(folder / kMacroManagerBackground);
    canvas.drawText(kTitle, 16, 9, kWhite, kTitleHeight, kFace);
    canvas.drawText(kMacroListHeading, 31, 60, kWhite, kHeadingHeight, kFace);
    canvas.drawText(kEventListHeading, 171, 60, kWhite, kHeadingHeight, kFace);
    canvas.drawText(kOptionsHeading, 311, 60, kWhite, kHeadingHeight, kFace);
    for (const MacroZoneSpec& zone : macroManagerZones())
        canvas.drawImage(folder / zone.images[window.zoneState(zone.id)], zone.rect.left, zone.rect.top);
    for (const MacroZoneSpec& zone : macroManagerZones())
        for (const auto& caption : zone.captions)
            if (caption)
                canvas.drawText(caption->text, caption->x, caption->y, kWhite, kCaptionHeight, kFace);
    // How much of the selected macro's room is taken, under its event list.
    if (window.manager().selectedMacro()) {
        char used[64];
        std::snprintf(used, sizeof used, kBytesUsed, window.manager().usedBytes(), macro_layout::kStreamSize);
        canvas.drawText(used, kBytesUsedX, kBytesUsedY, kWhite, kCaptionHeight, kFace);
    }
    // The button says what pressing it does next, on every paint.
    canvas.drawText(window.manager().recording() ? kStopRecording : kStartRecording, kRecordCaptionX,
                    kRecordCaptionY, kWhite, kCaptionHeight, kFace);
    debugTrace(window.manager().recordDelays() ? "has delay time\n" : "No delay time\n");
}

}  // namespace tarnholt
