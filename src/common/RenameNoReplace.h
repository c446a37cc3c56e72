#pragma once
// Renames a file without ever replacing one that already has the new name, so a rename the user
// asks for cannot destroy another file.

#include <filesystem>

#include "common/Result.h"

namespace tarnholt {

// Fails, changing nothing, when `to` exists (whatever it is) or `from` cannot be renamed.
Status renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace tarnholt
