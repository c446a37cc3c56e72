#include "device/HidReportDescriptor.h"

namespace tarnholt {

namespace {
constexpr std::uint8_t kLongItem = 0xFE;
constexpr std::uint8_t kMainType = 0;
constexpr std::uint8_t kCollectionTag = 0xA;
constexpr std::uint8_t kEndCollectionTag = 0xC;
}  // namespace

std::size_t countTopLevelCollections(std::span<const std::uint8_t> descriptor) {
    std::size_t count = 0;
    std::size_t depth = 0;
    std::size_t i = 0;
    while (i < descriptor.size()) {
        const std::uint8_t prefix = descriptor[i];
        if (prefix == kLongItem) {
            if (i + 2 >= descriptor.size()) break;
            i += 3 + descriptor[i + 1];
            continue;
        }
        const std::size_t size = (prefix & 3) == 3 ? 4 : prefix & 3;
        if (i + 1 + size > descriptor.size()) break;
        const std::uint8_t type = (prefix >> 2) & 3;
        const std::uint8_t tag = prefix >> 4;
        if (type == kMainType && tag == kCollectionTag) {
            if (depth == 0) ++count;
            ++depth;
        } else if (type == kMainType && tag == kEndCollectionTag && depth > 0) {
            --depth;
        }
        i += 1 + size;
    }
    return count;
}

}  // namespace tarnholt
