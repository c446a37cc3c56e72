#include "settings/StateFile.h"

#include "settings/ConfigurationFile.h"

namespace tarnholt {

std::filesystem::path stateFilePath(const std::filesystem::path& dataFolder) {
    return dataFolder / kStateFileName;
}

Result<FileLoad> loadStateFile(const std::filesystem::path& dataFolder, Settings& settings, bool keepImage) {
    const std::filesystem::path path = stateFilePath(dataFolder);
    const auto lock = settings.lockWriters();

    // The file is read over a copy, so a short file leaves the rest of the image as it was.
    SettingsImage fromFile = settings.image;
    const Result<BlockFileRead> read =
        readConfigurationFile(path, keepImage ? nullptr : &fromFile, settings.keyFunctionTable);
    if (!read) return read.status();

    if (!read->found) {
        settings.keyFunctionTable = KeyFunctionTable{};
        // The codes go in at once: a record without its key's code could not be found again when
        // the keyboard reports the key.
        refillKeyCodes(settings.keyFunctionTable);
        const Status written = writeConfigurationFile(path, settings.image, settings.keyFunctionTable);
        if (!written) return written;
        return FileLoad::Created;
    }

    if (!keepImage) settings.applyFileImage(fromFile);
    refillKeyCodes(settings.keyFunctionTable);
    return read->bytesRead < kConfigurationFileSize ? FileLoad::ShortFile : FileLoad::Loaded;
}

Status saveStateFile(const std::filesystem::path& dataFolder, const Settings& settings, StateBlocks blocks) {
    const bool current = blocks == StateBlocks::Current;
    return writeConfigurationFile(stateFilePath(dataFolder), current ? settings.image : settings.shadowImage,
                                  current ? settings.keyFunctionTable : settings.shadowKeyFunctions);
}

}  // namespace tarnholt
