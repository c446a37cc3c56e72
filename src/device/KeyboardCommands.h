#pragma once
// The keyboard's single-report commands on the command channel. Reads store the reply bytes
// into the settings image only when the exchange succeeded, so a failed read keeps the previous
// value. Each call makes the pauses the keyboard needs after it.

#include <array>
#include <cstdint>

#include "common/Result.h"
#include "device/CommandChannel.h"
#include "settings/Settings.h"
#include "settings/SettingsImage.h"

namespace tarnholt {

// writeLighting's first byte: mode 1 opens a synchronisation (brightness sent as 0), mode 2
// closes it with every current value.
enum class LightingMode : std::uint8_t { Begin = 1, End = 2 };

// Reply bytes 1..8 of the device-info command; bytes 2 and 3 hold the firmware version.
using DeviceInfo = std::array<std::uint8_t, 8>;
DeviceVersion firmwareVersionOf(const DeviceInfo& info);

Result<DeviceInfo> readDeviceInfo(CommandChannel& channel);
Status readReportRate(CommandChannel& channel, SettingsImage& image);
Status writeReportRate(CommandChannel& channel, const SettingsImage& image);
Status readKeyResponse(CommandChannel& channel, SettingsImage& image);
Status writeKeyResponse(CommandChannel& channel, const SettingsImage& image);
// Effect, speed (the keyboard holds it inverted, kSpeedSetting), brightness, aux, direction.
Status readLighting(CommandChannel& channel, SettingsImage& image);
Status writeLighting(CommandChannel& channel, const SettingsImage& image, LightingMode mode);
Status readGameMode(CommandChannel& channel, SettingsImage& image);
// After the report, byte 1 of the enable bitmap follows Win Lock again.
Status writeGameMode(CommandChannel& channel, SettingsImage& image);
Status sendModeOne(CommandChannel& channel);
// The keyboard restores its own defaults; the caller reads everything back afterwards.
Status factoryReset(CommandChannel& channel);

}  // namespace tarnholt
