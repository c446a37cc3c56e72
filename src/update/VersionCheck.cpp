/*
 * Compares the expected firmware version with the keyboard's. When an update is due, it either
 * offers the updater through the prompter and launcher, or shows a how-to-update message that is
 * remembered per version. Placeholders in message texts are filled by plain string replacement. A
 * failed updater start is both shown to the user and returned as the status.
 */
#include "update/VersionCheck.h"

#include <utility>
#include <vector>

#include "common/DebugTrace.h"
#include "common/ExecutableFile.h"
#include "common/PathText.h"
#include "update/FirmwareNotices.h"

namespace tarnholt {

namespace {

std::string versionText(const DeviceVersion& version) {
    return std::to_string(version[0]) + "." + std::to_string(version[1]);
}

std::string filledIn(std::string text, const std::vector<std::pair<std::string, std::string>>& values) {
    for (const auto& [field, value] : values) {
        // Replaces every occurrence of the field, so a '{keyboard}' written twice gets the version
        // twice; the fields go in the order listed.
        for (std::size_t at; (at = text.find(field)) != std::string::npos;)
            text.replace(at, field.size(), value);
    }
    return text;
}

std::string howToUpdate(const std::filesystem::path& programFolder) {
    return filledIn(kHowToUpdateText.str(), {{"{updater}", pathToUtf8(updaterPath(programFolder))}});
}

Status launch(const std::filesystem::path& programFolder, Prompter& prompter, ShellLauncher& launcher) {
    // Starts without waiting; on failure the system's reason is appended in the interface's
    // language.
    Status started = launcher.startProgram(pathToUtf8(updaterPath(programFolder)));
    if (!started)
        prompter.showMessage(kUpdaterFailedText.str() + started.error(interfaceLanguage()), kUpdatePromptCaption,
                             PromptButtons::Ok, PromptIcon::Warning);
    return started;
}

}  // namespace

std::filesystem::path updaterPath(const std::filesystem::path& programFolder) {
    return programFolder / kUpdaterFileName;
}

bool updaterAvailable(const std::filesystem::path& programFolder) {
    return isExecutableFile(updaterPath(programFolder));
}

bool updateDue(const DeviceVersion& fileVersion, const DeviceVersion& deviceVersion) {
    // Majors decide when they differ: expected 2.0 against keyboard 1.9 is due. Minors are
    // compared only for equal majors: 1.3 against 1.2 is due, 1.2 against 1.2 is not.
    if (fileVersion[0] != deviceVersion[0]) return fileVersion[0] > deviceVersion[0];
    return fileVersion[1] > deviceVersion[1];
}

Status startUpdater(const std::filesystem::path& programFolder, Prompter& prompter, ShellLauncher& launcher) {
    if (!updaterAvailable(programFolder)) {
        prompter.showMessage(howToUpdate(programFolder), kUpdatePromptCaption, PromptButtons::Ok,
                             PromptIcon::Information);
        // Returned as a failure after the message, since no updater ran.
        return Status::failure("no updater at " + pathToUtf8(updaterPath(programFolder)));
    }
    return launch(programFolder, prompter, launcher);
}

Result<VersionCheckOutcome> checkFirmwareVersion(const FirmwareCheck& check, Prompter& prompter,
                                                 ShellLauncher& launcher) {
    if (!updateDue(check.expected, check.keyboard)) return VersionCheckOutcome::UpToDate;
    if (!updaterAvailable(check.programFolder)) {
        // Checked only when there is no updater; with an updater the question is asked on every
        // due check.
        if (firmwareNoticeGiven(check.dataFolder, check.keyboard))
            return VersionCheckOutcome::AlreadyExplained;
        const std::string older = filledIn(
            kFirmwareOlderText.str(),
            {{"{keyboard}", versionText(check.keyboard)}, {"{expected}", versionText(check.expected)}});
        // One message: the comparison, where to put the updater, and the once-only note.
        prompter.showMessage(older + howToUpdate(check.programFolder) + kToldOnceText.str(),
                             kUpdatePromptCaption, PromptButtons::Ok, PromptIcon::Information);
        // Not remembered: the notice simply shows again next time.
        if (const Status kept = rememberFirmwareNotice(check.dataFolder, check.keyboard); !kept)
            debugTrace("firmware notice not remembered: " + kept.error() + "\n");
        return VersionCheckOutcome::Explained;
    }
    // Any answer but OK is Declined.
    if (prompter.showMessage(kUpdatePromptText, kUpdatePromptCaption, PromptButtons::OkCancel) !=
        PromptAnswer::Ok)
        return VersionCheckOutcome::Declined;
    // A failed start was already shown by launch; its status is returned instead of an outcome.
    if (Status started = launch(check.programFolder, prompter, launcher); !started) return started;
    return VersionCheckOutcome::UpdaterStarted;
}

}  // namespace tarnholt
