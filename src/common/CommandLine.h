#pragma once
// The program's arguments as UTF-8 text and a console that shows UTF-8 output, on every platform
// (Windows hands main() its arguments in the narrow code page, which loses Chinese names).
// One implementation per platform (CommandLinePosix.cpp, CommandLineWin32.cpp).

#include <string>
#include <vector>

namespace tarnholt {

// argv[0] first, as main() received them.
std::vector<std::string> commandLineArguments(int argc, char** argv);

// Output written as UTF-8 shows as such in the console (nothing to do outside Windows).
void useUtf8Console();

}  // namespace tarnholt
