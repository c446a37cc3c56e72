/*
 * Windows executables end in .exe, and both backslash and slash separate folders.
 */
#include "common/PlatformNames.h"

namespace tarnholt {

const char* const kExecutableSuffix = ".exe";
const char* const kPathSeparators = "\\/";

}  // namespace tarnholt
