/*
 * Reads and writes a configuration file as two raw blocks, the settings image followed by the key
 * function table, and writes go through the atomic file writer.
 */
#include "settings/ConfigurationFile.h"

#include "common/AtomicFile.h"

namespace tarnholt {

Result<BlockFileRead> readConfigurationFile(const std::filesystem::path& path, SettingsImage* image,
                                            KeyFunctionTable& table) {
    SettingsImage scratch;
    // A null image reads into a throwaway copy, so only the table is kept.
    SettingsImage& imageTarget = image != nullptr ? *image : scratch;
    return readFileBlocks(path, {imageTarget.bytes, table.bytes()});
}

Status writeConfigurationFile(const std::filesystem::path& path, const SettingsImage& image,
                              const KeyFunctionTable& table) {
    return writeFileAtomically(path, {image.bytes, table.bytes()});
}

}  // namespace tarnholt
