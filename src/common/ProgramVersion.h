#pragma once
// The version of this build, as both programs print it (--version) and the package and the
// AppStream metainfo's newest release carry it. The build sets it from the project's version.

namespace tarnholt {

extern const char* const kProgramVersion;

}  // namespace tarnholt
