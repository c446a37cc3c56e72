#include "update/VersionCheck.h"

#include "common/PathText.h"
namespace tarnholt {

std::filesystem::path updaterPath(const std::filesystem::path& programFolder) {
    return programFolder / kUpdaterFileName;
}

bool updateDue(const DeviceVersion& fileVersion, const DeviceVersion& deviceVersion) {
    if (fileVersion[0] != deviceVersion[0]) return fileVersion[0] > deviceVersion[0];
    return fileVersion[1] > deviceVersion[1];
}

Status startUpdater(const std::filesystem::path& programFolder, ShellLauncher& launcher) {
    return launcher.startProgram(pathToUtf8(updaterPath(programFolder)));
}

Result<VersionCheckOutcome> checkFirmwareVersion(const DeviceVersion& fileVersion,
                                                 const DeviceVersion& deviceVersion,
                                                 const std::filesystem::path& programFolder,
                                                 Prompter& prompter, ShellLauncher& launcher) {
    if (!updateDue(fileVersion, deviceVersion)) return VersionCheckOutcome::UpToDate;
    if (prompter.showMessage(kUpdatePromptText, kUpdatePromptCaption, PromptButtons::OkCancel) !=
        PromptAnswer::Ok)
        return VersionCheckOutcome::Declined;
    if (Status started = startUpdater(programFolder, launcher); !started) return started;
    return VersionCheckOutcome::UpdaterStarted;
}

}  // namespace tarnholt
