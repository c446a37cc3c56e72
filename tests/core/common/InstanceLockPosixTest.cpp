// The window's instance lock on a POSIX system: a file lock in the user's runtime folder that the
// system drops with its process.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "common/InstanceLock.h"
#include "support/TempFolder.h"

namespace tarnholt {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// tryAcquire yields true when it takes the lock and false when another holder has it; isHeld is
// false before any lock file exists and again after release, though the file itself stays.
TEST(InstanceLock, ASecondHolderIsRefusedUntilTheFirstReleases) {
    TempFolder folder;
    const std::string location = (folder / "instance.lock").string();
    EXPECT_FALSE(InstanceLock::isHeld(location)) << "no lock file yet";
    InstanceLock first(location);
    ASSERT_TRUE(first.tryAcquire().value());
    EXPECT_TRUE(InstanceLock::isHeld(location));
    InstanceLock second(location);
    EXPECT_FALSE(second.tryAcquire().value());
    first.release();
    EXPECT_FALSE(InstanceLock::isHeld(location)) << "the file stays, the lock is gone";
    EXPECT_TRUE(second.tryAcquire().value());

    // A folder that does not exist makes tryAcquire fail outright instead of answering false.
    EXPECT_FALSE(InstanceLock((folder / "missing/instance.lock").string()).tryAcquire().ok());
}

// A forked child takes the lock and is killed without releasing it, to show that the lock is seen
// across processes and dropped with its holder.
TEST(InstanceLock, DiesWithTheProcessThatHeldIt) {
    TempFolder folder;
    const std::string location = (folder / "instance.lock").string();
    // The pipe lets the child report whether it got the lock; the parent's read blocks until then,
    // so no check runs before the child holds it.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        InstanceLock held(location);
        const char answer = held.tryAcquire().value() ? 'y' : 'n';
        (void)!::write(ready[1], &answer, 1);
        ::pause();  // until killed, as a crashed window never releases anything
        ::_exit(0);
    }
    char answer = 0;
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');
    EXPECT_TRUE(InstanceLock::isHeld(location)) << "seen from another process";
    EXPECT_FALSE(InstanceLock(location).tryAcquire().value());
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // After SIGKILL and waitpid the child is gone, so the system has dropped its lock without any
    // release call.
    EXPECT_FALSE(InstanceLock::isHeld(location));
    EXPECT_TRUE(InstanceLock(location).tryAcquire().value());
}

// Sets an environment variable for one test (unset: nullopt) and puts the old value back.
class ScopedVariable {
  public:
    // The old value is saved before the change; name_ keeps only the pointer, so the name must
    // outlive the object.
    ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedVariable() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

// instanceLockLocation uses XDG_RUNTIME_DIR only when it names an existing absolute folder; when
// it is unset, relative or missing, the lock falls back to tarnholt-runtime-<uid> under TMPDIR.
TEST(InstanceLock, LivesInTheRuntimeFolderElseInAPrivateFolderOfTheUser) {
    TempFolder runtime;
    TempFolder temp;
    // TMPDIR points into the test's own folder, so the fallback folder is made there.
    const ScopedVariable tmpdir("TMPDIR", temp.path().string());
    const fs::path fallback = temp / ("tarnholt-runtime-" + std::to_string(::getuid()));
    struct Case {
        const char* name;
        std::optional<std::string> runtime;
        fs::path folder;
    } const cases[] = {
        {"XDG_RUNTIME_DIR", runtime.path().string(), runtime.path()},
        {"unset", std::nullopt, fallback},
        {"relative", "run/user", fallback},
        {"missing", (runtime / "gone").string(), fallback},
    };
    for (const auto& c : cases) {
        const ScopedVariable variable("XDG_RUNTIME_DIR", c.runtime);
        const auto location = instanceLockLocation();
        ASSERT_TRUE(location.ok()) << c.name << ": " << location.error();
        EXPECT_EQ(fs::path(*location).parent_path(), c.folder) << c.name;
    }
    struct stat info {};
    ASSERT_EQ(::stat(fallback.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u) << "made private";

    // A fallback folder others may write to could be anyone's: refused rather than used.
    const ScopedVariable variable("XDG_RUNTIME_DIR", std::nullopt);
    ::chmod(fallback.c_str(), 0777);
    // Opened to everyone with 0777, the same folder is no longer accepted.
    EXPECT_FALSE(instanceLockLocation().ok());
    fs::remove(fallback);
    fs::create_directory_symlink(runtime.path(), fallback);
    EXPECT_FALSE(instanceLockLocation().ok()) << "a link planted in its place";
}

}  // namespace
}  // namespace tarnholt
