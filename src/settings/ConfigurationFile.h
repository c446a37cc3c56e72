#pragma once
// The layout of the state file and of profile files: the settings image followed directly by the
// key function table, no header.

#include <cstddef>
#include <filesystem>

#include "common/BlockFile.h"
#include "common/Result.h"
#include "settings/KeyFunctionTable.h"
#include "settings/SettingsImage.h"

namespace tarnholt {

inline constexpr std::size_t kConfigurationFileSize = image_layout::kSize + KeyFunctionTable::kSize;
static_assert(kConfigurationFileSize == 204340);

// Reads the image part into `image` (or skips it when `image` is null), then the table part into
// `table`. A short file fills only the front; a missing file reads nothing (found is false).
Result<BlockFileRead> readConfigurationFile(const std::filesystem::path& path, SettingsImage* image,
                                            KeyFunctionTable& table);

// Writes both blocks, replacing the file only once the whole of it is on disk.
Status writeConfigurationFile(const std::filesystem::path& path, const SettingsImage& image,
                              const KeyFunctionTable& table);

}  // namespace tarnholt
