/*
 * Loads and saves the macro library as one raw block in the data folder. Loading a missing file
 * writes the caller's current bytes out, so the file exists from then on.
 */
#include "settings/MacroLibraryFile.h"

#include "common/AtomicFile.h"

namespace tarnholt {

std::filesystem::path macroLibraryFilePath(const std::filesystem::path& dataFolder) {
    return dataFolder / kMacroLibraryFileName;
}

Result<FileLoad> loadMacroLibraryFile(const std::filesystem::path& dataFolder,
                                      std::span<std::uint8_t, kMacroLibraryFileSize> library) {
    const Result<BlockFileRead> read = readFileBlocks(macroLibraryFilePath(dataFolder), {library});
    if (!read) return read.status();
    // The buffer is written as the caller passed it. A write failure is returned instead of
    // Created.
    if (!read->found) {
        const Status written = saveMacroLibraryFile(dataFolder, library);
        if (!written) return written;
        return FileLoad::Created;
    }
    // A short read still succeeds: the tail keeps the caller's bytes, and ShortFile tells the
    // caller so.
    return read->bytesRead < kMacroLibraryFileSize ? FileLoad::ShortFile : FileLoad::Loaded;
}

Status saveMacroLibraryFile(const std::filesystem::path& dataFolder,
                            std::span<const std::uint8_t, kMacroLibraryFileSize> library) {
    return writeFileAtomically(macroLibraryFilePath(dataFolder), {library});
}

}  // namespace tarnholt
