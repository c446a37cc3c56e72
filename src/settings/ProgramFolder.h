#pragma once
// Where the program's files are. Two folders, two notions:
//   - the program folder, read only once installed: the skin ("png", "png-en", "resources"),
//     "VER.bin" and the updater;
//   - the data folder, the only place the program writes: "keymap.bin", "MacroDefine.bin",
//     "Configure".
// Run from the build folder both are the one folder, as they always were: the executable's, or
// the one --folder names. Installed (the executable in <prefix>/bin, its files in
// <prefix>/share/tarnholt) the data folder is the user's $XDG_DATA_HOME/tarnholt (default
// ~/.local/share/tarnholt), or the one --folder names, so nothing is ever written under the prefix. Code below the window layer takes the folders as parameters; only the
// program's entry points look for them.

#include <filesystem>
#include <string>

#include "common/Result.h"

namespace tarnholt {

struct ProgramFolders {
    std::filesystem::path program;  // read only: skin, "VER.bin", updater
    std::filesystem::path data;     // written: state file, macro library, profiles

    bool operator==(const ProgramFolders&) const = default;
};

// The folder that holds the running executable, whatever the executable is called.
Result<std::filesystem::path> executableFolder();

// The variables the data folder depends on; empty when unset.
struct UserEnvironment {
    std::string xdgDataHome;
    std::string home;  // $HOME, else the account's home folder

    static UserEnvironment current();
};

// "tarnholt" in $XDG_DATA_HOME, or in ~/.local/share when that is unset, empty or relative (the
// base directory rules say to ignore a relative one). A failure when no home folder is known.
Result<std::filesystem::path> userDataFolder(const UserEnvironment& environment);

// The folders of an executable lying in `executableFolder`. An executable with the installed
// program folder beside its own (`installedProgramFolder`, relative to it) is installed: program
// folder there, data folder the user's or a non-empty `folderOption` (--folder). Anything else
// (the build folder) keeps everything in one folder: `folderOption`, else the executable's.
Result<ProgramFolders> locateProgramFolders(const std::filesystem::path& executableFolder,
                                            const std::filesystem::path& folderOption,
                                            const UserEnvironment& environment);
std::filesystem::path installedProgramFolder();

// Makes a missing data folder, and its missing parents, readable by the user alone, as the base
// directory rules ask for. A folder that exists is left as it is.
Status createDataFolder(const std::filesystem::path& folder);

// The entry points' call: the folders of the running executable with this user's environment,
// and, installed, the user's data folder made on the first start.
Result<ProgramFolders> prepareProgramFolders(const std::filesystem::path& folderOption);

}  // namespace tarnholt
