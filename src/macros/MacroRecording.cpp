// Recording into the selected macro from the keyboard hook: normal recording appends every key
// transition (with measured delays when the option is on); insert mode puts one key stroke at a
// chosen line and ends at the first release.

#include <algorithm>
#include <utility>

#include "common/DebugTrace.h"
#include "keycodes/KeyCodeTable.h"
#include "macros/MacroManager.h"
#include "macros/MacroManagerTexts.h"

namespace tarnholt {

namespace {
constexpr std::uint8_t kEscapeCode = 0x1B;
}  // namespace

void MacroManager::toggleRecording() {
    if (!selectedMacro_) {
        prompter_.showMessage(macro_texts::kSelectMacroToRecord, macro_texts::kCaption);
        return;
    }
    if (recording_) {
        stopCapture();
        return;
    }
    recording_ = true;
    insertMode_ = false;
    held_.clear();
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
    // Esc ends insert mode and recording; it is never part of a macro.
    if (code == kEscapeCode) {
        if (!release) stopCapture();
        return;
    }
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
    stopCapture();
}

void MacroManager::onEscape() {
    stopCapture();
}

void MacroManager::recordInserted(std::uint8_t code, bool release) {
    if (release && !insertPressed_[code]) return;
    // A repeated press of a key held down is the same stroke.
    if (!release && insertPressed_[code]) return;
    const auto position = findEventStartingAt(current_, insertLine_);
    if (!position) {
        leaveInsertMode();
        return;
    }
    // A press needs room for its release as well.
    if (!eventFits(current_, release ? 2 : 4)) {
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
    const auto held = std::ranges::find(held_, code);
    // An auto-repeated press of a held key, or the release of a key whose press was not stored.
    if (release == (held == held_.end())) return;
    std::uint16_t delay = 0;
    if (!release && eventLines_.empty()) {
        previousCounter_ = counter_.counter();
    } else {
        delay = measureSincePrevious();
    }
    if (!release) {
        const std::size_t size = eventSize(recordDelays_ && !eventLines_.empty() ? delay : macro_event::kNoDelay);
        const std::size_t releaseRoom = recordDelays_ ? 4 : 2;
        if (streamEnd(current_) + size + releaseRoom + roomForReleases() > macro_layout::kStreamSize) {
            stopRecordingFull();
            return;
        }
        held_.push_back(code);
    } else {
        held_.erase(held);
        // Room was kept for the release; a delay that needs more than was kept is shortened.
        const std::size_t size = eventSize(recordDelays_ ? delay : macro_event::kNoDelay);
        if (streamEnd(current_) + size + roomForReleases() > macro_layout::kStreamSize)
            delay = std::min<std::uint16_t>(delay, macro_event::kLongDelay - 1);
    }
    appendRecordedEvent(code, delay, release);
}

std::size_t MacroManager::roomForReleases() const {
    return held_.size() * (recordDelays_ ? 4 : 2);
}

void MacroManager::releaseHeldKeys() {
    if (held_.empty()) return;
    const std::vector<std::uint8_t> keys = std::exchange(held_, {});
    for (const std::uint8_t code : keys)
        appendRecordedEvent(code, macro_event::kNoDelay, true);
    saveCurrentMacro();
}

void MacroManager::appendRecordedEvent(std::uint8_t code, std::uint16_t delay, bool release) {
    debugTrace("Enter into InsertMacroToList Routine\n");
    const bool withDelay = recordDelays_ && !eventLines_.empty();
    const std::uint16_t stored = withDelay ? delay : macro_event::kNoDelay;
    const std::size_t size = eventSize(stored);
    const std::size_t p = streamEnd(current_);
    if (p + size > macro_layout::kStreamSize) return;  // room is checked before; never cut an event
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
