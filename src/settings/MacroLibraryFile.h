#pragma once
// The macro library file "MacroDefine.bin" in the data folder: the whole macro library as raw
// bytes. The library's record layout belongs to the macros module; here it is only a block.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

#include "common/BlockFile.h"
#include "common/Result.h"

namespace tarnholt {

inline constexpr const char* kMacroLibraryFileName = "MacroDefine.bin";
inline constexpr std::size_t kMacroLibraryFileSize = 169860;

std::filesystem::path macroLibraryFilePath(const std::filesystem::path& dataFolder);

// Reads the file into `library`; a short file leaves the rest as it was. A missing file is
// created from `library` as it is.
Result<FileLoad> loadMacroLibraryFile(const std::filesystem::path& dataFolder,
                                      std::span<std::uint8_t, kMacroLibraryFileSize> library);

Status saveMacroLibraryFile(const std::filesystem::path& dataFolder,
                            std::span<const std::uint8_t, kMacroLibraryFileSize> library);

}  // namespace tarnholt
