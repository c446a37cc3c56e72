/*
 * On Linux the path is the target of the /proc/self/exe link; other platforms get a failure.
 */
#include <system_error>

#include "common/ExecutablePath.h"

namespace tarnholt {

Result<std::filesystem::path> executablePath() {
#if defined(__linux__)
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // A failed read of the link becomes a failure carrying the system's message.
    if (error)
        return Result<std::filesystem::path>::failure("cannot find the program's executable: " +
                                                      error.message());
    return executable;
#else
    return Result<std::filesystem::path>::failure("cannot find the program's executable on this platform");
#endif
}

}  // namespace tarnholt
