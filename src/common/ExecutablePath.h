#pragma once
// The full path of the running executable, whatever it is called and however it was started.
// One implementation per platform (ExecutablePathPosix.cpp, ExecutablePathWin32.cpp).

#include <filesystem>

#include "common/Result.h"

namespace tarnholt {

Result<std::filesystem::path> executablePath();

}  // namespace tarnholt
