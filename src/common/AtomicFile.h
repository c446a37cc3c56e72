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

}  // namespace tarnholt
