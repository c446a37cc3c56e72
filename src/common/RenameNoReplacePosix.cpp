#include "common/RenameNoReplace.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "common/SystemError.h"

namespace tarnholt {

namespace {
Status failure(const std::filesystem::path& from, const std::filesystem::path& to, int error) {
    return Status::failure(systemFailure(system_failure::kCannotRename, from.string(), error, to.string()));
}
}  // namespace

Status renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return Status::success();
    const int error = errno;
    if (error != EINVAL && error != ENOSYS) return failure(from, to, error);
    // File systems without an exclusive rename: a hard link fails just as surely when the name
    // is taken, and then the old name goes.
    if (::link(from.c_str(), to.c_str()) != 0) return failure(from, to, errno);
    if (::unlink(from.c_str()) != 0) {
        const int unlinkError = errno;
        ::unlink(to.c_str());
        return failure(from, to, unlinkError);
    }
    return Status::success();
}

}  // namespace tarnholt
