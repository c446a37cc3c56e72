/*
 * Defines the byte layout of one per-key record and of the 255-record table that configuration
 * files store after the image. The accessors return references and spans into the record's own
 * byte array, so editing a field edits the bytes that are saved. bytes() views the whole records
 * array as one contiguous block, which the size assertions guarantee has no padding.
 */
#pragma once
// Host-side record of what the user assigned to each key: never sent to the keyboard, stored in
// the state file and in profiles after the settings image.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace tarnholt {

namespace record_layout {
// Offsets within one record are: byte 0 the key code, byte 1 the kind, bytes 2..256 the data, byte
// 257 the key count, and bytes 260..771 the path. Bytes 258 and 259 are reached by no accessor.
inline constexpr std::size_t kSize = 772;
inline constexpr std::size_t kCount = 255;
inline constexpr std::size_t kKeyCode = 0;
inline constexpr std::size_t kKind = 1;
inline constexpr std::size_t kData = 2;
inline constexpr std::size_t kDataSize = 255;
inline constexpr std::size_t kKeyCount = 257;
inline constexpr std::size_t kPath = 260;
inline constexpr std::size_t kPathSize = 512;  // UTF-16, zero-terminated, at most 255 characters
// 512 bytes hold 256 UTF-16 units; one unit is kept for the terminating zero, leaving 255.
inline constexpr std::size_t kMaxPathUnits = kPathSize / 2 - 1;
// The key count byte sits directly after the data bytes, and the path ends exactly at the record's
// end.
static_assert(kData + kDataSize == kKeyCount);
static_assert(kPath + kPathSize == kSize);
}  // namespace record_layout

struct KeyFunctionRecord {
    // Zero-initialized, so a new record has key code 0, kind 0, key count 0 and an empty path.
    std::array<std::uint8_t, record_layout::kSize> bytes{};

    std::uint8_t& keyCode() { return bytes[record_layout::kKeyCode]; }
    std::uint8_t keyCode() const { return bytes[record_layout::kKeyCode]; }
    std::uint8_t& kind() { return bytes[record_layout::kKind]; }
    std::uint8_t kind() const { return bytes[record_layout::kKind]; }
    std::uint8_t& keyCount() { return bytes[record_layout::kKeyCount]; }
    std::uint8_t keyCount() const { return bytes[record_layout::kKeyCount]; }
    // Fixed-extent views into bytes; writing through them changes the record in place.
    std::span<std::uint8_t, record_layout::kDataSize> data() {
        return std::span<std::uint8_t, record_layout::kDataSize>(bytes.data() + record_layout::kData,
                                                                 record_layout::kDataSize);
    }
    std::span<const std::uint8_t, record_layout::kDataSize> data() const {
        return std::span<const std::uint8_t, record_layout::kDataSize>(bytes.data() + record_layout::kData,
                                                                       record_layout::kDataSize);
    }
    std::span<std::uint8_t, record_layout::kPathSize> pathBytes() {
        return std::span<std::uint8_t, record_layout::kPathSize>(bytes.data() + record_layout::kPath,
                                                                 record_layout::kPathSize);
    }
    std::span<const std::uint8_t, record_layout::kPathSize> pathBytes() const {
        return std::span<const std::uint8_t, record_layout::kPathSize>(bytes.data() + record_layout::kPath,
                                                                       record_layout::kPathSize);
    }
    std::u16string actionPath() const;
    void setActionPath(std::u16string_view path);  // cut to 255 characters

    // Compares all 772 bytes, including the two that no accessor reaches.
    bool operator==(const KeyFunctionRecord&) const = default;
};
// Ensures the record has no padding, which bytes() relies on to treat consecutive records as one
// run of bytes.
static_assert(sizeof(KeyFunctionRecord) == record_layout::kSize);

struct KeyFunctionTable {
    // 772 × 255 = 196860 bytes, the figure asserted below.
    static constexpr std::size_t kSize = record_layout::kSize * record_layout::kCount;
    std::array<KeyFunctionRecord, record_layout::kCount> records{};

    // No bounds check: key must be below 255.
    KeyFunctionRecord& operator[](std::size_t key) { return records[key]; }
    const KeyFunctionRecord& operator[](std::size_t key) const { return records[key]; }
    // The whole table as the files store it.
    std::span<std::uint8_t, kSize> bytes() {
        // Starts at the first record and spans all of them, valid because each record is exactly
        // record_layout::kSize bytes and array elements are contiguous.
        return std::span<std::uint8_t, kSize>(records.front().bytes.data(), kSize);
    }
    std::span<const std::uint8_t, kSize> bytes() const {
        return std::span<const std::uint8_t, kSize>(records.front().bytes.data(), kSize);
    }

    bool operator==(const KeyFunctionTable&) const = default;
};
static_assert(sizeof(KeyFunctionTable) == 196860);

// Byte 0 of records 0..107 becomes the key's own code again; later records keep theirs.
void refillKeyCodes(KeyFunctionTable& table);

}  // namespace tarnholt
