#pragma once
// The state file "keymap.bin" in the data folder: the last configuration, so that the key
// picture and the host-side key functions survive a restart. Same layout as a profile file.

#include <filesystem>

#include "common/BlockFile.h"
#include "common/Result.h"
#include "settings/Settings.h"

namespace tarnholt {

inline constexpr const char* kStateFileName = "keymap.bin";

std::filesystem::path stateFilePath(const std::filesystem::path& dataFolder);

// Loads the state file. With `keepImage` the file's image part is skipped and only the key
// function table is reloaded; otherwise the image part goes through Settings::applyFileImage, so
// that values already read from the keyboard win. The key codes of records 0..107 are refilled.
// A missing file is created from the current image and a zeroed key function table.
// Holds the settings' writer lock throughout: do not call with it held.
Result<FileLoad> loadStateFile(const std::filesystem::path& dataFolder, Settings& settings, bool keepImage);

enum class StateBlocks {
    Current,  // image and keyFunctionTable
    Shadow,   // shadowImage and shadowKeyFunctions: the last committed state, edits dropped
};

Status saveStateFile(const std::filesystem::path& dataFolder, const Settings& settings, StateBlocks blocks);

}  // namespace tarnholt
