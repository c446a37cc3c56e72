#pragma once
// Which keyboard firmware versions the user was already told are out of date while no updater
// could be started: a text file in the data folder, one "major.minor" per line, so the notice
// shows once per firmware version rather than after every read-out.

#include <filesystem>
#include <string_view>

#include "common/Result.h"
#include "settings/Settings.h"

namespace tarnholt {

inline constexpr std::string_view kFirmwareNoticesFileName = "FirmwareNotices.txt";

// A missing or unreadable file tells nothing: the notice shows again.
bool firmwareNoticeGiven(const std::filesystem::path& dataFolder, const DeviceVersion& keyboard);
Status rememberFirmwareNotice(const std::filesystem::path& dataFolder, const DeviceVersion& keyboard);

}  // namespace tarnholt
