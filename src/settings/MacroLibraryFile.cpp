#include "settings/MacroLibraryFile.h"

#include "common/AtomicFile.h"

namespace tarnholt {

std::filesystem::path macroLibraryFilePath(const std::filesystem::path& programFolder) {
    return programFolder / kMacroLibraryFileName;
}

Result<FileLoad> loadMacroLibraryFile(const std::filesystem::path& programFolder,
                                      std::span<std::uint8_t, kMacroLibraryFileSize> library) {
    const Result<BlockFileRead> read = readFileBlocks(macroLibraryFilePath(programFolder), {library});
    if (!read) return read.status();
    if (!read->found) {
        const Status written = saveMacroLibraryFile(programFolder, library);
        if (!written) return written;
        return FileLoad::Created;
    }
    return read->bytesRead < kMacroLibraryFileSize ? FileLoad::ShortFile : FileLoad::Loaded;
}

Status saveMacroLibraryFile(const std::filesystem::path& programFolder,
                            std::span<const std::uint8_t, kMacroLibraryFileSize> library) {
    return writeFileAtomically(macroLibraryFilePath(programFolder), {library});
}

}  // namespace tarnholt
