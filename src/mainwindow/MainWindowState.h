#pragma once
// What the main window remembers between events: the pointer's key, the open overlays, the
// panel's section flags. Owned by the window, read and changed by painting and the click router.

#include <cstdint>
#include <optional>

namespace tarnholt {

inline constexpr std::uint8_t kNoLine = 0xFF;

// What a clickable area of the window is: a hot zone (id = zone number), a key of the keyboard
// picture (key index), a slider (control id), a line of an open list or a row of the help overlay.
enum class AreaKind : std::uint8_t { Zone, Key, Slider, EffectLine, ResponseLine, HelpRow };
struct AreaKey {
    AreaKind kind = AreaKind::Zone;
    int id = 0;
    bool operator==(const AreaKey&) const = default;
};

struct MainWindowState {
    bool buttonDown = false;
    std::uint8_t currentKey = 0xFF;    // key under the pointer or just clicked; 0xFF none
    std::uint8_t lastHoverKey = 0xFF;  // currentKey of the previous mouse move
    bool helpShown = false;
    bool effectListOpen = false;
    bool responseListOpen = false;
    std::uint8_t effectHover = kNoLine;  // highlighted line of each list
    std::uint8_t responseHover = kNoLine;
    bool lightingCollapsed = true;
    bool gameCollapsed = true;
    bool responseCollapsed = true;
    bool reportCollapsed = true;
    std::optional<int> reportSliderTop;  // section top at which the report-rate slider was last placed
    // The start-up read-out runs: until its settings arrive (message 0x77B) nothing in the window may
    // act on them, and the window says why it does not react.
    bool readOutPending = false;
    std::optional<AreaKey> focus;        // the area the keyboard acts on, marked while set
};

}  // namespace tarnholt
