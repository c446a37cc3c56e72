#pragma once
// A key's 4-byte entry in the key table, the form the keyboard executes. Byte 0 is the kind; the
// other bytes depend on it.

#include <array>
#include <cstdint>

namespace tarnholt {

using KeyEntry = std::array<std::uint8_t, 4>;

namespace key_entry {
inline constexpr std::uint8_t kKeyboard = 0x00;     // up to three HID keyboard usages in bytes 1..3
inline constexpr std::uint8_t kFactoryOnly = 0x02;  // only in the factory table, at a slot no key uses
inline constexpr std::uint8_t kConsumer = 0x03;     // a HID consumer usage, little-endian in bytes 2..3
inline constexpr std::uint8_t kMacro = 0x04;        // 04 01 m 00: macro slot m
inline constexpr std::uint8_t kHostAction = 0x0A;   // 0A 00 code 00: the keyboard reports the key
}  // namespace key_entry

inline KeyEntry singleKeyEntry(std::uint8_t usage) {
    return {key_entry::kKeyboard, 0, usage, 0};
}
inline KeyEntry consumerEntry(std::uint16_t usage) {
    return {key_entry::kConsumer, 0, static_cast<std::uint8_t>(usage & 0xFF),
            static_cast<std::uint8_t>(usage >> 8)};
}
inline KeyEntry macroEntry(std::uint8_t macroIndex) {
    return {key_entry::kMacro, 1, macroIndex, 0};
}
inline KeyEntry hostActionEntry(std::uint8_t keyCode) {
    return {key_entry::kHostAction, 0, keyCode, 0};
}

}  // namespace tarnholt
