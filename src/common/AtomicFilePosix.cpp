#include "common/AtomicFile.h"
#include "common/BlockFile.h"
#include "common/PathText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace tarnholt {

namespace {
std::string describe(const std::string& what, const std::filesystem::path& path, int error) {
    return what + " " + path.string() + ": " + std::strerror(error);
}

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
        return Status::failure("not replaced, the file cannot be read (" + *reason + "): " + pathToUtf8(target));
    std::filesystem::path temp = target;
    temp += ".tmp-XXXXXX";
    std::string pattern = temp.string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return Status::failure(describe("cannot create", temp, errno));
    const std::filesystem::path tempPath(pattern);

    auto fail = [&](const std::string& what, int error) {
        ::close(fd);
        ::unlink(tempPath.c_str());
        return Status::failure(describe(what, target, error));
    };

    for (const auto& block : blocks) {
        std::size_t done = 0;
        while (done < block.size()) {
            const ssize_t n = ::write(fd, block.data() + done, block.size() - done);
            if (n < 0) {
                if (errno == EINTR) continue;
                return fail("cannot write", errno);
            }
            done += static_cast<std::size_t>(n);
        }
    }
    // mkstemp makes the file private; it gets the mode a plain new file of this user gets, so an
    // export into a private folder, or under a strict umask, is not readable by others.
    if (::fchmod(fd, 0666 & ~fileCreationMask()) != 0) return fail("cannot set permissions of", errno);
    if (::fsync(fd) != 0) return fail("cannot flush", errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(tempPath.c_str());
        return Status::failure(describe("cannot close", target, error));
    }
    if (::rename(tempPath.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(tempPath.c_str());
        return Status::failure(describe("cannot replace", target, error));
    }
    return Status::success();
}

}  // namespace tarnholt
