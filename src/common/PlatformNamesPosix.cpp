/*
 * POSIX executables carry no suffix, and only the slash separates folders.
 */
#include "common/PlatformNames.h"

namespace tarnholt {

const char* const kExecutableSuffix = "";
const char* const kPathSeparators = "/";

}  // namespace tarnholt
