#pragma once
// The main window's pointer handling: the key under the pointer, the highlighted line of an
// open list, dragging the window by any free spot, and every action, which happens on the left
// button's release.

#include <cstdint>

#include "common/ShellLauncher.h"
#include "mainwindow/MainWindowHost.h"
#include "mainwindow/MainWindowState.h"
#include "settings/SettingsImage.h"

namespace tarnholt {

class ClickRouter {
  public:
    ClickRouter(MainWindowState& state, SettingsImage& image, MainWindowHost& host, ShellLauncher& shell);

    void press() { state_.buttonDown = true; }
    // A move with the left button up ends a window drag.
    void buttonReleasedElsewhere() { state_.buttonDown = false; }
    void move(int x, int y);
    void release(int x, int y);

  private:
    void runZone(int zone);
    // Whether a zone still works while the start-up read-out runs: only the window's own buttons.
    static bool worksDuringReadOut(int zone);
    template <typename Write>
    void writeImage(Write write) {
        const auto lock = host_.lockSettingsWriters();
        write(image_);
    }
    void releaseOnHelp(int x, int y);

    MainWindowState& state_;
    SettingsImage& image_;
    MainWindowHost& host_;
    ShellLauncher& shell_;
};

}  // namespace tarnholt
