#include "profiles/ProfileFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "common/AtomicFile.h"

namespace tarnholt {

namespace {

Status readFailure(const std::filesystem::path& path, int error) {
    return Status::failure("cannot read " + path.string() + ": " + std::strerror(error));
}

// Fills as much of `into` as the file still has; returns the count read, or -errno.
long readUpTo(int fd, std::span<std::uint8_t> into) {
    std::size_t done = 0;
    while (done < into.size()) {
        const ssize_t n = ::read(fd, into.data() + done, into.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return -errno;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<long>(done);
}

}  // namespace

Status readProfileFile(const std::filesystem::path& path, SettingsImage& image, KeyFunctionTable& table) {
    // Non-blocking, so that a named pipe cannot hang the caller; it is refused below anyway.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return readFailure(path, errno);
    struct stat info {};
    const int error = ::fstat(fd, &info) != 0  ? errno
                      : S_ISDIR(info.st_mode)  ? EISDIR
                      : !S_ISREG(info.st_mode) ? EINVAL
                                               : 0;
    if (error != 0) {
        ::close(fd);
        return readFailure(path, error);
    }
    // Read everything first, so that a read error leaves the configuration untouched.
    auto buffer = std::make_unique<std::array<std::uint8_t, kProfileFileSize>>();
    const long count = readUpTo(fd, *buffer);
    ::close(fd);
    if (count < 0) return readFailure(path, static_cast<int>(-count));

    const std::size_t size = static_cast<std::size_t>(count);
    const std::size_t imageBytes = std::min(size, image_layout::kSize);
    std::memcpy(image.bytes.data(), buffer->data(), imageBytes);
    if (size > image_layout::kSize)
        std::memcpy(table.bytes().data(), buffer->data() + image_layout::kSize, size - image_layout::kSize);
    return Status::success();
}

Status writeProfileFile(const std::filesystem::path& path, const SettingsImage& image,
                        const KeyFunctionTable& table) {
    return writeFileAtomically(path, {image.bytes, table.bytes()});
}

Status writeEmptyProfileFile(const std::filesystem::path& path) {
    const std::vector<std::uint8_t> zeros(image_layout::kSize, 0);
    return writeFileAtomically(path, {zeros});
}

}  // namespace tarnholt
