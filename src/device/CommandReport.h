#pragma once
// The 9-byte feature report that starts every exchange on the command channel, and the 65-byte
// data reports of the bulk transfers.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <utility>

namespace tarnholt {

inline constexpr std::size_t kCommandReportSize = 9;
inline constexpr std::size_t kDataReportSize = 65;
inline constexpr std::size_t kDataReportPayload = 64;
inline constexpr std::size_t kEventReportSize = 4;
inline constexpr std::uint8_t kAckEventType = 4;
// The event collection's report id when its report descriptor cannot tell.
inline constexpr std::uint8_t kEventReportId = 4;

using CommandReport = std::array<std::uint8_t, kCommandReportSize>;
using DataReport = std::array<std::uint8_t, kDataReportSize>;
using EventReport = std::array<std::uint8_t, kEventReportSize>;

namespace command {
inline constexpr std::uint8_t kReadDeviceInfo = 0x80;
inline constexpr std::uint8_t kReadReportRate = 0x81;
inline constexpr std::uint8_t kWriteReportRate = 0x01;
inline constexpr std::uint8_t kReadKeyResponse = 0x84;
inline constexpr std::uint8_t kWriteKeyResponse = 0x04;
inline constexpr std::uint8_t kReadLighting = 0x88;
inline constexpr std::uint8_t kWriteLighting = 0x08;
inline constexpr std::uint8_t kReadGameMode = 0x89;
inline constexpr std::uint8_t kWriteGameMode = 0x09;  // also sendModeOne, with parameter 1
inline constexpr std::uint8_t kFactoryReset = 0x13;
inline constexpr std::uint8_t kReadKeyTable = 0x8D;
inline constexpr std::uint8_t kWriteKeyTable = 0x0D;
inline constexpr std::uint8_t kReadEnableBits = 0x8E;
inline constexpr std::uint8_t kWriteEnableBits = 0x0E;
inline constexpr std::uint8_t kReadMacroSlot = 0x91;
inline constexpr std::uint8_t kWriteMacroSlot = 0x11;

inline constexpr std::uint8_t kKeyTableReports = 8;
inline constexpr std::uint8_t kEnableBitsBytes = 21;
inline constexpr std::uint8_t kMacroSlotReports = 3;
}  // namespace command

// 0xFF minus the sum of bytes 1..7, modulo 256.
std::uint8_t commandChecksum(std::span<const std::uint8_t, kCommandReportSize> report);
bool hasValidChecksum(std::span<const std::uint8_t, kCommandReportSize> report);

// Report id 0, the code, parameters given as (byte index 2..7, value) pairs, and the checksum.
CommandReport makeCommandReport(std::uint8_t code,
                                std::initializer_list<std::pair<std::size_t, std::uint8_t>> parameters = {});

}  // namespace tarnholt
