/*
 * Defines the table of regions the keyboard holds, and the helpers that walk it. Each row pairs a
 * region's command codes and place in the image with its read, write and changed-flag accessors.
 * The read-out, the comparison, the copying and the naming therefore all go through the table or
 * forEachRegion, with no code written for each region. A compile-time check keeps each row at its
 * RegionId's index, which deviceRegion relies on. The ChangedRegions helpers build, merge and test
 * flag sets, and the name helpers turn those flags into the strings that saves report and the
 * window shows.
 */
#include "device/DeviceRegions.h"

#include <algorithm>

#include "device/BulkTransfers.h"
#include "device/KeyboardCommands.h"

namespace tarnholt {

namespace {
using namespace std::chrono_literals;
using namespace command;
}  // namespace

// Row order is both RegionId order and the order of the read-out and of a save's writes, so a row
// added or moved must keep RegionId and kRegionCount in step, or the static_assert below stops the
// build.
constexpr std::array<DeviceRegion, kRegionCount> kDeviceRegions = {{
    {.id = RegionId::Lighting,
     .name = "lighting",
     .caption = TextId::Lighting,
     .readCode = kReadLighting,
     .writeCode = kWriteLighting,
     .transfer = RegionTransfer::Lighting,
     .offset = image_layout::kLightEffect,
     .size = image_layout::kLightingSize,
     .framesSave = true,
     .read = [](CommandChannel& c, SettingsImage& image, std::size_t) { return readLighting(c, image); },
     // The closing report; the opening one (mode 1) carries no brightness.
     .write = [](CommandChannel& c, SettingsImage& image,
                 std::size_t) { return writeLighting(c, image, LightingMode::End); },
     .changed = [](ChangedRegions& changed, std::size_t) -> bool& { return changed.lighting; }},
    {.id = RegionId::GameMode,
     .name = "game mode",
     .caption = TextId::GameMode,
     .readCode = kReadGameMode,
     .writeCode = kWriteGameMode,
     .offset = image_layout::kGameMode,
     .read = [](CommandChannel& c, SettingsImage& image, std::size_t) { return readGameMode(c, image); },
     .write = [](CommandChannel& c, SettingsImage& image, std::size_t) { return writeGameMode(c, image); },
     .changed = [](ChangedRegions& changed, std::size_t) -> bool& { return changed.gameMode; }},
    {.id = RegionId::ReportRate,
     .name = "report rate",
     .caption = TextId::ReportRate,
     .readCode = kReadReportRate,
     .writeCode = kWriteReportRate,
     .offset = image_layout::kReportRate,
     .read = [](CommandChannel& c, SettingsImage& image, std::size_t) { return readReportRate(c, image); },
     .write = [](CommandChannel& c, SettingsImage& image, std::size_t) { return writeReportRate(c, image); },
     .changed = [](ChangedRegions& changed, std::size_t) -> bool& { return changed.reportRate; }},
    {.id = RegionId::KeyResponse,
     .name = "key response",
     .caption = TextId::KeyResponse,
     .readCode = kReadKeyResponse,
     .writeCode = kWriteKeyResponse,
     .offset = image_layout::kKeyResponse,
     .read = [](CommandChannel& c, SettingsImage& image, std::size_t) { return readKeyResponse(c, image); },
     .write = [](CommandChannel& c, SettingsImage& image, std::size_t) { return writeKeyResponse(c, image); },
     .changed = [](ChangedRegions& changed, std::size_t) -> bool& { return changed.keyResponse; }},
    {.id = RegionId::KeyTable,
     .name = "key table",
     .caption = TextId::KeyTable,
     .readCode = kReadKeyTable,
     .writeCode = kWriteKeyTable,
     .transfer = RegionTransfer::Bulk,
     .dataReports = kKeyTableReports,
     .writeLength = kKeyTableReports,
     .offset = image_layout::kKeyTable,
     .size = image_layout::kKeyTableSize,
     .read = [](CommandChannel& c, SettingsImage& image, std::size_t) { return readKeyTable(c, image); },
     .write = [](CommandChannel& c, SettingsImage& image, std::size_t) { return writeKeyTable(c, image); },
     .changed = [](ChangedRegions& changed, std::size_t) -> bool& { return changed.keyTable; }},
    // Win Lock travels inside this bitmap (applyWinLock before a save, deriveWinLock after a read).
    {.id = RegionId::EnableBits,
     .name = "enable bits",
     .caption = TextId::EnableBits,
     .readCode = kReadEnableBits,
     .writeCode = kWriteEnableBits,
     .transfer = RegionTransfer::Bulk,
     .dataReports = 1,
     .readLength = kEnableBitsBytes,
     .writeLength = kEnableBitsBytes,
     .offset = image_layout::kKeyEnableBits,
     .size = image_layout::kKeyEnableBitsSize,
     .read = [](CommandChannel& c, SettingsImage& image, std::size_t) { return readEnableBits(c, image); },
     .write = [](CommandChannel& c, SettingsImage& image, std::size_t) { return writeEnableBits(c, image); },
     .changed = [](ChangedRegions& changed, std::size_t) -> bool& { return changed.keyEnableBits; }},
    {.id = RegionId::MacroSlot,
     .name = "macro slot",
     .caption = TextId::MacroSlot,
     .readCode = kReadMacroSlot,
     .writeCode = kWriteMacroSlot,
     .transfer = RegionTransfer::Bulk,
     .dataReports = kMacroSlotReports,
     .writeLength = kMacroSlotReports,
     .offset = image_layout::kMacroSlots,
     .size = image_layout::kMacroSlotSize,
     .count = image_layout::kMacroSlotCount,
     .read = [](CommandChannel& c, SettingsImage& image,
                std::size_t slot) { return readMacroSlot(c, image, slot); },
     .write =
         [](CommandChannel& c, SettingsImage& image, std::size_t slot) {
             // Sent from a copy, so the bytes sent are those of this moment.
             MacroSlotBytes copy{};
             std::ranges::copy(image.macroSlot(slot), copy.begin());
             return writeMacroSlot(c, slot, copy);
         },
     .changed = [](ChangedRegions& changed, std::size_t slot) -> bool& { return changed.macroSlots[slot]; }},
}};

// Indexes the table directly by the id, which is correct only because rowsInIdOrder proves at
// compile time that each row sits at its id's index; the id must be one of RegionId's enumerators.
const DeviceRegion& deviceRegion(RegionId id) {
    return kDeviceRegions[static_cast<std::size_t>(id)];
}

namespace {
// Evaluated in the static_assert below, so a row out of RegionId order stops the build rather than
// making deviceRegion hand back the wrong row.
constexpr bool rowsInIdOrder() {
    for (std::size_t i = 0; i < kDeviceRegions.size(); ++i)
        if (static_cast<std::size_t>(kDeviceRegions[i].id) != i) return false;
    return true;
}
static_assert(rowsInIdOrder(), "each row stands at its id's place");
}  // namespace

// Only the slot row has a count above one, so only it gets the index appended: index 7 gives
// "macro slot 7", while the other rows return their bare name whatever index is passed.
std::string DeviceRegion::nameOf(std::size_t index) const {
    return count > 1 ? std::string(name) + " " + std::to_string(index) : std::string(name);
}

// Unlike nameOf, the number follows the caption text with no space between them.
std::string DeviceRegion::captionOf(std::size_t index) const {
    return count > 1 ? text(caption) + std::to_string(index) : std::string(text(caption));
}

// Reads each row's indices in table order straight into image. The first failing read returns its
// status at once, leaving the regions already read written into image and the rest untouched. With
// yieldAfterSlots, the pacer's zero-length sleep runs after each index of a multi-index row, that
// is after each macro slot.
Status readDeviceRegions(CommandChannel& channel, SettingsImage& image, bool yieldAfterSlots) {
    for (const DeviceRegion& region : kDeviceRegions) {
        for (std::size_t index = 0; index < region.count; ++index) {
            if (auto status = region.read(channel, image, index); !status) return status;
            if (yieldAfterSlots && region.count > 1) channel.pacer().sleep(0ms);
        }
    }
    return Status::success();
}

// Keeps visiting after the first set flag; the result is true when any region or slot flag is set.
bool ChangedRegions::any() const {
    bool any = false;
    forEachRegion(
        [&](const DeviceRegion& region, std::size_t index) { any = any || region.changedIn(*this, index); });
    return any;
}

// Each flag is set or cleared from a byte comparison of that region's span alone, so the result
// carries nothing over from earlier comparisons, and bytes that no row locates never count.
ChangedRegions compareRegions(const SettingsImage& current, const SettingsImage& shadow) {
    ChangedRegions changed;
    forEachRegion([&](const DeviceRegion& region, std::size_t index) {
        region.changed(changed, index) =
            !std::ranges::equal(region.bytes(current, index), region.bytes(shadow, index));
    });
    return changed;
}

// Sets every flag, each macro slot's included.
ChangedRegions allRegions() {
    ChangedRegions all;
    forEachRegion([&](const DeviceRegion& region, std::size_t index) { region.changed(all, index) = true; });
    return all;
}

// A union: flags are only ever set here, never cleared, so a region already named in into stays
// named.
void includeRegions(ChangedRegions& into, const ChangedRegions& more) {
    forEachRegion([&](const DeviceRegion& region, std::size_t index) {
        if (region.changedIn(more, index)) region.changed(into, index) = true;
    });
}

// Regions whose flag is clear keep to's existing bytes. Win Lock is read through its own accessor,
// so it is copied separately, and only when the enable bits are copied.
void copyRegions(const SettingsImage& from, SettingsImage& to, const ChangedRegions& which) {
    forEachRegion([&](const DeviceRegion& region, std::size_t index) {
        if (region.changedIn(which, index))
            std::ranges::copy(region.bytes(from, index), region.bytes(to, index).begin());
    });
    // Win Lock travels in the enable bits.
    if (which.keyEnableBits) to.winLock() = from.winLock();
}

// Two passes over the table: the first names the rows that do not frame a save, the second the
// framing lighting row. With the lighting and the key table changed, the result is {"key table",
// "lighting"}.
std::vector<std::string> changedRegionNames(const ChangedRegions& changed) {
    std::vector<std::string> names;
    for (const bool frame : {false, true}) {
        forEachRegion([&](const DeviceRegion& region, std::size_t index) {
            if (region.framesSave == frame && region.changedIn(changed, index))
                names.push_back(region.nameOf(index));
        });
    }
    return names;
}

// Compares the name against every row and slot name; a match takes that caption, so "macro slot 7"
// gives the slot row's caption followed by 7, and no match leaves the name as given. Every slot is
// visited on each call.
std::string regionCaption(std::string_view name) {
    std::string caption(name);
    forEachRegion([&](const DeviceRegion& region, std::size_t index) {
        if (name == region.nameOf(index)) caption = region.captionOf(index);
    });
    return caption;
}

// Returns the first row in table order whose read or write code matches; a code used by no row
// gives nullptr.
const DeviceRegion* regionOfCommand(std::uint8_t code) {
    for (const DeviceRegion& region : kDeviceRegions)
        if (region.readCode == code || region.writeCode == code) return &region;
    return nullptr;
}

}  // namespace tarnholt
