/*
 * Reads and writes the per-key enable bitmap, keeps Win Lock and entry 6's enable bit in step, and
 * copies the keyboard-held regions from one image to another.
 */
#include "settings/SettingsImage.h"

#include <algorithm>

namespace tarnholt {

bool SettingsImage::keyEnabled(std::size_t entry) const {
    if (entry >= kEntriesWithEnableBit) return true;
    // Six bits per byte: entry 13 is bit 1 of byte 2.
    return (keyEnableBits()[entry / 6] >> (entry % 6)) & 1;
}

void SettingsImage::setKeyEnabled(std::size_t entry, bool enabled) {
    if (entry >= kEntriesWithEnableBit) return;
    auto& byte = keyEnableBits()[entry / 6];
    const auto bit = static_cast<std::uint8_t>(1u << (entry % 6));
    byte = enabled ? static_cast<std::uint8_t>(byte | bit) : static_cast<std::uint8_t>(byte & ~bit);
}

void applyWinLock(SettingsImage& image) {
    auto& byte = image.keyEnableBits()[1];
    // Entry 6 maps to byte 1, bit 0 (6 / 6 = 1, 6 % 6 = 0), the bit both masks act on.
    byte = image.winLock() == 1 ? static_cast<std::uint8_t>(byte & 0x3E)
                                : static_cast<std::uint8_t>(byte | 0x01);
}

void deriveWinLock(SettingsImage& image) {
    image.winLock() = (image.keyEnableBits()[1] & 0x01) == 0 ? 1 : 0;
}

void copyDeviceHeldRegions(const SettingsImage& from, SettingsImage& to) {
    to.reportRate() = from.reportRate();
    std::ranges::copy(from.keyTable(), to.keyTable().begin());
    std::ranges::copy(from.macroSlots(), to.macroSlots().begin());
    to.keyResponse() = from.keyResponse();
    std::ranges::copy(from.lighting(), to.lighting().begin());
    to.gameMode() = from.gameMode();
    std::ranges::copy(from.keyEnableBits(), to.keyEnableBits().begin());
    // Win Lock is copied as stored, not derived from the copied bitmap.
    to.winLock() = from.winLock();
}

}  // namespace tarnholt
