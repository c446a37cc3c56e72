/*
 * Implements the keyboard's one-report commands. Each report is built with makeCommandReport from
 * a command code and pairs of byte index and value, then goes over the command channel. Reads use
 * exchange and copy fixed reply bytes into the settings image or a DeviceInfo only on success;
 * writes use send and take their values from the image. The millisecond arguments are the timings
 * the channel applies to each command. factoryReset chains a reset with two mode-one reports
 * spaced by pacer sleeps.
 */
#include "device/KeyboardCommands.h"

#include <algorithm>

#include "settings/SettingDescriptors.h"

namespace tarnholt {

namespace {
using namespace std::chrono_literals;
using namespace command;

Status readSingleByte(CommandChannel& channel, std::uint8_t code, std::uint8_t& field) {
    // Single-byte settings sit in reply byte 2. The field is left untouched when the exchange
    // fails.
    auto reply = channel.exchange(makeCommandReport(code), 10ms, 10ms);
    if (!reply) return reply.status();
    field = (*reply)[2];
    return Status::success();
}
}  // namespace

DeviceVersion firmwareVersionOf(const DeviceInfo& info) {
    // Major and minor come from reply bytes 2 and 3, which readDeviceInfo stored at info[1] and
    // info[2]; the other two parts are 0.
    return {info[1], info[2], 0, 0};
}

Result<DeviceInfo> readDeviceInfo(CommandChannel& channel) {
    auto reply = channel.exchange(makeCommandReport(kReadDeviceInfo), 10ms, 10ms);
    if (!reply) return reply.status();
    DeviceInfo info{};
    // Reply bytes 1..8 land in info[0..7], skipping reply byte 0.
    std::copy_n(reply->begin() + 1, info.size(), info.begin());
    return info;
}

Status readReportRate(CommandChannel& channel, SettingsImage& image) {
    return readSingleByte(channel, kReadReportRate, image.reportRate());
}

Status writeReportRate(CommandChannel& channel, const SettingsImage& image) {
    return channel.send(makeCommandReport(kWriteReportRate, {{2, image.reportRate()}}), 10ms);
}

Status readKeyResponse(CommandChannel& channel, SettingsImage& image) {
    return readSingleByte(channel, kReadKeyResponse, image.keyResponse());
}

Status writeKeyResponse(CommandChannel& channel, const SettingsImage& image) {
    return channel.send(makeCommandReport(kWriteKeyResponse, {{2, image.keyResponse()}}), 10ms);
}

Status readLighting(CommandChannel& channel, SettingsImage& image) {
    auto reply = channel.exchange(makeCommandReport(kReadLighting), 10ms, 0ms);
    if (!reply) return reply.status();
    image.lightEffect() = (*reply)[3];
    // Speed travels inverted on the wire and is converted through kSpeedSetting. Effect,
    // brightness, aux and direction are stored raw from bytes 3, 5, 6 and 7.
    image.lightSpeed() = kSpeedSetting.fromWire((*reply)[4]);
    image.lightBrightness() = (*reply)[5];
    image.lightAux() = (*reply)[6];
    image.lightDirection() = (*reply)[7];
    return Status::success();
}

Status writeLighting(CommandChannel& channel, const SettingsImage& image, LightingMode mode) {
    // A Begin report always sends brightness 0, whatever the image holds; only End carries the
    // stored brightness.
    const auto brightness = mode == LightingMode::End ? image.lightBrightness() : std::uint8_t{0};
    return channel.send(
        makeCommandReport(kWriteLighting, {{2, static_cast<std::uint8_t>(mode)},
                                           {3, image.lightEffect()},
                                           {4, kSpeedSetting.toWire(image.lightSpeed())},
                                           {5, brightness},
                                           {6, image.lightAux()},
                                           {7, image.lightDirection()}}),
        10ms);
}

Status readGameMode(CommandChannel& channel, SettingsImage& image) {
    auto reply = channel.exchange(makeCommandReport(kReadGameMode), 5ms, 0ms);
    if (!reply) return reply.status();
    image.gameMode() = (*reply)[2];
    return Status::success();
}

Status writeGameMode(CommandChannel& channel, SettingsImage& image) {
    auto sent = channel.send(makeCommandReport(kWriteGameMode, {{2, image.gameMode()}}), 20ms);
    // Win Lock is reapplied to the image even when the send failed, and the send status is
    // returned afterwards.
    applyWinLock(image);
    return sent;
}

Status sendModeOne(CommandChannel& channel) {
    return channel.send(makeCommandReport(kWriteGameMode, {{2, 1}}), 20ms);
}

Status factoryReset(CommandChannel& channel) {
    // A failed reset report ends the sequence at once. Otherwise two mode-one reports follow, each
    // followed by a 300 ms pacer sleep, and the first failure is returned. On a VirtualClock the
    // sleeps add 600 ms to slept().
    if (auto sent = channel.send(makeCommandReport(kFactoryReset, {{2, 0xFF}}), 300ms); !sent) return sent;
    for (int i = 0; i < 2; ++i) {
        if (auto sent = sendModeOne(channel); !sent) return sent;
        channel.pacer().sleep(300ms);
    }
    return Status::success();
}

}  // namespace tarnholt
