#include "settings/ProgramFolder.h"

#include <system_error>

namespace tarnholt {

Result<std::filesystem::path> programFolder() {
#if defined(__linux__)
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return Result<std::filesystem::path>::failure("cannot find the program's executable: " +
                                                      error.message());
    return executable.parent_path();
#else
    return Result<std::filesystem::path>::failure("cannot find the program's executable on this platform");
#endif
}

std::filesystem::path skinFolder(const std::filesystem::path& programFolder) {
    return programFolder / "png";
}

}  // namespace tarnholt
