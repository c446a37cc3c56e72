/*
 * Asks Windows for the running module's file name, growing the buffer until the name fits.
 */
#include <windows.h>

#include <string>

#include "common/ExecutablePath.h"
#include "common/Win32Error.h"

namespace tarnholt {

Result<std::filesystem::path> executablePath() {
    // The module's path can exceed MAX_PATH (long path names): the buffer grows until it fits.
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0)
            return Result<std::filesystem::path>::failure("cannot find the program's executable: " +
                                                          win32ErrorText(GetLastError()));
        // A length equal to the buffer size means the name was cut off; only a shorter one is
        // whole.
        if (length < buffer.size()) {
            buffer.resize(length);
            return std::filesystem::path(buffer);
        }
        // Doubling from MAX_PATH goes 260, 520, … 33280, so a name still cut off at 33280
        // characters fails.
        if (buffer.size() >= 32768)
            return Result<std::filesystem::path>::failure("the program's path is too long");
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace tarnholt
