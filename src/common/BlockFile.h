#pragma once
// Reads raw files of fixed-size blocks the way the program's data files are read: block after
// block, each filled as far as the file goes. A short file fills only the front and leaves the
// rest of the blocks as they were; bytes past the last block are ignored.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>

#include "common/InterfaceText.h"
#include "common/Result.h"

namespace tarnholt {

struct BlockFileRead {
    bool found = false;         // false: there is no such file, nothing was read
    std::size_t bytesRead = 0;  // over all blocks
};

// A missing file is not a failure (found is false); a file that exists but cannot be read is.
Result<BlockFileRead> readFileBlocks(const std::filesystem::path& path,
                                     std::initializer_list<std::span<std::uint8_t>> blocks);

// Why a file that exists cannot be read, in the user's words; nothing when it can be read or
// when there is no such file. A file that could not be read is never overwritten.
std::optional<std::string> unreadableFileReason(const std::filesystem::path& path);
// Between a file's name and why it cannot be read or written.
inline constexpr Text kReasonSeparator{"：", ": "};
inline constexpr Text kReasonNoPermission{"当前用户没有读取它的权限", "you don't have permission to read it"};
inline constexpr Text kReasonCannotOpen{"无法打开：", "can't be opened: "};
inline constexpr Text kReasonCannotRead{"无法读取：", "can't be read: "};

// What a load-or-create of a data file found.
enum class FileLoad {
    Loaded,     // the file was read whole
    ShortFile,  // the file was shorter than its blocks: the rest kept its values
    Created,    // there was no file: it was written from the blocks in memory
};

}  // namespace tarnholt
