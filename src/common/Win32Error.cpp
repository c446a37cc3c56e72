/*
 * Asks the system for the code's message text and converts it to UTF-8. It strips trailing line
 * breaks, blanks and full stops, then appends the number, as in "TEXT (error 5)". An unknown code
 * reads just "error N".
 */
#include "common/Win32Error.h"

#include <windows.h>

#include <cstdio>

#include "common/Utf16.h"

namespace tarnholt {

std::string win32ErrorText(unsigned long code) {
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        code, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::string text;
    if (length > 0 && buffer != nullptr)
        text = utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(buffer), length));
    // FORMAT_MESSAGE_ALLOCATE_BUFFER makes the system allocate the text, which must be released
    // with LocalFree.
    if (buffer != nullptr) LocalFree(buffer);
    while (!text.empty() &&
           (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '.'))
        text.pop_back();
    char number[32];
    std::snprintf(number, sizeof number, "error %lu", code);
    return text.empty() ? number : text + " (" + number + ")";
}

}  // namespace tarnholt
