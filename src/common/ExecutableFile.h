#pragma once
// Whether a file is a program this user may start. What makes a file a program differs by
// platform (ExecutableFilePosix.cpp, ExecutableFileWin32.cpp).

#include <filesystem>

namespace tarnholt {

// True for a regular file the platform would run as a program for this user.
bool isExecutableFile(const std::filesystem::path& path);

}  // namespace tarnholt
