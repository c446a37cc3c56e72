/*
 * Uses the wide CRT and Win32 calls so the UTF-16 path reaches the system without conversion.
 */
#include <windows.h>

#include <string>

#include "common/NativeFile.h"
#include "common/PathText.h"
#include "common/Win32Error.h"

namespace tarnholt {

std::FILE* openFile(const std::filesystem::path& path, const char* mode) {
    // Widens the mode one char at a time, which holds because fopen modes are ASCII.
    const std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
    return ::_wfopen(path.c_str(), wideMode.c_str());
}

Status deleteFile(const std::filesystem::path& path) {
    if (DeleteFileW(path.c_str())) return Status::success();
    return Status::failure("cannot delete " + pathToUtf8(path) + ": " + win32ErrorText(GetLastError()));
}

}  // namespace tarnholt
