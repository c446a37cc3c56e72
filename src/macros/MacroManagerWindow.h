#pragma once
// The macro manager window's own logic: the pointer over its zones (hover pictures), what a click
// on a zone does, where a press may drag the window. Everything a zone does is forwarded to the
// MacroManager; the Qt window forwards its mouse events here and draws with paintMacroManager.

#include <array>
#include <optional>

#include "macros/MacroLibrary.h"
#include "macros/MacroManager.h"
#include "macros/MacroManagerZones.h"

namespace tarnholt {

enum class MacroWindowOutcome {
    Stay,       // the window stays open
    Accepted,   // OK: the library holds the working library; end the dialog with OK
    Cancelled,  // Cancel: end the dialog, nothing changed
};

class MacroManagerWindow {
  public:
    explicit MacroManagerWindow(MacroManager& manager) : manager_(manager) {}

    // Opening: the manager takes a fresh copy of `library`, which OK later overwrites; no zone is
    // under the pointer.
    void open(MacroLibrary& library, MacroKeyUse keyUse = {});
    // What OK reported, taken with the library copy.
    const MacroManagerResult& result() const { return result_; }

    // The pointer moved; true when a zone's picture changed and the window must be repainted.
    bool mouseMove(int x, int y);
    // A left-button press here moves the window: it is on no zone (controls take their own presses).
    bool dragsFrom(int x, int y) const { return !hitTestMacroZone(x, y).has_value(); }
    // The left button was released: the zone under it acts.
    MacroWindowOutcome leftButtonUp(int x, int y);

    // The picture state of a zone: the pointer over it, or for the two boxes their option.
    int zoneState(int zone) const;

    MacroManager& manager() { return manager_; }
    const MacroManager& manager() const { return manager_; }

  private:
    MacroManager& manager_;
    MacroLibrary* library_ = nullptr;
    MacroManagerResult result_;
    std::array<bool, kMacroZoneCount> over_{};
    std::optional<int> lastZone_;
};

}  // namespace tarnholt
