/*
 * Finds the program and data folders from the running executable's location, a --folder option and
 * the user's environment. locateProgramFolders tells the installed layout from a single build
 * folder by checking whether the installed program folder exists relative to the executable.
 * userDataFolder applies the XDG fallback, and createDataFolder makes missing folders owner-only.
 * prepareProgramFolders chains these, creating the data folder only when installed without
 * --folder.
 */
#include "settings/ProgramFolder.h"

#include <system_error>
#include <vector>

#include "common/ExecutablePath.h"
#include "common/PathText.h"
#include "common/UserAccount.h"

// The build works it out from the install directories (src/CMakeLists.txt).
#ifndef TARNHOLT_INSTALLED_PROGRAM_FOLDER
#error "TARNHOLT_INSTALLED_PROGRAM_FOLDER is not set"
#endif

namespace tarnholt {

namespace fs = std::filesystem;

Result<fs::path> executableFolder() {
    const auto executable = executablePath();
    if (!executable) return executable.status();
    return executable->parent_path();
}

// A path the build fixes; locateProgramFolders joins it onto the executable's folder.
fs::path installedProgramFolder() {
    return TARNHOLT_INSTALLED_PROGRAM_FOLDER;
}

UserEnvironment UserEnvironment::current() {
    UserEnvironment environment;
    environment.xdgDataHome = environmentText("XDG_DATA_HOME");
    environment.home = environmentText("HOME");
    // An empty or unset HOME falls back to the account's own home folder.
    if (environment.home.empty()) environment.home = accountHomeFolder();
    return environment;
}

Result<fs::path> userDataFolder(const UserEnvironment& environment) {
    const fs::path dataHome = pathFromUtf8(environment.xdgDataHome);
    // A relative XDG_DATA_HOME is ignored, not resolved against the working directory.
    if (!dataHome.empty() && dataHome.is_absolute()) return dataHome / "tarnholt";
    const fs::path home = pathFromUtf8(environment.home);
    if (home.empty() || !home.is_absolute())
        return Result<fs::path>::failure(
            "cannot tell where to keep the data files: neither XDG_DATA_HOME nor HOME names an absolute "
            "folder");
    return home / ".local" / "share" / "tarnholt";
}

Result<ProgramFolders> locateProgramFolders(const fs::path& executableFolder, const fs::path& folderOption,
                                            const UserEnvironment& environment) {
    std::error_code error;
    // lexically_normal folds the ".." steps, so the folder tested and returned reads
    // <prefix>/share/tarnholt rather than <prefix>/bin/../share/tarnholt.
    const fs::path installed = (executableFolder / installedProgramFolder()).lexically_normal();
    // An error from is_directory, such as a missing path, counts as not installed.
    if (!fs::is_directory(installed, error)) {
        const fs::path& folder = folderOption.empty() ? executableFolder : folderOption;
        return ProgramFolders{folder, folder};
    }
    // Installed, the skin and VER.bin come with the package whatever folder holds the data.
    if (!folderOption.empty()) return ProgramFolders{installed, folderOption};
    auto data = userDataFolder(environment);
    if (!data) return data.status();
    return ProgramFolders{installed, *data};
}

Status createDataFolder(const fs::path& folder) {
    // The missing folders from the outermost in, each made private as it is made.
    std::vector<fs::path> missing;
    std::error_code error;
    // Walks up to the first existing ancestor. For /home/u/.local/share/tarnholt with only /home/u
    // present, missing ends as tarnholt, share, .local, and the reverse loop creates .local first.
    for (fs::path at = folder; !at.empty() && !fs::exists(at, error); at = at.parent_path()) {
        missing.push_back(at);
        // At the root, parent_path returns the path itself; this break ends the walk if even the
        // root reports missing.
        if (at == at.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // create_directory returns false without an error when the folder already exists by now,
        // so only a real error stops the loop.
        if (!fs::create_directory(*it, error) && error)
            return Status::failure("cannot create the data folder " + pathToUtf8(*it) + ": " +
                                   error.message());
        // Sets the mode to owner read, write and search only. The result of this call does not
        // affect the returned status.
        fs::permissions(*it, fs::perms::owner_all, fs::perm_options::replace, error);
    }
    // Catches a path that exists but is a file: the walk stopped at it and nothing was created.
    if (!fs::is_directory(folder, error))
        return Status::failure("the data folder " + pathToUtf8(folder) + " is not a folder");
    return Status::success();
}

Result<ProgramFolders> prepareProgramFolders(const fs::path& folderOption) {
    const Result<fs::path> executable = executableFolder();
    if (!executable) return executable.status();
    auto folders = locateProgramFolders(*executable, folderOption, UserEnvironment::current());
    if (!folders) return folders;
    // The user's own data folder is made on the first start; a folder named by --folder must exist.
    if (folderOption.empty() && folders->data != folders->program) {
        if (Status made = createDataFolder(folders->data); !made) return made;
    }
    return folders;
}

}  // namespace tarnholt
