#pragma once
// The keyboard's whole configuration as one fixed-size block. Every field sits at the offset the
// keyboard's data and the stored files use; reserved bytes are kept byte for byte.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace tarnholt {

namespace image_layout {
inline constexpr std::size_t kSize = 7480;
inline constexpr std::size_t kReportRate = 0x00B;
inline constexpr std::size_t kKeyTable = 0x318;
inline constexpr std::size_t kKeyTableSize = 512;
inline constexpr std::size_t kKeyTableEntries = 128;
inline constexpr std::size_t kMacroSlots = 0x518;
inline constexpr std::size_t kMacroSlotSize = 192;
inline constexpr std::size_t kMacroSlotCount = 32;
inline constexpr std::size_t kKeyResponse = 0x1D19;
inline constexpr std::size_t kLightEffect = 0x1D1A;
inline constexpr std::size_t kLightSpeed = 0x1D1B;
inline constexpr std::size_t kLightBrightness = 0x1D1C;
inline constexpr std::size_t kLightAux = 0x1D1D;
inline constexpr std::size_t kLightDirection = 0x1D1E;
inline constexpr std::size_t kLightingSize = 5;  // effect, speed, brightness, aux, direction
inline constexpr std::size_t kGameMode = 0x1D1F;
inline constexpr std::size_t kKeyEnableBits = 0x1D20;
inline constexpr std::size_t kKeyEnableBitsSize = 21;
inline constexpr std::size_t kWinLock = 0x1D35;

static_assert(kKeyTable + kKeyTableSize == kMacroSlots);
static_assert(kMacroSlots + kMacroSlotSize * kMacroSlotCount == 0x1D18);
static_assert(kKeyEnableBits + kKeyEnableBitsSize == kWinLock);
static_assert(kWinLock + 3 == kSize);
}  // namespace image_layout

struct SettingsImage {
    std::array<std::uint8_t, image_layout::kSize> bytes{};

    std::uint8_t& reportRate() { return bytes[image_layout::kReportRate]; }
    std::uint8_t reportRate() const { return bytes[image_layout::kReportRate]; }
    std::uint8_t& keyResponse() { return bytes[image_layout::kKeyResponse]; }
    std::uint8_t keyResponse() const { return bytes[image_layout::kKeyResponse]; }
    std::uint8_t& lightEffect() { return bytes[image_layout::kLightEffect]; }
    std::uint8_t lightEffect() const { return bytes[image_layout::kLightEffect]; }
    std::uint8_t& lightSpeed() { return bytes[image_layout::kLightSpeed]; }
    std::uint8_t lightSpeed() const { return bytes[image_layout::kLightSpeed]; }
    std::uint8_t& lightBrightness() { return bytes[image_layout::kLightBrightness]; }
    std::uint8_t lightBrightness() const { return bytes[image_layout::kLightBrightness]; }
    std::uint8_t& lightAux() { return bytes[image_layout::kLightAux]; }
    std::uint8_t lightAux() const { return bytes[image_layout::kLightAux]; }
    std::uint8_t& lightDirection() { return bytes[image_layout::kLightDirection]; }
    std::uint8_t lightDirection() const { return bytes[image_layout::kLightDirection]; }
    std::uint8_t& gameMode() { return bytes[image_layout::kGameMode]; }
    std::uint8_t gameMode() const { return bytes[image_layout::kGameMode]; }
    std::uint8_t& winLock() { return bytes[image_layout::kWinLock]; }
    std::uint8_t winLock() const { return bytes[image_layout::kWinLock]; }

    std::span<std::uint8_t, image_layout::kKeyTableSize> keyTable() {
        return field<image_layout::kKeyTable, image_layout::kKeyTableSize>();
    }
    std::span<const std::uint8_t, image_layout::kKeyTableSize> keyTable() const {
        return field<image_layout::kKeyTable, image_layout::kKeyTableSize>();
    }
    std::span<std::uint8_t, 4> keyEntry(std::size_t slot) { return keyTable().subspan(4 * slot).first<4>(); }
    std::span<const std::uint8_t, 4> keyEntry(std::size_t slot) const {
        return keyTable().subspan(4 * slot).first<4>();
    }

    static constexpr std::size_t kMacroSlotsSize =
        image_layout::kMacroSlotSize * image_layout::kMacroSlotCount;
    std::span<std::uint8_t, kMacroSlotsSize> macroSlots() {
        return field<image_layout::kMacroSlots, kMacroSlotsSize>();
    }
    std::span<const std::uint8_t, kMacroSlotsSize> macroSlots() const {
        return field<image_layout::kMacroSlots, kMacroSlotsSize>();
    }
    std::span<std::uint8_t, image_layout::kMacroSlotSize> macroSlot(std::size_t i) {
        return macroSlots().subspan(image_layout::kMacroSlotSize * i).first<image_layout::kMacroSlotSize>();
    }
    std::span<const std::uint8_t, image_layout::kMacroSlotSize> macroSlot(std::size_t i) const {
        return macroSlots().subspan(image_layout::kMacroSlotSize * i).first<image_layout::kMacroSlotSize>();
    }

    std::span<std::uint8_t, image_layout::kKeyEnableBitsSize> keyEnableBits() {
        return field<image_layout::kKeyEnableBits, image_layout::kKeyEnableBitsSize>();
    }
    std::span<const std::uint8_t, image_layout::kKeyEnableBitsSize> keyEnableBits() const {
        return field<image_layout::kKeyEnableBits, image_layout::kKeyEnableBitsSize>();
    }
    // The five lighting bytes in the order the keyboard sends them.
    std::span<std::uint8_t, image_layout::kLightingSize> lighting() {
        return field<image_layout::kLightEffect, image_layout::kLightingSize>();
    }
    std::span<const std::uint8_t, image_layout::kLightingSize> lighting() const {
        return field<image_layout::kLightEffect, image_layout::kLightingSize>();
    }

    // The enable bit of a key table entry: bit (entry mod 6) of byte (entry div 6); 1 = the key works.
    // The 21 bytes hold bits for entries 0..125 only: entries 126 and 127 count as enabled and
    // setting them changes nothing.
    static constexpr std::size_t kEntriesWithEnableBit = image_layout::kKeyEnableBitsSize * 6;
    bool keyEnabled(std::size_t entry) const;
    void setKeyEnabled(std::size_t entry, bool enabled);

    bool operator==(const SettingsImage&) const = default;

  private:
    template <std::size_t Offset, std::size_t Size>
    std::span<std::uint8_t, Size> field() {
        return std::span<std::uint8_t, Size>(bytes.data() + Offset, Size);
    }
    template <std::size_t Offset, std::size_t Size>
    std::span<const std::uint8_t, Size> field() const {
        return std::span<const std::uint8_t, Size>(bytes.data() + Offset, Size);
    }
};
static_assert(sizeof(SettingsImage) == image_layout::kSize);

// Win Lock travels to the keyboard as the cleared enable bit of entry 6 (the left Windows key).
// On: byte 1 of the bitmap AND 0x3E (bits 6 and 7 are cleared too); off: byte 1 OR 0x01.
void applyWinLock(SettingsImage& image);
// After the bitmap was read from the keyboard: Win Lock is on when entry 6's bit is 0.
void deriveWinLock(SettingsImage& image);

// Copies the regions that the keyboard holds (report rate, key table, macro slots, key response,
// lighting, game mode, enable bits, Win Lock); reserved bytes stay as they are in `to`.
void copyDeviceHeldRegions(const SettingsImage& from, SettingsImage& to);

// Which regions of the image differ from the state last known to be on the keyboard.
struct ChangedRegions {
    bool gameMode = false;
    bool reportRate = false;
    bool keyResponse = false;
    bool keyTable = false;
    bool keyEnableBits = false;
    std::array<bool, image_layout::kMacroSlotCount> macroSlots{};
    bool lighting = false;

    bool any() const;
    bool anyMacroSlot() const;
    bool operator==(const ChangedRegions&) const = default;
};
ChangedRegions compareRegions(const SettingsImage& current, const SettingsImage& shadow);

}  // namespace tarnholt
