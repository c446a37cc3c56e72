#pragma once
// Conversions between the UTF-8 text the program works in and the UTF-16 text that the
// files store (key action paths, macro names).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tarnholt {

std::u16string utf8ToUtf16(std::string_view utf8);
std::string utf16ToUtf8(std::u16string_view utf16);

// Reads a zero-terminated little-endian UTF-16 string of at most bytes.size()/2 units.
std::u16string readUtf16Le(std::span<const std::uint8_t> bytes);
// Writes text as little-endian UTF-16 and a terminating zero, cut to fit; the rest is zeroed.
void writeUtf16Le(std::span<std::uint8_t> bytes, std::u16string_view text);

}  // namespace tarnholt
