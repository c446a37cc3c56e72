#pragma once
// What the keyboard itself keeps across commands and power cycles: the values every read command
// returns and every write command changes.
//
// Factory defaults (what a new keyboard and the factory reset command hold): each setting's
// `factory` value (settings/SettingDescriptors.h), aux 0, the key table defaultKeyTable(), every
// enable bit set, every macro slot zero.
// The firmware version is not a setting: a factory reset keeps it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "device/emulator/EmulatorFirmware.h"
#include "settings/DefaultKeyTable.h"
#include "settings/SettingsImage.h"

namespace tarnholt {

struct KeyboardMemory {
    // In wire order: effect, speed as the keyboard holds it (inverted), brightness, aux, direction.
    std::array<std::uint8_t, image_layout::kLightingSize> lighting{};
    std::uint8_t gameMode = 0;
    std::uint8_t reportRate = 0;
    std::uint8_t keyResponse = 0;
    KeyTableBytes keyTable{};
    std::array<std::uint8_t, image_layout::kKeyEnableBitsSize> enableBits{};
    std::array<std::uint8_t, SettingsImage::kMacroSlotsSize> macroSlots{};
    FirmwareVersion firmware{};

    std::span<std::uint8_t, image_layout::kMacroSlotSize> macroSlot(std::size_t slot) {
        return std::span(macroSlots)
            .subspan(image_layout::kMacroSlotSize * slot)
            .first<image_layout::kMacroSlotSize>();
    }
    std::span<const std::uint8_t, image_layout::kMacroSlotSize> macroSlot(std::size_t slot) const {
        return std::span(macroSlots)
            .subspan(image_layout::kMacroSlotSize * slot)
            .first<image_layout::kMacroSlotSize>();
    }
    // The 4-byte key table entry of a slot 0..127.
    std::span<const std::uint8_t, 4> keyEntry(std::size_t slot) const {
        return std::span(keyTable).subspan(4 * slot).first<4>();
    }
    bool keyEnabled(std::size_t slot) const { return (enableBits[slot / 6] >> (slot % 6)) & 1; }

    bool operator==(const KeyboardMemory&) const = default;
};

KeyboardMemory factoryMemory(FirmwareVersion firmware = kEmulatorDefaultFirmware);

}  // namespace tarnholt
