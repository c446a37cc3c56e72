#pragma once
// The version file "VER.bin" in the program folder, written by the build: the firmware version
// this build of the program expects, as the ASCII digits at bytes 5 (major) and 7 (minor).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

#include "common/Result.h"
#include "settings/Settings.h"

namespace tarnholt {

inline constexpr const char* kVersionFileName = "VER.bin";
inline constexpr std::size_t kVersionFileSize = 12;
inline constexpr std::size_t kVersionMajorOffset = 5;
inline constexpr std::size_t kVersionMinorOffset = 7;

std::filesystem::path versionFilePath(const std::filesystem::path& programFolder);

// The expected firmware version (major, minor, 0, 0). A missing file gives 0.0, which never asks
// for an update; a file too short to hold both digits is a failure. The digits are not checked:
// each byte minus '0' is the version part, as the files have always been read.
Result<DeviceVersion> loadVersionFile(const std::filesystem::path& programFolder);

}  // namespace tarnholt
