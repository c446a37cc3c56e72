/*
 * Reads and writes a macro record's fields directly in its byte array, and turns records into the
 * slots the keyboard receives. Names pass through UTF-16 and are cut to the record's limit. The
 * loop count is little-endian in a record but big-endian in a slot, where the device stream
 * follows it unchanged.
 */
#include "macros/MacroLibrary.h"

#include <algorithm>

#include "common/Utf16.h"
#include "settings/SettingsImage.h"

namespace tarnholt {

// The record layout and the settings image must agree on slot size and count, because
// buildMacroSlots copies whole slots by index.
static_assert(macro_layout::kSlotSize == image_layout::kMacroSlotSize);
static_assert(macro_layout::kMaxMacros == image_layout::kMacroSlotCount);

namespace {
std::u16string limitUnits(std::u16string text) {
    if (text.size() <= macro_layout::kMaxNameUnits) return text;
    std::size_t cut = macro_layout::kMaxNameUnits;
    // A high surrogate at the cut would lose its partner.
    if (text[cut - 1] >= 0xD800 && text[cut - 1] <= 0xDBFF) --cut;
    text.resize(cut);
    return text;
}
}  // namespace

std::string MacroRecord::name() const {
    return utf16ToUtf8(readUtf16Le(
        std::span<const std::uint8_t>(bytes.data() + macro_layout::kName, macro_layout::kNameSize)));
}

void MacroRecord::setName(std::string_view utf8) {
    writeUtf16Le(std::span<std::uint8_t>(bytes.data() + macro_layout::kName, macro_layout::kNameSize),
                 limitUnits(utf8ToUtf16(utf8)));
}

std::uint16_t MacroRecord::loopCount() const {
    // Low byte first: bytes 0x2C, 0x01 give 300.
    return static_cast<std::uint16_t>(bytes[macro_layout::kLoopCount] | bytes[macro_layout::kLoopCount + 1]
                                                                            << 8);
}

void MacroRecord::setLoopCount(std::uint16_t count) {
    bytes[macro_layout::kLoopCount] = static_cast<std::uint8_t>(count & 0xFF);
    bytes[macro_layout::kLoopCount + 1] = static_cast<std::uint8_t>(count >> 8);
}

std::size_t namedMacroCount(const MacroLibrary& library) {
    std::size_t n = 0;
    // Counting stops at the first free record: with records 0 and 1 named, 2 free and 3 named, the
    // result is 2.
    while (n < library.records.size() && !library[n].isFree())
        ++n;
    return n;
}

std::string limitMacroName(std::string_view utf8) {
    return utf16ToUtf8(limitUnits(utf8ToUtf16(utf8)));
}

MacroSlot makeMacroSlot(const MacroRecord& record) {
    MacroSlot slot;
    const std::uint16_t loops = record.loopCount();
    // Big-endian here: a loop count of 300 becomes 0x01, 0x2C.
    slot.bytes[0] = static_cast<std::uint8_t>(loops >> 8);
    slot.bytes[1] = static_cast<std::uint8_t>(loops & 0xFF);
    std::ranges::copy(record.deviceStream(), slot.bytes.begin() + 2);
    return slot;
}

bool macroReachesKeyboard(const MacroLibrary& library, std::size_t index) {
    return index < image_layout::kMacroSlotCount && !library[index].isFree();
}

void buildMacroSlots(const MacroLibrary& library, SettingsImage& image) {
    for (std::size_t i = 0; i < image_layout::kMacroSlotCount; ++i)
        if (!library[i].isFree()) std::ranges::copy(makeMacroSlot(library[i]).bytes, image.macroSlot(i).begin());
}

}  // namespace tarnholt
