// Recording into the selected macro from the keyboard hook: normal recording appends every key
// transition (with measured delays when the option is on); insert mode puts one key stroke at a
// chosen line and ends at the first release.

#include <algorithm>

#include "common/DebugTrace.h"
#include "keycodes/KeyCodeTable.h"
#include "macros/MacroManager.h"
#include "macros/MacroManagerTexts.h"

namespace tarnholt {

void MacroManager::toggleRecording() {
    if (!selectedMacro_) {
        prompter_.showMessage(macro_texts::kSelectMacroToRecord, macro_texts::kCaption);
        return;
    }
    if (recording_) {
        recording_ = false;
        insertMode_ = false;
        stopHook();
        return;
    }
    recording_ = true;
    insertMode_ = false;
    if (!hookActive_) hookActive_ = hook_.install(HookMode::MacroManager);
    current_ = {};
    lastEventText_.clear();
    eventLines_.clear();
    selectedLine_.reset();
    // The old events go at once; name, loop count and flags stay.
    MacroRecord* record = selectedRecord();
    std::ranges::fill(record->deviceStream(), std::uint8_t{0});
    std::ranges::fill(record->displayStream(), std::uint8_t{0});
}

void MacroManager::onKeyTransition(std::uint8_t code, bool release) {
    // A key without a HID usage cannot be played by the keyboard, and its zero key byte would end
    // the device stream early.
    if (usageOf(code) == 0) return;
    if (insertMode_) {
        recordInserted(code, release);
    } else if (recording_ && hookActive_) {
        recordAppended(code, release);
    } else {
        return;
    }
    saveCurrentMacro();
}

void MacroManager::onEditBegun() {
    stopHook();
    recording_ = false;
    insertMode_ = false;
}

void MacroManager::recordInserted(std::uint8_t code, bool release) {
    if (release && !insertPressed_[code]) return;
    const auto position = findEventStartingAt(current_, insertLine_);
    if (!position) {
        leaveInsertMode();
        return;
    }
    if (!eventFits(current_, 2)) {
        stopRecordingFull();
        return;
    }
    if (release) leaveInsertMode();
    insertLineAt(insertLine_, eventLineText(code, release));
    insertEvent(current_, *position, eventHead(release, macro_event::kNoDelay), usageOf(code), code);
    if (!release) {
        ++insertLine_;
        insertPressed_[code] = true;
    }
    syncEventList();
}

void MacroManager::recordAppended(std::uint8_t code, bool release) {
    const std::string line = eventLineText(code, release);
    std::uint16_t delay = 0;
    if (release) {
        delay = measureSincePrevious();
    } else if (eventLines_.empty()) {
        previousCounter_ = counter_.counter();
    } else if (line != lastEventText_) {
        delay = measureSincePrevious();
    }
    // An auto-repeated press repeats the last line.
    if (line == lastEventText_) return;
    appendRecordedEvent(code, delay, release);
}

void MacroManager::appendRecordedEvent(std::uint8_t code, std::uint16_t delay, bool release) {
    debugTrace("Enter into InsertMacroToList Routine\n");
    const bool withDelay = recordDelays_ && !eventLines_.empty();
    const std::uint16_t stored = withDelay ? delay : macro_event::kNoDelay;
    const std::size_t size = eventSize(stored);
    const std::size_t p = streamEnd(current_);
    if (p + size > macro_layout::kStreamSize) {
        stopRecordingFull();
        return;
    }
    for (MacroStream* stream : {&current_.device, &current_.display}) {
        std::fill(stream->begin() + static_cast<std::ptrdiff_t>(p), stream->end(), std::uint8_t{0});
        (*stream)[p] = eventHead(release, stored);
        (*stream)[p + 1] = stream == &current_.device ? usageOf(code) : code;
        if (size == 4) {
            (*stream)[p + 2] = static_cast<std::uint8_t>(stored >> 8);
            (*stream)[p + 3] = static_cast<std::uint8_t>(stored & 0xFF);
        }
    }
    if (withDelay && stored != macro_event::kNoDelay) eventLines_.push_back(delayLineText(stored));
    lastEventText_ = eventLineText(code, release);
    eventLines_.push_back(lastEventText_);
    selectedLine_ = eventLines_.size() - 1;
    syncEventList();
}

std::uint16_t MacroManager::measureSincePrevious() {
    const std::uint64_t now = counter_.counter();
    const std::uint16_t delay = measureDelay(previousCounter_, now, frequency_);
    previousCounter_ = now;
    return delay;
}

}  // namespace tarnholt
