/*
 * Marks each key whose entry in the settings image or whose host-side record differs from the
 * factory key table, writing 1 or 0 per key.
 */
#include "settings/KeyMarks.h"

#include "keycodes/KeyLayout.h"
#include "settings/DefaultKeyTable.h"

namespace tarnholt {

void computeKeyMarks(const SettingsImage& image, const KeyFunctionTable& keyFunctions, KeyMarks& marks) {
    const auto& factory = defaultKeyTable();
    for (std::size_t key = 0; key < kMarkedKeyCount; ++key) {
        const std::size_t offset = keyEntryOffsets[key];
        const KeyFunctionRecord& record = keyFunctions[key];
        // Byte 2 of an entry is where the factory table puts the key's usage. A key is marked when
        // that byte differs, when its record has a kind, or when a single-key record's first data
        // byte differs from its key code.
        bool marked = image.keyTable()[offset + 2] != factory[offset + 2] || record.kind() != 0 ||
                      (record.bytes[2] != record.bytes[0] && record.keyCount() == 1);
        if (!image.keyEnabled(offset / 4)) marked = true;
        marks[key] = marked ? 1 : 0;
    }
    marks[100] = 0;
}

}  // namespace tarnholt
