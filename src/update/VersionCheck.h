#pragma once
// After every full read of the keyboard: when its firmware is older than the version this build
// expects (VER.bin), offer to start the firmware updater that lies in the program folder. Where
// no updater can be started (none ships on Linux), say instead, once per firmware version, that
// the firmware is out of date and how to update it.

#include <filesystem>
#include <string>

#include "common/InterfaceText.h"
#include "common/PlatformNames.h"
#include "common/Prompter.h"
#include "common/Result.h"
#include "common/ShellLauncher.h"
#include "settings/Settings.h"

namespace tarnholt {

// The updater is a separate program; like this program's own executable it carries the platform's
// executable suffix.
inline const std::string kUpdaterFileName = std::string("Tarnholt_Update") + kExecutableSuffix;
inline constexpr Text kUpdatePromptText{
    "检测到键盘版本与Driver的版本不匹配，是否进行更新？",
    "The keyboard's firmware doesn't match this version of the driver. Update it now?"};
inline constexpr Text kUpdatePromptCaption{"固件更新", "Firmware update"};
// Followed by the system's reason.
inline constexpr Text kUpdaterFailedText{"固件更新程序无法启动：\n",
                                         "The firmware updater couldn't be started:\n"};
// {keyboard}, {expected} and {updater} are filled in.
inline constexpr Text kFirmwareOlderText{
    "键盘的固件版本 {keyboard} 比本工具需要的版本 {expected} 旧。\n",
    "The keyboard's firmware version {keyboard} is older than the version {expected} this tool needs.\n"};
inline constexpr Text kHowToUpdateText{
    "本机没有可以运行的固件更新程序 {updater}。请把键盘厂商提供的固件更新程序放到这个位置，"
    "然后在“帮助”中选择“驱动更新”；或者在 Windows 电脑上用它更新键盘固件。\n",
    "There's no firmware updater {updater} on this computer that can run. Put the updater from the "
    "keyboard's maker there, then choose Help > Driver update; or use it to update the keyboard on a Windows "
    "computer.\n"};
inline constexpr Text kToldOnceText{"对这个固件版本，此提示只显示这一次。",
                                    "You'll see this message only once for this firmware version."};

std::filesystem::path updaterPath(const std::filesystem::path& programFolder);
// Whether the updater is there and this user may start it.
bool updaterAvailable(const std::filesystem::path& programFolder);

// True when the expected version is newer than the keyboard's: majors first, then minors, as
// unsigned bytes. An equal or newer keyboard never asks.
bool updateDue(const DeviceVersion& fileVersion, const DeviceVersion& deviceVersion);

// The help overlay's 驱动更新, without the comparison: starts the updater without waiting for it;
// without one, says how to update. A failed start is shown and returned.
Status startUpdater(const std::filesystem::path& programFolder, Prompter& prompter, ShellLauncher& launcher);

struct FirmwareCheck {
    DeviceVersion expected;               // from VER.bin
    DeviceVersion keyboard;               // read from the keyboard
    std::filesystem::path programFolder;  // where the updater lies
    std::filesystem::path dataFolder;     // where the notices given are remembered
};

enum class VersionCheckOutcome {
    UpToDate,
    Declined,  // asked, and the user did not want the updater
    UpdaterStarted,
    Explained,         // no updater: the user was told how to update
    AlreadyExplained,  // no updater, and this firmware version was explained before
};

// The comparison and, when an update is due: with an updater, the OK/Cancel question and the
// start on OK (a failed start is shown and returned); without one, the notice, once per firmware
// version.
Result<VersionCheckOutcome> checkFirmwareVersion(const FirmwareCheck& check, Prompter& prompter,
                                                 ShellLauncher& launcher);

}  // namespace tarnholt
