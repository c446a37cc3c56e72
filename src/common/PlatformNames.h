#pragma once
// How this platform spells what the program builds names and paths from. One definition per
// platform (PlatformNamesPosix.cpp, PlatformNamesWin32.cpp).

namespace tarnholt {

// The suffix of an executable's file name: "" or ".exe".
extern const char* const kExecutableSuffix;
// The characters that end a folder's name in a path: "/", or "\\/" where both do.
extern const char* const kPathSeparators;

}  // namespace tarnholt
