/*
 * Reads the expected firmware version as two digit bytes at fixed offsets and turns them into a
 * version whose third and fourth parts are zero.
 */
#include "settings/VersionFile.h"

#include <array>

#include "common/BlockFile.h"
#include "common/PathText.h"

namespace tarnholt {

std::filesystem::path versionFilePath(const std::filesystem::path& programFolder) {
    return programFolder / kVersionFileName;
}

Result<DeviceVersion> loadVersionFile(const std::filesystem::path& programFolder) {
    const std::filesystem::path path = versionFilePath(programFolder);
    std::array<std::uint8_t, kVersionFileSize> bytes{};
    const Result<BlockFileRead> read = readFileBlocks(path, {bytes});
    if (!read) return read.status();
    if (!read->found) return DeviceVersion{};
    // With bytesRead <= 7 the minor digit at byte 7 was not read; the major digit at byte 5 lies
    // before it, so this one check covers both.
    if (read->bytesRead <= kVersionMinorOffset)
        return Result<DeviceVersion>::failure(pathToUtf8(path) + " is too short to hold a version");
    // For example, '1' and '3' give 1.3; a byte below '0' wraps when cast to uint8.
    return DeviceVersion{static_cast<std::uint8_t>(bytes[kVersionMajorOffset] - '0'),
                         static_cast<std::uint8_t>(bytes[kVersionMinorOffset] - '0'), 0, 0};
}

}  // namespace tarnholt
