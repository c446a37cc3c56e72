#pragma once
// The macro library: 190 fixed-size records, byte for byte the content of "MacroDefine.bin", and
// the 192-byte slots the keyboard receives. A record's index is the index of its slot, and key
// bindings name a macro by that index, so a record never moves: a deleted macro leaves its record
// free where it lies. Files written before hold their records contiguous from record 0, which
// reads the same.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tarnholt {

struct SettingsImage;

namespace macro_layout {
inline constexpr std::size_t kRecordCount = 190;
inline constexpr std::size_t kRecordSize = 894;
inline constexpr std::size_t kLibrarySize = kRecordCount * kRecordSize;  // 169860
inline constexpr std::size_t kName = 0;
inline constexpr std::size_t kNameSize = 510;      // UTF-16LE, zero-terminated
inline constexpr std::size_t kMaxNameUnits = 254;  // UTF-16 code units before the terminator
inline constexpr std::size_t kLoopCount = 510;     // little-endian
inline constexpr std::size_t kFlags = 512;
inline constexpr std::uint8_t kFlagRecordDelays = 0x01;
inline constexpr std::size_t kDeviceStream = 513;
inline constexpr std::size_t kDisplayStream = 703;
inline constexpr std::size_t kStreamSize = 190;
inline constexpr std::size_t kReserved = 893;
inline constexpr std::size_t kSlotSize = 192;  // loop count big-endian, then the device stream
inline constexpr std::size_t kMaxMacros = 32;  // the keyboard holds 32 slots
static_assert(kName + kNameSize == kLoopCount);
static_assert(kDeviceStream + kStreamSize == kDisplayStream);
static_assert(kDisplayStream + kStreamSize == kReserved);
static_assert(kReserved + 1 == kRecordSize);
static_assert(kSlotSize == 2 + kStreamSize);
}  // namespace macro_layout

using MacroStream = std::array<std::uint8_t, macro_layout::kStreamSize>;

struct MacroRecord {
    std::array<std::uint8_t, macro_layout::kRecordSize> bytes{};

    // An empty name (first code unit 0) marks a free record.
    bool isFree() const { return bytes[macro_layout::kName] == 0 && bytes[macro_layout::kName + 1] == 0; }
    std::string name() const;  // UTF-8
    // Stores the name cut to 254 UTF-16 units (never splitting a surrogate pair).
    void setName(std::string_view utf8);

    std::uint16_t loopCount() const;
    void setLoopCount(std::uint16_t count);
    std::uint8_t& flags() { return bytes[macro_layout::kFlags]; }
    std::uint8_t flags() const { return bytes[macro_layout::kFlags]; }
    bool recordDelays() const { return (flags() & macro_layout::kFlagRecordDelays) != 0; }

    std::span<std::uint8_t, macro_layout::kStreamSize> deviceStream() {
        return stream(macro_layout::kDeviceStream);
    }
    std::span<const std::uint8_t, macro_layout::kStreamSize> deviceStream() const {
        return stream(macro_layout::kDeviceStream);
    }
    std::span<std::uint8_t, macro_layout::kStreamSize> displayStream() {
        return stream(macro_layout::kDisplayStream);
    }
    std::span<const std::uint8_t, macro_layout::kStreamSize> displayStream() const {
        return stream(macro_layout::kDisplayStream);
    }

    bool operator==(const MacroRecord&) const = default;

  private:
    std::span<std::uint8_t, macro_layout::kStreamSize> stream(std::size_t offset) {
        return std::span<std::uint8_t, macro_layout::kStreamSize>(bytes.data() + offset,
                                                                  macro_layout::kStreamSize);
    }
    std::span<const std::uint8_t, macro_layout::kStreamSize> stream(std::size_t offset) const {
        return std::span<const std::uint8_t, macro_layout::kStreamSize>(bytes.data() + offset,
                                                                        macro_layout::kStreamSize);
    }
};
static_assert(sizeof(MacroRecord) == macro_layout::kRecordSize);

// ~166 KiB: keep it on the heap.
struct MacroLibrary {
    std::array<MacroRecord, macro_layout::kRecordCount> records{};

    MacroRecord& operator[](std::size_t i) { return records[i]; }
    const MacroRecord& operator[](std::size_t i) const { return records[i]; }

    // The whole library as the file stores it.
    std::span<std::uint8_t, macro_layout::kLibrarySize> bytes() {
        return std::span<std::uint8_t, macro_layout::kLibrarySize>(
            reinterpret_cast<std::uint8_t*>(records.data()), macro_layout::kLibrarySize);
    }
    std::span<const std::uint8_t, macro_layout::kLibrarySize> bytes() const {
        return std::span<const std::uint8_t, macro_layout::kLibrarySize>(
            reinterpret_cast<const std::uint8_t*>(records.data()), macro_layout::kLibrarySize);
    }

    bool operator==(const MacroLibrary&) const = default;
};
static_assert(sizeof(MacroLibrary) == macro_layout::kLibrarySize);

// The records in use: named records counted from record 0 up to the first free one.
std::size_t namedMacroCount(const MacroLibrary& library);
// Whether record `index` holds a macro the keyboard can play: named, and one of the first 32.
bool macroReachesKeyboard(const MacroLibrary& library, std::size_t index);

// A name as the record can hold it: cut to 254 UTF-16 units without splitting a surrogate pair.
std::string limitMacroName(std::string_view utf8);

// The form the keyboard receives.
struct MacroSlot {
    std::array<std::uint8_t, macro_layout::kSlotSize> bytes{};

    std::uint16_t loopCount() const { return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]); }
    std::span<const std::uint8_t, macro_layout::kStreamSize> deviceStream() const {
        return std::span<const std::uint8_t, macro_layout::kStreamSize>(bytes.data() + 2,
                                                                        macro_layout::kStreamSize);
    }
};
MacroSlot makeMacroSlot(const MacroRecord& record);

// Writes slot i of the image for every named record i of the first 32; the slots of free records
// keep their bytes. The image then differs from its shadow copy in exactly the slots whose
// content changed.
void buildMacroSlots(const MacroLibrary& library, SettingsImage& image);

}  // namespace tarnholt
