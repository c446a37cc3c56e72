/*
 * Turns mouse events into hover states and zone actions on the MacroManager. lastZone_ remembers
 * the zone last seen, so mouseMove asks for a repaint only when the zone changes. over_ holds the
 * hover state that zoneState hands to the painter. library_, set by open(), is the library that OK
 * passes to accept. open() clears the hover state, the last zone and the result before the manager
 * copies the library.
 */
#include "macros/MacroManagerWindow.h"

#include <utility>

namespace tarnholt {

void MacroManagerWindow::open(MacroLibrary& library, MacroKeyUse keyUse) {
    library_ = &library;
    result_ = {};
    over_ = {};
    lastZone_.reset();
    manager_.open(library, std::move(keyUse));
}

bool MacroManagerWindow::mouseMove(int x, int y) {
    const std::optional<int> zone = hitTestMacroZone(x, y);
    // Moving within one zone, or between two points on no zone, changes nothing and needs no
    // repaint.
    if (zone == lastZone_) return false;
    lastZone_ = zone;
    if (zone && !isHoverZone(*zone)) return false;
    // One button at most shows the pointer; leaving every zone clears them all.
    for (int z = 0; z < kMacroZoneCount; ++z)
        if (isHoverZone(z)) over_[z] = zone == z;
    return true;
}

MacroWindowOutcome MacroManagerWindow::leftButtonUp(int x, int y) {
    const std::optional<int> zone = hitTestMacroZone(x, y);
    // The release point becomes the zone that the next mouseMove compares against.
    lastZone_ = zone;
    if (!zone) return MacroWindowOutcome::Stay;
    switch (*zone) {
        case kMacroZoneRecord:
            manager_.toggleRecording();
            break;
        case kMacroZoneRecordDelays:
            manager_.toggleRecordDelays();
            break;
        case kMacroZoneLoop:
            manager_.toggleLoop();
            break;
        case kMacroZoneNew:
            manager_.newMacro();
            break;
        case kMacroZoneDelete:
            manager_.deleteMacro();
            break;
        case kMacroZoneOk:
            // Without a prior open() there is no library to overwrite, so OK leaves the window
            // open.
            if (library_ == nullptr) return MacroWindowOutcome::Stay;
            result_ = manager_.accept(*library_);
            return MacroWindowOutcome::Accepted;
        case kMacroZoneCancel:
            return MacroWindowOutcome::Cancelled;
        default:
            break;
    }
    return MacroWindowOutcome::Stay;
}

int MacroManagerWindow::zoneState(int zone) const {
    if (zone == kMacroZoneRecordDelays) return manager_.recordDelays() ? 1 : 0;
    if (zone == kMacroZoneLoop) return manager_.loopEnabled() ? 1 : 0;
    // A button's picture follows over_; an id outside 0 to 6 gives 0.
    return zone >= 0 && zone < kMacroZoneCount && over_[static_cast<std::size_t>(zone)] ? 1 : 0;
}

}  // namespace tarnholt
