#pragma once
// After every full read of the keyboard: when its firmware is older than the version this build
// expects (VER.bin), offer to start the firmware updater that lies beside the executable.

#include <filesystem>
#include <string>

#include "common/PlatformNames.h"
#include "common/Prompter.h"
#include "common/Result.h"
#include "common/ShellLauncher.h"
#include "settings/Settings.h"

namespace tarnholt {

// The updater is a separate program; like this program's own executable it carries the platform's
// executable suffix.
inline const std::string kUpdaterFileName = std::string("Tarnholt_Update") + kExecutableSuffix;
inline constexpr const char* kUpdatePromptText = "检测到键盘版本与Driver的版本不匹配，是否进行更新？";
inline constexpr const char* kUpdatePromptCaption = "固件更新";

std::filesystem::path updaterPath(const std::filesystem::path& programFolder);

// True when the expected version is newer than the keyboard's: majors first, then minors, as
// unsigned bytes. An equal or newer keyboard never asks.
bool updateDue(const DeviceVersion& fileVersion, const DeviceVersion& deviceVersion);

// Starts the updater without waiting for it; the help menu does this without the comparison.
Status startUpdater(const std::filesystem::path& programFolder, ShellLauncher& launcher);

enum class VersionCheckOutcome { UpToDate, Declined, UpdaterStarted };

// The comparison and, when an update is due, the OK/Cancel question and the start on OK. A failed
// start (no updater beside the executable) is returned for the log; nothing is shown.
Result<VersionCheckOutcome> checkFirmwareVersion(const DeviceVersion& fileVersion,
                                                 const DeviceVersion& deviceVersion,
                                                 const std::filesystem::path& programFolder,
                                                 Prompter& prompter, ShellLauncher& launcher);

}  // namespace tarnholt
