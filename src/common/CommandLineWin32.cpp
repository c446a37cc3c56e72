/*
 * Rebuilds the arguments from the wide command line as UTF-8, and sets the console's output code
 * page to UTF-8.
 */
#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>

#include "common/CommandLine.h"
#include "common/Utf16.h"

namespace tarnholt {

std::vector<std::string> commandLineArguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    // When the wide command line cannot be split, argv is used as it came.
    if (wide == nullptr) return {argv, argv + argc};
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i)
        arguments.push_back(utf16ToUtf8(reinterpret_cast<const char16_t*>(wide[i])));
    LocalFree(wide);
    return arguments;
}

void useUtf8Console() {
    SetConsoleOutputCP(CP_UTF8);
}

}  // namespace tarnholt
