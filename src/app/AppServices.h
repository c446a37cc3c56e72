#pragma once
// What the main window takes from outside: the program and data folders, the device, the
// platform services, and the few moments tests need to control.

#include <chrono>
#include <filesystem>
#include <functional>

#include "common/Prompter.h"
#include "common/ShellLauncher.h"
#include "controls/SkinImages.h"
#include "device/HidBackend.h"
#include "device/Pacer.h"
#include "settings/ProgramFolder.h"

namespace tarnholt {

struct AppServices {
    ProgramFolders folders;  // skin, "VER.bin" and updater; data files and profiles
    HidBackend& backend;
    Pacer& pacer;
    ShellLauncher& shell;
    Prompter& prompter;
    SkinImages& images;
    // Runs the splash screen modally; start-up goes on when it returns.
    std::function<void()> runSplash;
    // Whether the desktop has a system tray. Without one the window never hides away.
    bool trayAvailable = false;
    // The device is the built-in emulator (--emulate): the window says so.
    bool emulated = false;
    // A device needs time to settle after it arrived before its interfaces can be opened.
    std::chrono::milliseconds arrivalSettle{2000};
};

}  // namespace tarnholt
