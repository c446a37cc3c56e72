/*
 * Starts files, URLs and programs as detached children. open and startProgram first check their
 * target, then pass one argument list to spawnDetached. spawnDetached sets up stdin, the working
 * folder, the session and the signals for posix_spawn. It leaves the wait to a detached thread, so
 * no finished child stays a zombie.
 */
#include "common/PosixShellLauncher.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <thread>

#include "common/SystemError.h"
#include "common/UrlTarget.h"

extern char** environ;

namespace tarnholt {

namespace {

Status spawnDetached(const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& workingDirectory, bool searchPath) {
    // argv[0] is the program as given, followed by the arguments; argv points into argvText, which
    // must outlive the spawn call.
    std::vector<std::string> argvText;
    argvText.push_back(program);
    argvText.insert(argvText.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& text : argvText)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Never read the caller's terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (!workingDirectory.empty()) posix_spawn_file_actions_addchdir_np(&actions, workingDirectory.c_str());

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A session of its own: the started program outlives the caller and its terminal's signals.
    // Signals the caller ignores or blocks are not passed on.
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    pid_t pid = 0;
    // posix_spawnp looks the name up in PATH, while posix_spawn takes the path as it is. Both
    // return their error number instead of setting errno.
    const int error = searchPath
                          ? ::posix_spawnp(&pid, program.c_str(), &actions, &attributes, argv.data(), environ)
                          : ::posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // After a failed spawn no child exists, so no reaper is started.
    if (error != 0) return Status::failure(systemFailure(system_failure::kCannotStart, program, error));

    // Waits for this one child only and retries when a signal interrupts the wait; without it the
    // finished child would stay a zombie until the caller exits.
    std::thread([pid] {
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return Status::success();
}

constexpr Text kNothingToOpen{"没有要打开的文件", "nothing to open"};
constexpr Text kNoProgram{"没有要启动的程序", "no program to start"};
constexpr Text kDoesNotExist{"{0} 不存在", "{0} does not exist"};
constexpr Text kNotAProgram{"{0} 不是可以运行的程序", "{0} is not a program"};

}  // namespace

Status PosixShellLauncher::open(const std::string& target) {
    if (target.empty()) return Status::failure(Message(kNothingToOpen));
    // URLs are not checked for existence; anything else must be a path that exists now.
    if (!isUrl(target)) {
        std::error_code error;
        if (!std::filesystem::exists(target, error)) return Status::failure(Message(kDoesNotExist, {target}));
    }
    return spawnDetached("xdg-open", {target}, "", true);
}

Status PosixShellLauncher::startProgram(const std::string& program,
                                        const std::vector<std::string>& arguments) {
    if (program.empty()) return Status::failure(Message(kNoProgram));
    // A name without a slash is left to the PATH search of posix_spawnp, and nothing is checked
    // beforehand.
    if (program.find('/') == std::string::npos) return spawnDetached(program, arguments, "", true);

    std::error_code error;
    const std::filesystem::path path(program);
    if (!std::filesystem::exists(path, error)) return Status::failure(Message(kDoesNotExist, {program}));
    // A folder, or a file this user may not execute, is refused before anything starts.
    if (!std::filesystem::is_regular_file(path, error) || ::access(program.c_str(), X_OK) != 0)
        return Status::failure(Message(kNotAProgram, {program}));
    // The folder is entered before the program is looked up, so a relative path is made absolute.
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    // The child runs in the program's own folder, e.g. /opt/x/run starts in /opt/x.
    return spawnDetached(absolute.string(), arguments, absolute.parent_path().string(), false);
}

}  // namespace tarnholt
