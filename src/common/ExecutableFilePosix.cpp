/*
 * True for a regular file that access() lets this user execute; any error gives false.
 */
#include "common/ExecutableFile.h"

#include <unistd.h>

namespace tarnholt {

bool isExecutableFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace tarnholt
