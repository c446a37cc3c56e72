/*
 * On POSIX a path's native form is already the byte string the system calls take, so both calls
 * pass it straight through. unlink refuses folders, and its errno is reported.
 */
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "common/NativeFile.h"
#include "common/PathText.h"
#include "common/SystemError.h"

namespace tarnholt {

std::FILE* openFile(const std::filesystem::path& path, const char* mode) {
    return std::fopen(path.c_str(), mode);
}

Status deleteFile(const std::filesystem::path& path) {
    if (::unlink(path.c_str()) == 0) return Status::success();
    return Status::failure(systemFailure(system_failure::kCannotDelete, pathToUtf8(path), errno));
}

}  // namespace tarnholt
