#include "common/AtomicFile.h"
#include "common/BlockFile.h"
#include "common/PathText.h"
#include "common/SystemError.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>

namespace tarnholt {

namespace {
constexpr std::string_view kTemporarySuffix = ".tmp-XXXXXX";

// A file this user cannot read is not replaced: {0} the file, {1} why it cannot be read.
constexpr Text kNotReplaced{"没有替换无法读取的文件（{1}）：{0}", "not replaced, the file cannot be read ({1}): {0}"};

// The process's file creation mask. Linux shows it without changing it; elsewhere it is set and
// put back at once.
mode_t fileCreationMask() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("Umask:", 0) == 0) return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}
}  // namespace

Status writeFileAtomically(const std::filesystem::path& target,
                           std::initializer_list<std::span<const std::uint8_t>> blocks) {
    // A file this user cannot read holds what was never loaded: it stays as it is.
    if (const auto reason = unreadableFileReason(target))
        return Status::failure(Message(kNotReplaced, {pathToUtf8(target), *reason}));
    std::filesystem::path temp = target;
    temp += kTemporarySuffix;
    std::string pattern = temp.string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return Status::failure(systemFailure(system_failure::kCannotCreate, pathToUtf8(temp), errno));
    const std::filesystem::path tempPath(pattern);

    auto fail = [&](const Text& what, int error) {
        ::close(fd);
        ::unlink(tempPath.c_str());
        return Status::failure(systemFailure(what, pathToUtf8(target), error));
    };

    for (const auto& block : blocks) {
        std::size_t done = 0;
        while (done < block.size()) {
            const ssize_t n = ::write(fd, block.data() + done, block.size() - done);
            if (n < 0) {
                if (errno == EINTR) continue;
                return fail(system_failure::kCannotWrite, errno);
            }
            done += static_cast<std::size_t>(n);
        }
    }
    // mkstemp makes the file private; it gets the mode a plain new file of this user gets, so an
    // export into a private folder, or under a strict umask, is not readable by others.
    if (::fchmod(fd, 0666 & ~fileCreationMask()) != 0) return fail(system_failure::kCannotSetPermissions, errno);
    if (::fsync(fd) != 0) return fail(system_failure::kCannotFlush, errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(tempPath.c_str());
        return Status::failure(systemFailure(system_failure::kCannotClose, pathToUtf8(target), error));
    }
    if (::rename(tempPath.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(tempPath.c_str());
        return Status::failure(systemFailure(system_failure::kCannotReplace, pathToUtf8(target), error));
    }
    return Status::success();
}

bool fitsAtomicWrite(const std::filesystem::path& folder, const std::filesystem::path& fileName) {
    long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    if (limit <= 0) limit = NAME_MAX;
    return fileName.native().size() + kTemporarySuffix.size() <= static_cast<std::size_t>(limit);
}

}  // namespace tarnholt
