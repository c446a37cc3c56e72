/*
 * Paints the macro manager in layers: the skin background, the four fixed headings, each zone's
 * picture chosen by MacroManagerWindow::zoneState, then the zone captions. The captions are drawn
 * after all pictures, so no picture covers one. The bytes-used line appears only while a macro is
 * selected. The record button's caption is picked from the recording state and drawn last.
 */
#include "macros/MacroManagerPainter.h"

#include <string>

#include "common/DebugTrace.h"
#include "common/Message.h"
#include "macros/MacroManagerCaptions.h"

namespace tarnholt {

namespace {
constexpr Colour kWhite = 0xFFFFFF;
}  // namespace

// Fills {0} with used and {1} with the stream size, so 12 bytes in use gives "12/190 bytes used"
// in English.
std::string bytesUsedText(std::size_t used, Language language) {
    return Message(macro_captions::kBytesUsed.text,
                   {std::to_string(used), std::to_string(macro_layout::kStreamSize)})
        .in(language);
}

void paintMacroManager(Canvas& canvas, const std::filesystem::path& skinFolder,
                       const MacroManagerWindow& window) {
    using namespace macro_captions;
    const std::filesystem::path folder = skinFolder / kMacroManagerSkinFolder;
    canvas.beginSurface(folder / kMacroManagerBackground);
    for (const Caption* caption : {&kTitle, &kMacroListHeading, &kEventListHeading, &kOptionsHeading})
        drawCaption(canvas, *caption, kWhite);
    for (const MacroZoneSpec& zone : macroManagerZones())
        canvas.drawImage(folder / zone.images[window.zoneState(zone.id)], zone.rect.left, zone.rect.top);
    for (const MacroZoneSpec& zone : macroManagerZones())
        for (const Caption* caption : zone.captions)
            if (caption != nullptr) drawCaption(canvas, *caption, kWhite);
    // How much of the selected macro's room is taken, under its event list.
    if (window.manager().selectedMacro())
        canvas.drawText(bytesUsedText(window.manager().usedBytes(), interfaceLanguage()), kBytesUsed.x,
                        kBytesUsed.y, kWhite, kBytesUsed.height, kBytesUsed.face);
    // The button says what pressing it does next, on every paint.
    drawCaption(canvas, window.manager().recording() ? kStopRecording : kStartRecording, kWhite);
    debugTrace(window.manager().recordDelays() ? "has delay time\n" : "No delay time\n");
}

}  // namespace tarnholt
