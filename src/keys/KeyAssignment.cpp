/*
 * Applies a key assignment result to three places at once: the key's four-byte entry in the
 * settings image, its record in the key function table and its change mark. checkResult runs first
 * in every public entry point, so a refused result changes nothing, and assign then dispatches on
 * the result kind. The public functions differ in what surrounds assign: applyKeyAssignment adds
 * nothing, commitKeyAssignment takes the writers' lock and saves the state file after releasing
 * it, and finishKeyAssignment also clears the mark first and applies the enable box under the same
 * lock.
 */
#include "keys/KeyAssignment.h"

#include <algorithm>

#include "common/Utf16.h"
#include "keycodes/KeyCodeTable.h"
#include "keys/FunctionCatalogue.h"
#include "keys/KeyFunctionKind.h"
#include "settings/DefaultKeyTable.h"
#include "settings/StateFile.h"

namespace tarnholt {

namespace {

// The usages that the key code table holds as the low byte of a consumer usage; 0x83 stands
// for 0x0183.
KeyEntry singleKeyEntryOfUsage(std::uint8_t usage) {
    // Only these four usages become consumer entries; any other usage stays the entry
    // singleKeyEntry builds. For 0x83, byte 3 is also set to 0x01, giving the high byte the
    // comment above describes.
    KeyEntry entry = singleKeyEntry(usage);
    if (usage == 0x83) {
        entry[0] = key_entry::kConsumer;
        entry[3] = 0x01;
    } else if (usage == 0xCD || usage == 0xE9 || usage == 0xEA) {
        entry[0] = key_entry::kConsumer;
    }
    return entry;
}

// The SingleKey kind with no keys and zeroed data is the record of a key without assignment; a
// restore, no choice and a key given its own code all end here.
void clearFunction(KeyFunctionRecord& record) {
    record.kind() = static_cast<std::uint8_t>(KeyFunctionKind::SingleKey);
    record.keyCount() = 0;
    std::ranges::fill(record.data(), 0);
}

// Refuses what the dialog never hands over and the command line might: a change is either made
// whole or not at all.
Status checkResult(const KeyAssignmentResult& result) {
    if (result.currentKey >= kKeyCount) return Status::failure("no key is being assigned");
    // A restore needs no kind, so it passes before any kind-specific check, whatever resultKind
    // holds.
    if (result.keyCount == kKeyCountRestore) return Status::success();
    const auto kind = static_cast<KeyFunctionKind>(result.resultKind);
    if (kind == KeyFunctionKind::MacroKey &&
        (result.macroIndex < 0 || result.macroIndex >= static_cast<int>(image_layout::kMacroSlotCount)))
        return Status::failure("the macro number must be 0.." +
                               std::to_string(image_layout::kMacroSlotCount - 1));
    // Only the first three codes can reach the entry, so only those are checked; zero codes are
    // skipped, and a keyCount below 1 checks nothing.
    if (kind == KeyFunctionKind::KeyCombination)
        for (int i = 0; i < std::min(result.keyCount, 3); ++i)
            if (result.keyBuffer[i] != 0 && !isKeyboardUsageCode(result.keyBuffer[i]))
                return Status::failure("a combination takes only keys sent as keyboard usages, not \"" +
                                       bareNameOf(result.keyBuffer[i]) + "\"");
    if (isHostAction(result.resultKind) && result.actionPath.empty())
        return Status::failure("a host action needs a path");
    // The record holds 255 UTF-16 units; a cut path would start something else, or nothing.
    if (isHostAction(result.resultKind) &&
        utf8ToUtf16(result.actionPath).size() > record_layout::kMaxPathUnits)
        return Status::failure("a host action path can hold at most " +
                               std::to_string(record_layout::kMaxPathUnits) + " characters");
    return Status::success();
}

void assign(KeyAssignmentResult& result, Settings& settings, const MacroSlotRebuilder& rebuildMacroSlots) {
    const std::size_t key = result.currentKey;
    const std::size_t slot = keySlot(key);
    KeyFunctionRecord& record = settings.keyFunctionTable[key];
    const auto entry = settings.image.keyEntry(slot);
    // entry is a view into the image, so setEntry writes the four bytes straight into it.
    auto setEntry = [&](const KeyEntry& value) { std::ranges::copy(value, entry.begin()); };
    std::uint8_t& mark = settings.keyMarks[key];

    // A restore also resets the enable box in the result, so a later setKeyEnabled keeps the key
    // enabled; the mark is left untouched.
    if (result.keyCount == kKeyCountRestore) {
        clearFunction(record);
        setEntry(restoreDefaultEntry(key));
        result.keyEnabled = true;
        settings.image.setKeyEnabled(slot, true);
        return;
    }

    const auto kind = static_cast<KeyFunctionKind>(result.resultKind);
    switch (kind) {
        case KeyFunctionKind::SingleKey:
            record.kind() = result.resultKind;
            std::ranges::copy(result.keyBuffer, record.data().begin());
            record.keyCount() = static_cast<std::uint8_t>(result.keyCount);
            // The buffer and count are stored for any count, but the entry and the mark change
            // only for exactly one key; a key given back its own code gets a cleared record, mark
            // 0 and the entry of its own code's usage.
            if (result.keyCount == 1) {
                // A key given its own code is a key without assignment.
                if (result.keyBuffer[0] == recordKeyCodes[key]) {
                    clearFunction(record);
                    mark = 0;
                } else {
                    mark = 1;
                }
                setEntry(singleKeyEntryOfUsage(usageOf(result.keyBuffer[0])));
            }
            return;
        case KeyFunctionKind::KeyCombination:
            record.kind() = result.resultKind;
            std::ranges::copy(result.keyBuffer, record.data().begin());
            record.keyCount() = static_cast<std::uint8_t>(result.keyCount);
            // Byte 0 marks a keyboard entry and bytes 1..3 take the usages of the first three
            // codes; a combination of a single code leaves the mark as it was.
            setEntry({key_entry::kKeyboard, usageOf(result.keyBuffer[0]), usageOf(result.keyBuffer[1]),
                      usageOf(result.keyBuffer[2])});
            if (result.keyCount > 1) mark = 1;
            return;
        case KeyFunctionKind::MacroKey: {
            const KeyEntry code = macroEntry(static_cast<std::uint8_t>(result.macroIndex));
            record.kind() = result.resultKind;
            std::ranges::copy(code, record.data().begin());
            setEntry(code);
            mark = 1;
            // An empty rebuilder skips the rebuild and leaves the image's macro slots as they
            // were.
            if (rebuildMacroSlots) rebuildMacroSlots(settings.image);
            return;
        }
        case KeyFunctionKind::CatalogueFunction:
            // Kind and mark are set before the lookup, so an unknown label still switches the
            // record to a catalogue function, keeping its previous data.
            record.kind() = result.resultKind;
            mark = 1;
            // An unknown label leaves the entry and the stored code as they were.
            if (const auto code = codeOfLabel(result.functionName)) {
                setEntry(*code);
                std::ranges::copy(*code, record.data().begin());
            }
            return;
        case KeyFunctionKind::PlaySound:
        case KeyFunctionKind::LaunchProgram:
        case KeyFunctionKind::OpenFile:
        case KeyFunctionKind::OpenFolder:
            mark = 1;
            record.kind() = result.resultKind;
            // The keyboard reports the key with its own code, and the record is found by it.
            setEntry(hostActionEntry(recordKeyCodes[key]));
            record.keyCode() = recordKeyCodes[key];
            // The path is stored as UTF-16; checkResult has already limited it to the record's
            // capacity.
            record.setActionPath(utf8ToUtf16(result.actionPath));
            return;
        case KeyFunctionKind::NoFunction:
            // NoFunction and any value outside the enumeration leave the switch; only
            // kResultNoChoice then restores the factory entry and enables the key, and
            // kResultNoChange changes nothing.
            break;
    }
    // Unlike a restore, no choice leaves result.keyEnabled and the mark as they are, so the enable
    // box applied afterwards can still disable the key.
    if (result.resultKind == kResultNoChoice) {
        clearFunction(record);
        setEntry(restoreDefaultEntry(key));
        settings.image.setKeyEnabled(slot, true);
    }
}

// The "禁用按键" box after a commit. Call with the writer lock held.
void setKeyEnabled(const KeyAssignmentResult& result, Settings& settings) {
    // A result without a key is ignored here rather than refused.
    if (result.currentKey >= kKeyCount) return;
    const std::size_t slot = keySlot(result.currentKey);
    if (result.keyEnabled) {
        settings.image.setKeyEnabled(slot, true);
    } else {
        // Disabling a key always marks it as changed; enabling leaves the mark to assign.
        settings.keyMarks[result.currentKey] = 1;
        settings.image.setKeyEnabled(slot, false);
    }
}

}  // namespace

KeyEntry restoreDefaultEntry(std::size_t key) {
    // Keys 16..19 are the consumer keys of the factory table.
    if (key >= 16 && key <= 19) {
        const auto& factory = defaultKeyTable();
        const std::size_t offset = keyEntryOffsets[key];
        return {factory[offset], factory[offset + 1], factory[offset + 2], factory[offset + 3]};
    }
    return singleKeyEntry(usageOf(recordKeyCodes[key]));
}

Result<FileLoad> prepareKeyDialog(const std::filesystem::path& dataFolder, Settings& settings) {
    return loadStateFile(dataFolder, settings, true);
}

Status applyKeyAssignment(KeyAssignmentResult& result, Settings& settings,
                          const MacroSlotRebuilder& rebuildMacroSlots) {
    if (Status checked = checkResult(result); !checked) return checked;
    assign(result, settings, rebuildMacroSlots);
    return Status::success();
}

Status commitKeyAssignment(KeyAssignmentResult& result, Settings& settings,
                           const std::filesystem::path& dataFolder,
                           const MacroSlotRebuilder& rebuildMacroSlots) {
    if (Status checked = checkResult(result); !checked) return checked;
    {
        // The lock is held only while the image and table change; the state file is written after
        // it is released.
        const auto writers = settings.lockWriters();
        assign(result, settings, rebuildMacroSlots);
    }
    return saveStateFile(dataFolder, settings, StateBlocks::Current);
}

void applyKeyEnabled(const KeyAssignmentResult& result, Settings& settings) {
    const auto writers = settings.lockWriters();
    setKeyEnabled(result, settings);
}

Status finishKeyAssignment(KeyAssignmentResult& result, Settings& settings,
                           const std::filesystem::path& dataFolder,
                           const MacroSlotRebuilder& rebuildMacroSlots) {
    if (Status checked = checkResult(result); !checked) return checked;
    {
        // One writer among others: the device's read-out writes the same image under this lock.
        const auto writers = settings.lockWriters();
        // The mark is cleared first so that assign and the enable box decide it afresh: a kind
        // that sets no mark, such as a combination of one code, leaves the key unmarked unless it
        // is disabled.
        settings.keyMarks[result.currentKey] = 0;
        assign(result, settings, rebuildMacroSlots);
        setKeyEnabled(result, settings);
    }
    return saveStateFile(dataFolder, settings, StateBlocks::Current);
}

}  // namespace tarnholt
