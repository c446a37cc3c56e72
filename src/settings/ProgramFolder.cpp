#include "settings/ProgramFolder.h"

#include "common/ExecutablePath.h"

namespace tarnholt {

Result<std::filesystem::path> programFolder() {
    const auto executable = executablePath();
    if (!executable) return executable.status();
    return executable->parent_path();
}

std::filesystem::path skinFolder(const std::filesystem::path& programFolder) {
    return programFolder / "png";
}

}  // namespace tarnholt
