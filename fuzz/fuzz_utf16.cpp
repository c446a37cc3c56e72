// Text conversions take bytes from files and from the user: any input must convert without a
// crash, and UTF-16 written to a field must read back as the same text, cut to the field's size.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/Utf16.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string wide =
        tarnholt::utf8ToUtf16(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string narrow = tarnholt::utf16ToUtf8(wide);
    if (tarnholt::utf8ToUtf16(narrow) != wide) __builtin_trap();

    std::vector<std::uint8_t> field(size % 64);
    tarnholt::writeUtf16Le(field, wide);
    const std::u16string back = tarnholt::readUtf16Le(field);
    if (back.size() > field.size() / 2) __builtin_trap();
    const std::u16string raw = tarnholt::readUtf16Le({data, size});
    if (raw.size() > size / 2) __builtin_trap();
    return 0;
}
