/*
 * Reads environment variables with getenv, and finds the home folder in the password database for
 * the real user ID.
 */
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "common/UserAccount.h"

namespace tarnholt {

std::string environmentText(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

std::string accountHomeFolder() {
    // The 16 KiB buffer holds the entry's strings. If an entry does not fit, getpwuid_r fails, and
    // an empty result comes back.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr)
        return found->pw_dir;
    return {};
}

}  // namespace tarnholt
