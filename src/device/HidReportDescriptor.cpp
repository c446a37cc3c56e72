/*
 * Walks a HID report descriptor item by item to count its top-level collections and to find, for
 * each one, the report id in effect at its first input item. Both functions share
 * forEachShortItem, which decodes each short item's prefix byte into type, tag and data and skips
 * long items. Each function tracks collection nesting depth, so only collections opened at depth 0
 * count, and a truncated item ends the walk with whatever was gathered so far.
 */
#include "device/HidReportDescriptor.h"

namespace tarnholt {

namespace {
constexpr std::uint8_t kLongItem = 0xFE;
constexpr std::uint8_t kMainType = 0;
constexpr std::uint8_t kGlobalType = 1;
constexpr std::uint8_t kInputTag = 0x8;
constexpr std::uint8_t kCollectionTag = 0xA;
constexpr std::uint8_t kEndCollectionTag = 0xC;
constexpr std::uint8_t kReportIdTag = 0x8;

// Data views the descriptor's own bytes, so an item is valid only while the span passed to the
// walk is.
struct ShortItem {
    std::uint8_t type;
    std::uint8_t tag;
    std::span<const std::uint8_t> data;
};

// Calls visit(item) for each short item; long items are skipped. Stops at a truncated item.
template <typename Visit>
void forEachShortItem(std::span<const std::uint8_t> descriptor, Visit&& visit) {
    std::size_t i = 0;
    while (i < descriptor.size()) {
        const std::uint8_t prefix = descriptor[i];
        if (prefix == kLongItem) {
            // A long item is the 0xFE prefix, a data-size byte and a tag byte, followed by that
            // many data bytes. Without the two header bytes its length is unknown, so the walk
            // stops.
            if (i + 2 >= descriptor.size()) return;
            i += 3 + descriptor[i + 1];
            continue;
        }
        // The low two bits give the data size, with 3 meaning four bytes. For example, prefix 0x85
        // has size 1, type 1 and tag 8, which is a global Report ID carrying one byte.
        const std::size_t size = (prefix & 3) == 3 ? 4 : prefix & 3;
        if (i + 1 + size > descriptor.size()) return;
        visit(ShortItem{static_cast<std::uint8_t>((prefix >> 2) & 3), static_cast<std::uint8_t>(prefix >> 4),
                        descriptor.subspan(i + 1, size)});
        i += 1 + size;
    }
}
}  // namespace

std::vector<std::optional<std::uint8_t>> topLevelInputReportIds(std::span<const std::uint8_t> descriptor) {
    std::vector<std::optional<std::uint8_t>> ids;
    // Because Report ID is a global item, a collection declared after it inherits that id until
    // another Report ID item appears.
    std::optional<std::uint8_t> current;  // global state: carries over from item to item
    bool inputSeen = false;
    std::size_t depth = 0;
    forEachShortItem(descriptor, [&](const ShortItem& item) {
        if (item.type == kGlobalType && item.tag == kReportIdTag && !item.data.empty()) {
            current = item.data[0];
        } else if (item.type == kMainType && item.tag == kCollectionTag) {
            if (depth == 0) {
                // Each top-level collection starts with no id and keeps none if it closes before
                // any input item.
                ids.emplace_back();
                inputSeen = false;
            }
            ++depth;
        } else if (item.type == kMainType && item.tag == kEndCollectionTag && depth > 0) {
            --depth;
        } else if (item.type == kMainType && item.tag == kInputTag && depth > 0 && !inputSeen) {
            ids.back() = current;
            inputSeen = true;
        }
    });
    return ids;
}

std::size_t countTopLevelCollections(std::span<const std::uint8_t> descriptor) {
    std::size_t count = 0;
    std::size_t depth = 0;
    forEachShortItem(descriptor, [&](const ShortItem& item) {
        if (item.type == kMainType && item.tag == kCollectionTag) {
            if (depth == 0) ++count;
            ++depth;
        } else if (item.type == kMainType && item.tag == kEndCollectionTag && depth > 0) {
            --depth;
        }
    });
    return count;
}

}  // namespace tarnholt
