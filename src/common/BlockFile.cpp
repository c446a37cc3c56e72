/*
 * Opens a file through openFile as a std::FILE, either to fill caller-given blocks or to test that
 * it can be read. A missing file (ENOENT) counts as absent, not as an error.
 */
#include "common/BlockFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "common/NativeFile.h"
#include "common/PathText.h"
#include "common/SystemError.h"

namespace tarnholt {

Result<BlockFileRead> readFileBlocks(const std::filesystem::path& path,
                                     std::initializer_list<std::span<std::uint8_t>> blocks) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(openFile(path, "rb"), &std::fclose);
    if (!file) {
        if (errno == ENOENT) return BlockFileRead{};
        return Result<BlockFileRead>::failure(systemFailure(system_failure::kCannotOpen, pathToUtf8(path), errno));
    }
    BlockFileRead read{true, 0};
    for (const auto& block : blocks) {
        const std::size_t n = std::fread(block.data(), 1, block.size(), file.get());
        read.bytesRead += n;
        // A short read ends the loop and leaves later blocks untouched. Blocks of 4 and 8 bytes
        // over a 6-byte file: the first fills, the second gets 2 bytes, and bytesRead is 6.
        if (n < block.size()) break;
    }
    // Stopping at the end of the file is not a failure; only a stream error is.
    if (std::ferror(file.get()))
        return Result<BlockFileRead>::failure(systemFailure(system_failure::kCannotRead, pathToUtf8(path), errno));
    return read;
}

std::optional<std::string> unreadableFileReason(const std::filesystem::path& path) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(openFile(path, "rb"), &std::fclose);
    if (!file) {
        if (errno == ENOENT) return std::nullopt;
        if (errno == EACCES || errno == EPERM) return std::string(kReasonNoPermission);
        return kReasonCannotOpen.str() + systemErrorText(errno, interfaceLanguage());
    }
    // Opening is not reading: a folder opens and then fails to read.
    std::uint8_t byte = 0;
    // Zero bytes without an error means an empty file, which counts as readable.
    if (std::fread(&byte, 1, 1, file.get()) == 0 && std::ferror(file.get()))
        return kReasonCannotRead.str() + systemErrorText(errno, interfaceLanguage());
    return std::nullopt;
}

}  // namespace tarnholt
