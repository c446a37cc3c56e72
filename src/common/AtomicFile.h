#pragma once
// Whole-file writes that never leave a half-written file behind: the blocks go to a temporary
// file in the same folder, which is flushed to disk and then renamed over the target.

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <span>

#include "common/Result.h"

namespace tarnholt {

Status writeFileAtomically(const std::filesystem::path& target,
                           std::initializer_list<std::span<const std::uint8_t>> blocks);

// Whether writeFileAtomically can write a file named `fileName` in `folder`: the temporary file's
// name is the target's with a suffix, and the file system limits a name's length.
bool fitsAtomicWrite(const std::filesystem::path& folder, const std::filesystem::path& fileName);

}  // namespace tarnholt
