#pragma once
// The program folder: the folder that holds the running executable, whatever the executable is
// called. The data files, the skins and the updater lie in it. Code below the window layer takes
// the folder as a parameter; only the program's entry points ask for it.

#include <filesystem>

#include "common/Result.h"

namespace tarnholt {

Result<std::filesystem::path> programFolder();

// The skin images, "png" inside the program folder.
std::filesystem::path skinFolder(const std::filesystem::path& programFolder);

}  // namespace tarnholt
