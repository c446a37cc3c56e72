#include "keys/MacroKeyBindings.h"

#include <algorithm>
#include <array>

#include "keycodes/KeyLayout.h"
#include "keys/KeyAssignment.h"
#include "keys/KeyEntry.h"
#include "keys/KeyFunctionKind.h"

namespace tarnholt {

namespace {

constexpr std::size_t kMacroIndexByte = 2;  // the m of 04 01 m 00, in the entry and the record data

enum class Rebound { No, ToNewIndex, Lost };

// Where the macro bound at `index` is now; Rebound::No when it did not move.
Rebound follow(std::span<const MacroMove> moves, std::uint8_t& index) {
    const auto move = std::ranges::find(moves, std::size_t{index}, &MacroMove::from);
    if (move == moves.end()) return Rebound::No;
    if (!move->to || *move->to >= image_layout::kMacroSlotCount) return Rebound::Lost;
    index = static_cast<std::uint8_t>(*move->to);
    return Rebound::ToNewIndex;
}

}  // namespace

void rebindMacroKeys(std::span<const MacroMove> moves, Settings& settings) {
    if (moves.empty()) return;
    // Keys 100 and 101 share a slot: each entry is followed once, and both keys see the outcome.
    std::array<Rebound, image_layout::kKeyTableSize / 4> slotOutcome{};
    std::array<bool, image_layout::kKeyTableSize / 4> slotSeen{};
    for (std::size_t key = 0; key < kKeyCount; ++key) {
        const std::size_t slot = keySlot(key);
        if (slotSeen[slot]) continue;
        slotSeen[slot] = true;
        const auto entry = settings.image.keyEntry(slot);
        if (entry[0] != key_entry::kMacro) continue;
        slotOutcome[slot] = follow(moves, entry[kMacroIndexByte]);
        if (slotOutcome[slot] == Rebound::Lost) std::ranges::copy(restoreDefaultEntry(key), entry.begin());
    }

    for (std::size_t key = 0; key < kKeyCount; ++key) {
        const std::size_t slot = keySlot(key);
        Rebound outcome = slotOutcome[slot];
        KeyFunctionRecord& record = settings.keyFunctionTable[key];
        if (record.kind() == static_cast<std::uint8_t>(KeyFunctionKind::MacroKey)) {
            const Rebound own = follow(moves, record.data()[kMacroIndexByte]);
            if (own == Rebound::Lost) {
                record.kind() = static_cast<std::uint8_t>(KeyFunctionKind::SingleKey);
                record.keyCount() = 0;
                std::ranges::fill(record.data(), std::uint8_t{0});
            }
            if (own != Rebound::No) outcome = own;
        }
        // Key 100 shares key 101's slot and is never marked.
        if (outcome == Rebound::No || key == 100) continue;
        const bool disabled = !settings.image.keyEnabled(slot);
        settings.keyMarks[key] = outcome == Rebound::ToNewIndex || disabled ? 1 : 0;
    }
}

}  // namespace tarnholt
