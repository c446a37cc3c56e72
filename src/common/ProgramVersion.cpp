#include "common/ProgramVersion.h"

// The build sets it from the project's version (src/CMakeLists.txt).
#ifndef TARNHOLT_VERSION
#error "TARNHOLT_VERSION is not set"
#endif

namespace tarnholt {

const char* const kProgramVersion = TARNHOLT_VERSION;

}  // namespace tarnholt
