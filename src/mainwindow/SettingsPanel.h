#pragma once
// The lighting and performance panel on the left of the main window: five stacked sections,
// four of which fold to their header.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/Canvas.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/SkinSlider.h"
#include "settings/SettingDescriptors.h"
#include "settings/SettingsImage.h"

namespace tarnholt {

// The effect list shows kEffectSetting's choices in their order; the response list one line per
// key response value from its minimum up, "2ms" to "20ms".
std::string responseListText(int line);

// Section tops: M macro manager, G game mode, R key response time, P report rate; T the top of
// the response list, which opens upwards from the response bar.
struct PanelLayout {
    int M = 0;
    int G = 0;
    int R = 0;
    int P = 0;
    int T = 0;
    bool operator==(const PanelLayout&) const = default;
};
PanelLayout layoutSettingsPanel(const MainWindowState& state);

// The effect list's six and the response list's ten lines, 20 pixels each.
inline constexpr int kEffectLines = static_cast<int>(kEffectSetting.choices.size());
inline constexpr int kResponseLines = kKeyResponseSetting.max - kKeyResponseSetting.min + 1;
inline constexpr int kEffectListTop = 173;
inline constexpr int kListLineHeight = 20;

// A label the panel draws: its text, where it starts, the room its bar or neighbour leaves it to
// the right, and its height. Its y follows the sections' layout.
struct PanelLabel {
    TextId text = TextId::None;
    int x = 0;
    int room = 0;
    int height = 0;
};
// Every label the panel can show (each effect's name, both captions of each switch), so each can
// be measured in both languages.
std::vector<PanelLabel> settingsPanelLabels();

// Draws the panel onto the main window's surface and shows, hides and moves the sliders.
void paintSettingsPanel(Canvas& canvas, const SkinFolders& folders, MainWindowState& state,
                        SettingsImage& image, SkinSliders& sliders);

}  // namespace tarnholt
