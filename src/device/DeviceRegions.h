#pragma once
// The regions of the settings image that the keyboard holds, one row each, with everything the
// program knows about a region: its command codes, how it travels, its read and write, where the
// image holds it (which is also what a confirmed write puts on the keyboard), its flag among the
// changed regions and its names. The 32 macro slots are one row whose commands carry the slot.
//
// The read-out reads the rows in table order. A save opens with the lighting row's report (mode
// 1), writes each other changed region in table order, each acknowledged, and closes with the
// lighting report (mode 2): the lighting row frames every save rather than being sent in between.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/Result.h"
#include "device/CommandChannel.h"
#include "settings/SettingTexts.h"
#include "settings/SettingsImage.h"

namespace tarnholt {

// Which regions of the image differ from what the keyboard is known to hold.
struct ChangedRegions {
    bool gameMode = false;
    bool reportRate = false;
    bool keyResponse = false;
    bool keyTable = false;
    bool keyEnableBits = false;
    std::array<bool, image_layout::kMacroSlotCount> macroSlots{};
    bool lighting = false;

    bool any() const;
    bool operator==(const ChangedRegions&) const = default;
};

// How a region travels on the command channel.
enum class RegionTransfer : std::uint8_t {
    Value,     // one byte: reply byte 2 of the read, parameter byte 2 of the write
    Lighting,  // five bytes: reply bytes 3..7, parameter bytes 3..7 after the mode in byte 2
    Bulk,      // data reports announced by the command (byte 3 the slot, byte 4 the length)
};

enum class RegionId : std::uint8_t {
    Lighting,
    GameMode,
    ReportRate,
    KeyResponse,
    KeyTable,
    EnableBits,
    MacroSlot
};
inline constexpr std::size_t kRegionCount = 7;

struct DeviceRegion {
    RegionId id;
    const char* name;  // in save results and on the command line; the slot row adds " N"
    TextId caption;    // what the window calls it; the slot row adds the slot number
    std::uint8_t readCode;
    std::uint8_t writeCode;
    RegionTransfer transfer = RegionTransfer::Value;
    std::uint8_t dataReports = 0;  // Bulk: data reports of one transfer
    std::uint8_t readLength = 0;   // Bulk: byte 4 of the announcing read (0: none) and write
    std::uint8_t writeLength = 0;
    std::size_t offset;  // where the image holds it; index i at offset + size * i
    std::size_t size = 1;
    std::size_t count = 1;    // the number of macro slots for the slot row
    bool framesSave = false;  // the lighting: opens and closes every save
    Status (*read)(CommandChannel&, SettingsImage&, std::size_t index);
    Status (*write)(CommandChannel&, SettingsImage&, std::size_t index);
    bool& (*changed)(ChangedRegions&, std::size_t index);

    std::span<std::uint8_t> bytes(SettingsImage& image, std::size_t index) const {
        return std::span(image.bytes).subspan(offset + size * index, size);
    }
    std::span<const std::uint8_t> bytes(const SettingsImage& image, std::size_t index) const {
        return std::span(image.bytes).subspan(offset + size * index, size);
    }
    bool changedIn(const ChangedRegions& regions, std::size_t index) const {
        // The accessor only reads here.
        return changed(const_cast<ChangedRegions&>(regions), index);
    }
    // "macro slot 7" for the slot row, the name for the others.
    std::string nameOf(std::size_t index) const;
    // The window's text for it: "宏7" for macro slot 7.
    std::string captionOf(std::size_t index) const;
};

// The rows, indexed by RegionId: the read-out's order.
extern const std::array<DeviceRegion, kRegionCount> kDeviceRegions;
const DeviceRegion& deviceRegion(RegionId id);

// Calls `visit(region, index)` for every region and slot, in table order.
template <typename Visit>
void forEachRegion(Visit&& visit) {
    for (const DeviceRegion& region : kDeviceRegions)
        for (std::size_t index = 0; index < region.count; ++index)
            visit(region, index);
}

// Every region the read-out reads, in its order. The start-up read yields after each macro slot.
Status readDeviceRegions(CommandChannel& channel, SettingsImage& image, bool yieldAfterSlots);

ChangedRegions compareRegions(const SettingsImage& current, const SettingsImage& shadow);
// Every region: what a save sends while what the keyboard holds is unknown.
ChangedRegions allRegions();
// Adds the regions of `more` to `into`.
void includeRegions(ChangedRegions& into, const ChangedRegions& more);
// Copies the regions named in `which` (Win Lock goes with the enable bits).
void copyRegions(const SettingsImage& from, SettingsImage& to, const ChangedRegions& which);
// The names of the changed regions in the order a save sends them; the lighting, carried by the
// closing report, comes last.
std::vector<std::string> changedRegionNames(const ChangedRegions& changed);
// The window's text for a region as changedRegionNames names it; the name itself if unknown.
std::string regionCaption(std::string_view name);

// The row whose read or write command has this code; nullptr for none.
const DeviceRegion* regionOfCommand(std::uint8_t code);

}  // namespace tarnholt
