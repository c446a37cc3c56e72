#pragma once
// The command line of the window: --emulate[=STATE_FILE] runs against the built-in keyboard
// emulator, --folder=DIR sets the data folder (from the build folder also the skin's),
// --lang=LANG sets the interface's language for the run, --screenshot=FILE saves the main window's picture
// once the settings are loaded and exits;
// --help and --version print and exit; --emulate-faults=LIST (a testing aid, with --emulate) switches
// the emulator's faults on, as for tarnholt-cli.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/Result.h"
#include "settings/InterfaceLanguage.h"

namespace tarnholt {

struct AppOptions {
    bool emulate = false;
    std::filesystem::path emulatorState;  // empty: the emulator keeps its memory in RAM
    std::filesystem::path folder;         // empty: the executable's folders (prepareProgramFolders)
    std::filesystem::path screenshot;     // empty: run normally
    std::optional<Language> language;     // none: chosen as chooseInterfaceLanguage says
    bool help = false;                    // print the usage and exit
    bool version = false;                 // print the version and exit
    std::vector<std::string> emulateFaults;  // device/emulator/EmulatorFaults.h
};

Result<AppOptions> parseAppOptions(const std::vector<std::string>& arguments);
extern const char* const kAppUsage;

// The arguments a restart after a change of language passes: these without --lang, so the
// language just chosen in the window applies.
std::vector<std::string> restartArguments(const std::vector<std::string>& arguments);

}  // namespace tarnholt
