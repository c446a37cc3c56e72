#include "settings/ProgramFolder.h"

#include <cstdlib>
#include <system_error>
#include <vector>

#if !defined(_WIN32)
#include <pwd.h>
#include <unistd.h>
#endif

// The build works it out from the install directories (src/CMakeLists.txt).
#ifndef TARNHOLT_INSTALLED_PROGRAM_FOLDER
#error "TARNHOLT_INSTALLED_PROGRAM_FOLDER is not set"
#endif

namespace tarnholt {

namespace fs = std::filesystem;

Result<fs::path> executableFolder() {
#if defined(__linux__)
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error) return Result<fs::path>::failure("cannot find the program's executable: " + error.message());
    return executable.parent_path();
#else
    return Result<fs::path>::failure("cannot find the program's executable on this platform");
#endif
}

fs::path skinFolder(const fs::path& programFolder) {
    return programFolder / "png";
}

fs::path installedProgramFolder() {
    return TARNHOLT_INSTALLED_PROGRAM_FOLDER;
}

UserEnvironment UserEnvironment::current() {
    UserEnvironment environment;
    if (const char* dataHome = std::getenv("XDG_DATA_HOME")) environment.xdgDataHome = dataHome;
    if (const char* home = std::getenv("HOME")) environment.home = home;
#if !defined(_WIN32)
    if (environment.home.empty()) {
        std::vector<char> buffer(16384);
        passwd entry{};
        passwd* found = nullptr;
        if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
            found->pw_dir != nullptr)
            environment.home = found->pw_dir;
    }
#endif
    return environment;
}

Result<fs::path> userDataFolder(const UserEnvironment& environment) {
    const fs::path dataHome = environment.xdgDataHome;
    if (!dataHome.empty() && dataHome.is_absolute()) return dataHome / "tarnholt";
    const fs::path home = environment.home;
    if (home.empty() || !home.is_absolute())
        return Result<fs::path>::failure(
            "cannot tell where to keep the data files: neither XDG_DATA_HOME nor HOME names an absolute "
            "folder");
    return home / ".local" / "share" / "tarnholt";
}

Result<ProgramFolders> locateProgramFolders(const fs::path& executableFolder, const fs::path& folderOption,
                                            const UserEnvironment& environment) {
    if (!folderOption.empty()) return ProgramFolders{folderOption, folderOption};
    std::error_code error;
    const fs::path installed = (executableFolder / installedProgramFolder()).lexically_normal();
    if (!fs::is_directory(installed, error)) return ProgramFolders{executableFolder, executableFolder};
    auto data = userDataFolder(environment);
    if (!data) return data.status();
    return ProgramFolders{installed, *data};
}

Status createDataFolder(const fs::path& folder) {
    // The missing folders from the outermost in, each made private as it is made.
    std::vector<fs::path> missing;
    std::error_code error;
    for (fs::path at = folder; !at.empty() && !fs::exists(at, error); at = at.parent_path()) {
        missing.push_back(at);
        if (at == at.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (!fs::create_directory(*it, error) && error)
            return Status::failure("cannot create the data folder " + it->string() + ": " + error.message());
        fs::permissions(*it, fs::perms::owner_all, fs::perm_options::replace, error);
    }
    if (!fs::is_directory(folder, error))
        return Status::failure("the data folder " + folder.string() + " is not a folder");
    return Status::success();
}

Result<ProgramFolders> prepareProgramFolders(const fs::path& folderOption) {
    Result<fs::path> executable = fs::path();
    if (folderOption.empty()) {
        executable = executableFolder();
        if (!executable) return executable.status();
    }
    auto folders = locateProgramFolders(*executable, folderOption, UserEnvironment::current());
    if (!folders) return folders;
    if (folders->data != folders->program) {
        if (Status made = createDataFolder(folders->data); !made) return made;
    }
    return folders;
}

}  // namespace tarnholt
