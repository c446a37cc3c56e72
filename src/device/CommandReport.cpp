/*
 * Builds command reports, with a checksum over bytes 1..7 only.
 */
#include "device/CommandReport.h"

namespace tarnholt {

std::uint8_t commandChecksum(std::span<const std::uint8_t, kCommandReportSize> report) {
    unsigned sum = 0;
    for (std::size_t i = 1; i <= 7; ++i)
        sum += report[i];
    // The cast reduces the result modulo 256; a lone code 0x80 gives 0x7F.
    return static_cast<std::uint8_t>(0xFF - sum);
}

bool hasValidChecksum(std::span<const std::uint8_t, kCommandReportSize> report) {
    return report[8] == commandChecksum(report);
}

CommandReport makeCommandReport(std::uint8_t code,
                                std::initializer_list<std::pair<std::size_t, std::uint8_t>> parameters) {
    CommandReport report{};
    report[1] = code;
    for (const auto& [index, value] : parameters) {
        // Indices outside 2..7 are ignored, so no parameter can overwrite the code or the
        // checksum; for a repeated index, the last value wins.
        if (index >= 2 && index <= 7) report[index] = value;
    }
    report[8] = commandChecksum(report);
    return report;
}

}  // namespace tarnholt
