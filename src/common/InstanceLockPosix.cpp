#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "common/InstanceLock.h"
#include "common/PathText.h"
#include "common/UserAccount.h"

namespace tarnholt {

namespace {

constexpr const char* kLockFileName = "tarnholt-57D1171D-1a34-0804-8A3A-65ABA2150000.lock";

std::string describe(const std::string& what, const std::string& path, int error) {
    return what + " " + path + ": " + std::strerror(error);
}

// A folder of this user's own that nobody else may enter: made when missing, refused when another
// user could have made it (or plants a link there).
Status privateFolder(const std::string& folder) {
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return Status::failure(describe("cannot create", folder, errno));
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0) return Status::failure(describe("cannot read", folder, errno));
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid() || (info.st_mode & 077) != 0)
        return Status::failure(folder + " is not a private folder of this user");
    return Status::success();
}

}  // namespace

Result<std::string> instanceLockLocation() {
    const std::string runtime = environmentText("XDG_RUNTIME_DIR");
    if (!runtime.empty() && runtime.front() == '/') {
        std::error_code error;
        if (std::filesystem::is_directory(runtime, error)) return runtime + "/" + kLockFileName;
    }
    // No runtime folder (a session without a login manager): one of our own in the temporary folder.
    std::error_code error;
    std::string temp = pathToUtf8(std::filesystem::temp_directory_path(error));
    if (error || temp.empty()) temp = "/tmp";
    const std::string folder = temp + "/tarnholt-runtime-" + std::to_string(::getuid());
    if (Status made = privateFolder(folder); !made) return made;
    return folder + "/" + kLockFileName;
}

Result<bool> InstanceLock::tryAcquire() {
    if (held()) return true;
    const int fd = ::open(location_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return Result<bool>::failure(describe("cannot open the instance lock", location_, errno));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return false;
        return Result<bool>::failure(describe("cannot lock", location_, error));
    }
    // The holder's process number, for a person who looks.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) (void)!::write(fd, pid.data(), pid.size());
    handle_ = fd;
    return true;
}

void InstanceLock::release() {
    if (!held()) return;
    // The file stays: removing it could let a later start lock a file nobody else sees.
    ::close(static_cast<int>(handle_));
    handle_ = kNone;
}

bool InstanceLock::isHeld(const std::string& location) {
    const int fd = ::open(location.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);  // also drops the shared lock, if it was taken
    return held;
}

}  // namespace tarnholt
