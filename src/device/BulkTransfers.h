#pragma once
// The regions too large for a command report: the key table (8 data reports), the enable bitmap
// (1) and each macro slot (3), announced by a command report. A read fills its destination only
// when every announced report came, so a keyboard that stops answering leaves the previous bytes.

#include <array>
#include <cstddef>
#include <cstdint>

#include "common/Result.h"
#include "device/CommandChannel.h"
#include "settings/SettingsImage.h"

namespace tarnholt {

using MacroSlotBytes = std::array<std::uint8_t, image_layout::kMacroSlotSize>;

Status readKeyTable(CommandChannel& channel, SettingsImage& image);
Status writeKeyTable(CommandChannel& channel, const SettingsImage& image);
// Also derives Win Lock from the bitmap read.
Status readEnableBits(CommandChannel& channel, SettingsImage& image);
Status writeEnableBits(CommandChannel& channel, const SettingsImage& image);
Status readMacroSlot(CommandChannel& channel, SettingsImage& image, std::size_t slot);
// The slot is taken by value: the bytes sent are those of the moment of the call.
Status writeMacroSlot(CommandChannel& channel, std::size_t slot, MacroSlotBytes data);

}  // namespace tarnholt
