#pragma once
// A profile file: the settings image followed by the key function table, raw, no header (the
// same layout as the state file). A profile made by New holds only the image, as zero bytes.

#include <cstddef>
#include <filesystem>

#include "common/Result.h"
#include "settings/KeyFunctionTable.h"
#include "settings/SettingsImage.h"

namespace tarnholt {

inline constexpr std::size_t kProfileFileSize = image_layout::kSize + KeyFunctionTable::kSize;

// Reads the file's first bytes over the image, then the table. A short file overwrites only as
// many bytes as it has and leaves the rest as it was. Fails, reading nothing, when the file
// cannot be opened or read (a folder, a missing file, no permission).
Status readProfileFile(const std::filesystem::path& path, SettingsImage& image, KeyFunctionTable& table);

// Writes the whole profile atomically: the file is either the old one or the complete new one.
Status writeProfileFile(const std::filesystem::path& path, const SettingsImage& image,
                        const KeyFunctionTable& table);

// Writes the 7480 zero bytes of a new, empty profile, atomically.
Status writeEmptyProfileFile(const std::filesystem::path& path);

}  // namespace tarnholt
