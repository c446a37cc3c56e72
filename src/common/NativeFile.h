#pragma once
// The few file calls the standard library cannot make with a path in the platform's own form:
// opening a C stream and deleting exactly one file. One implementation per platform
// (NativeFilePosix.cpp, NativeFileWin32.cpp).

#include <cstdio>
#include <filesystem>

#include "common/Result.h"

namespace tarnholt {

// std::fopen with a path of any name the system allows; nullptr and errno on failure.
std::FILE* openFile(const std::filesystem::path& path, const char* mode);

// Deletes a file, never a folder (not even an empty one), and says why it could not.
Status deleteFile(const std::filesystem::path& path);

}  // namespace tarnholt
