/*
 * Moves the key table, the key enable bitmap and the macro slots between a SettingsImage and the
 * keyboard. Each transfer starts with a command report and then moves whole 64-byte data reports.
 * Reads fill a local buffer and copy it into the image only after the last report arrives. Writes
 * copy the image's bytes first and stop at the first report that fails.
 */
#include "device/BulkTransfers.h"

#include <algorithm>
#include <span>

namespace tarnholt {

namespace {
using namespace std::chrono_literals;
using namespace command;

// Announces a read; the reply only completes the feature exchange.
Status announceRead(CommandChannel& channel, const CommandReport& report) {
    // Both pauses are zero, so the data reports are read right after the reply, and the reply's
    // bytes are dropped.
    auto reply = channel.exchange(report, 0ms, 0ms);
    return reply ? Status::success() : reply.status();
}

// Reads N / 64 data reports in a row, each into the next 64-byte window of `into`; on the first
// failure it returns with the earlier windows already filled.
template <std::size_t N>
Status readReports(CommandChannel& channel, std::array<std::uint8_t, N>& into) {
    static_assert(N % kDataReportPayload == 0);
    for (std::size_t offset = 0; offset < N; offset += kDataReportPayload) {
        auto part = std::span(into).subspan(offset).template first<kDataReportPayload>();
        if (auto read = channel.readData(part); !read) return read;
    }
    return Status::success();
}
}  // namespace

Status readKeyTable(CommandChannel& channel, SettingsImage& image) {
    if (auto announced = announceRead(channel, makeCommandReport(kReadKeyTable)); !announced)
        return announced;
    std::array<std::uint8_t, image_layout::kKeyTableSize> table{};
    if (auto read = readReports(channel, table); !read) return read;
    std::ranges::copy(table, image.keyTable().begin());
    return Status::success();
}

Status writeKeyTable(CommandChannel& channel, const SettingsImage& image) {
    std::array<std::uint8_t, image_layout::kKeyTableSize> table{};
    std::ranges::copy(image.keyTable(), table.begin());
    // Byte 4 gives the number of data reports that follow (8), and the 50 ms pause comes before
    // the first data report.
    if (auto sent = channel.send(makeCommandReport(kWriteKeyTable, {{4, kKeyTableReports}}), 50ms); !sent)
        return sent;
    for (std::size_t offset = 0; offset < table.size(); offset += kDataReportPayload) {
        if (auto written = channel.writeData(std::span(table).subspan(offset, kDataReportPayload)); !written)
            return written;
    }
    // Taken only once every data report has been written.
    channel.pacer().sleep(60ms);
    return Status::success();
}

Status readEnableBits(CommandChannel& channel, SettingsImage& image) {
    if (auto announced = announceRead(channel, makeCommandReport(kReadEnableBits, {{4, kEnableBitsBytes}}));
        !announced)
        return announced;
    std::array<std::uint8_t, kDataReportPayload> report{};
    if (auto read = readReports(channel, report); !read) return read;
    // A whole 64-byte report is read, but only the bitmap's own size is copied into the image.
    std::copy_n(report.begin(), image_layout::kKeyEnableBitsSize, image.keyEnableBits().begin());
    deriveWinLock(image);
    return Status::success();
}

Status writeEnableBits(CommandChannel& channel, const SettingsImage& image) {
    std::array<std::uint8_t, image_layout::kKeyEnableBitsSize> bits{};
    std::ranges::copy(image.keyEnableBits(), bits.begin());
    if (auto sent = channel.send(makeCommandReport(kWriteEnableBits, {{4, kEnableBitsBytes}}), 10ms); !sent)
        return sent;
    return channel.writeData(bits);
}

Status readMacroSlot(CommandChannel& channel, SettingsImage& image, std::size_t slot) {
    // Checked before the cast to a byte, so an out-of-range slot cannot wrap around to a valid
    // slot number.
    if (slot >= image_layout::kMacroSlotCount) return Status::failure("no such macro slot");
    const auto number = static_cast<std::uint8_t>(slot);
    if (auto announced = announceRead(channel, makeCommandReport(kReadMacroSlot, {{3, number}})); !announced)
        return announced;
    MacroSlotBytes data{};
    if (auto read = readReports(channel, data); !read) return read;
    std::ranges::copy(data, image.macroSlot(slot).begin());
    return Status::success();
}

Status writeMacroSlot(CommandChannel& channel, std::size_t slot, MacroSlotBytes data) {
    if (slot >= image_layout::kMacroSlotCount) return Status::failure("no such macro slot");
    const auto number = static_cast<std::uint8_t>(slot);
    // Byte 3 names the slot and byte 4 the count of data reports (3).
    if (auto sent =
            channel.send(makeCommandReport(kWriteMacroSlot, {{3, number}, {4, kMacroSlotReports}}), 1ms);
        !sent)
        return sent;
    for (std::size_t part = 0; part < kMacroSlotReports; ++part) {
        if (part > 0) channel.pacer().sleep(0ms);  // a yield between the reports
        // Part p sends bytes p*64 to p*64+63, so part 2 sends bytes 128..191 of the slot.
        if (auto written =
                channel.writeData(std::span(data).subspan(part * kDataReportPayload, kDataReportPayload));
            !written)
            return written;
    }
    return Status::success();
}

}  // namespace tarnholt
