#pragma once
// The command line of the window: --emulate[=STATE_FILE] runs against the built-in keyboard
// emulator, --folder=DIR sets the data folder (from the build folder also the skin's),
// --screenshot=FILE saves the main window's picture once the settings are loaded and exits;
// --help and --version print and exit.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/Result.h"

namespace tarnholt {

struct AppOptions {
    bool emulate = false;
    std::filesystem::path emulatorState;  // empty: the emulator keeps its memory in RAM
    std::filesystem::path folder;         // empty: the executable's folders (prepareProgramFolders)
    std::filesystem::path screenshot;     // empty: run normally
    bool help = false;                    // print the usage and exit
    bool version = false;                 // print the version and exit
};

Result<AppOptions> parseAppOptions(const std::vector<std::string>& arguments);
extern const char* const kAppUsage;

}  // namespace tarnholt
