#include "mainwindow/UnreadableFiles.h"

#include <system_error>

#include "common/BlockFile.h"
#include "common/PathText.h"
#include "profiles/ProfileStore.h"
#include "settings/MacroLibraryFile.h"
#include "settings/StateFile.h"

namespace tarnholt {

std::string UnreadableDataFiles::notice() const {
    if (files.empty()) return {};
    std::string text = kUnreadableFilesIntro.str();
    for (const UnreadableFile& file : files)
        text += pathToUtf8(file.path) + kReasonSeparator.str() + file.reason + "\n";
    return text + kUnreadableFilesHint.str();
}

UnreadableDataFiles findUnreadableDataFiles(const std::filesystem::path& dataFolder) {
    UnreadableDataFiles found;
    const auto check = [&](const std::filesystem::path& path) -> std::optional<std::string> {
        auto reason = unreadableFileReason(path);
        if (reason) found.files.push_back({path, *reason});
        return reason;
    };
    found.macroLibrary = check(macroLibraryFilePath(dataFolder));
    check(stateFilePath(dataFolder));
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(profileFolder(dataFolder), error))
        if (entry.path().extension() == ".bin" && !entry.is_directory(error)) check(entry.path());
    return found;
}

}  // namespace tarnholt
