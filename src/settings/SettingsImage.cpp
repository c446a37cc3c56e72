#include "settings/SettingsImage.h"

#include <algorithm>

namespace tarnholt {

namespace {
template <typename A, typename B>
bool differs(A a, B b) {
    return !std::equal(a.begin(), a.end(), b.begin(), b.end());
}
}  // namespace

bool SettingsImage::keyEnabled(std::size_t entry) const {
    if (entry >= kEntriesWithEnableBit) return true;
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
    to.winLock() = from.winLock();
}

bool ChangedRegions::anyMacroSlot() const {
    return std::ranges::any_of(macroSlots, [](bool changed) { return changed; });
}

bool ChangedRegions::any() const {
    return gameMode || reportRate || keyResponse || keyTable || keyEnableBits || lighting || anyMacroSlot();
}

ChangedRegions compareRegions(const SettingsImage& current, const SettingsImage& shadow) {
    ChangedRegions changed;
    changed.gameMode = current.gameMode() != shadow.gameMode();
    changed.reportRate = current.reportRate() != shadow.reportRate();
    changed.keyResponse = current.keyResponse() != shadow.keyResponse();
    changed.keyTable = differs(current.keyTable(), shadow.keyTable());
    changed.keyEnableBits = differs(current.keyEnableBits(), shadow.keyEnableBits());
    for (std::size_t i = 0; i < image_layout::kMacroSlotCount; ++i)
        changed.macroSlots[i] = differs(current.macroSlot(i), shadow.macroSlot(i));
    changed.lighting = differs(current.lighting(), shadow.lighting());
    return changed;
}

void copyRegions(const SettingsImage& from, SettingsImage& to, const ChangedRegions& which) {
    if (which.gameMode) to.gameMode() = from.gameMode();
    if (which.reportRate) to.reportRate() = from.reportRate();
    if (which.keyResponse) to.keyResponse() = from.keyResponse();
    if (which.keyTable) std::ranges::copy(from.keyTable(), to.keyTable().begin());
    if (which.keyEnableBits) {
        std::ranges::copy(from.keyEnableBits(), to.keyEnableBits().begin());
        to.winLock() = from.winLock();
    }
    for (std::size_t i = 0; i < image_layout::kMacroSlotCount; ++i)
        if (which.macroSlots[i]) std::ranges::copy(from.macroSlot(i), to.macroSlot(i).begin());
    if (which.lighting) std::ranges::copy(from.lighting(), to.lighting().begin());
}

}  // namespace tarnholt
