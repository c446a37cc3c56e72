#pragma once
// The full repaint of the main window: background, window buttons, help overlay, keyboard
// picture with the hover key and the changed keys lit, footer, and the panel.

#include <span>
#include <string_view>

#include "common/Canvas.h"
#include "common/Caption.h"
#include "common/HitRect.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/SkinFolders.h"
#include "mainwindow/SkinSlider.h"
#include "settings/Settings.h"

namespace tarnholt {

// The help overlay and its three rows (web site, driver update, version), 25 pixels apart.
inline constexpr int kHelpLeft = 830;
inline constexpr int kHelpTop = 22;
inline constexpr int kHelpRight = 996;
inline constexpr int kHelpBottom = 99;
inline constexpr int kHelpRowHeight = 25;
inline constexpr HitRect kHelpArea{kHelpLeft, kHelpTop, kHelpRight, kHelpBottom};
// No real site exists for the maker: a reserved example domain stands in for it.
inline constexpr std::string_view kMakerSite = "https://www.tarnholt.example/";
// The overlay shows the address without its scheme and closing slash: the whole address is wider
// than the overlay and would run past the window's edge.
inline constexpr std::string_view kMakerSiteShown =
    kMakerSite.substr(sizeof("https://") - 1, kMakerSite.size() - sizeof("https://"));

// The keyboard picture with every key drawn disabled; a disabled key is copied from it.
inline constexpr const char* kDisabledKeysImage = "kb_off.png";

// The texts the main window draws over its picture: the help overlay's 驱动更新, the footer's
// buttons, and the notice shown while the start-up read-out runs and the window takes no clicks
// on the settings.
std::span<const Caption> mainWindowCaptions();

// Paints onto the canvas and returns the window's size (that of "main.png"; 0 x 0 without it).
// Clears the mark of Left Win (key 96), which is never shown as changed.
Size paintMainWindow(Canvas& canvas, const SkinFolders& folders, MainWindowState& state, Settings& settings,
                     SkinSliders& sliders);

}  // namespace tarnholt
