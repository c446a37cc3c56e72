// The event list's context-menu commands and the in-place delay edit.

#include <algorithm>

#include "keycodes/KeyCodeTable.h"
#include "macros/MacroManager.h"
#include "macros/MacroManagerTexts.h"

namespace tarnholt {

namespace {
constexpr std::uint16_t kInsertedDelay = 50;
constexpr int kMinEditedDelay = 2;
}  // namespace

bool MacroManager::lineIsDelay(std::size_t line) const {
    return line < eventLines_.size() && isDelayLine(eventLines_[line]);
}

void MacroManager::deleteSelectedLine() {
    if (!selectedMacro_ || !selectedLine_ || *selectedLine_ >= eventLines_.size()) return;
    stopCapture();
    deleteLine();
}

void MacroManager::runMenuCommand(MacroMenuCommand command) {
    using C = MacroMenuCommand;
    if (!selectedMacro_) return;
    // An empty macro has no line to choose: keys and mouse buttons go to its start.
    const bool empty = eventLines_.empty();
    if (!empty && (!selectedLine_ || *selectedLine_ >= eventLines_.size())) return;
    if (empty && (command == C::InsertDelay || command == C::DeleteLine)) return;
    const std::size_t a = empty ? 0 : *selectedLine_;
    const bool lastLine = a + 1 == eventLines_.size();
    switch (command) {
        case C::RecordBefore:
            // Before the event that owns line a, delay line included.
            startInsertMode(a == 0 || lineIsDelay(a) ? a : lineIsDelay(a - 1) ? a - 1 : a);
            break;
        case C::RecordAfter:
            startInsertMode(empty ? 0 : lastLine ? a + 1 : lineIsDelay(a) ? a + 2 : a + 1);
            break;
        case C::LeftPress:
            insertMouseEvents(macro_event::kMouseLeft, true, false);
            break;
        case C::LeftRelease:
            insertMouseEvents(macro_event::kMouseLeft, false, true);
            break;
        case C::LeftClick:
            insertMouseEvents(macro_event::kMouseLeft, true, true);
            break;
        case C::RightPress:
            insertMouseEvents(macro_event::kMouseRight, true, false);
            break;
        case C::RightRelease:
            insertMouseEvents(macro_event::kMouseRight, false, true);
            break;
        case C::RightClick:
            insertMouseEvents(macro_event::kMouseRight, true, true);
            break;
        case C::MiddlePress:
            insertMouseEvents(macro_event::kMouseMiddle, true, false);
            break;
        case C::MiddleRelease:
            insertMouseEvents(macro_event::kMouseMiddle, false, true);
            break;
        case C::MiddleClick:
            insertMouseEvents(macro_event::kMouseMiddle, true, true);
            break;
        case C::InsertDelay:
            insertDelay();
            break;
        case C::DeleteLine:
            deleteLine();
            break;
    }
}

void MacroManager::startInsertMode(std::size_t line) {
    insertLine_ = line;
    insertMode_ = true;
    insertPressed_.reset();
    if (!hookActive_) hookActive_ = hook_.install(HookMode::MacroManager);
}

void MacroManager::insertMouseEvents(std::uint8_t button, bool press, bool release) {
    std::size_t position = 0;
    std::size_t line = 0;
    if (!eventLines_.empty()) {
        const std::size_t a = *selectedLine_;
        // After the event that owns line a.
        const std::size_t e = lineIsDelay(a) ? a + 1 : a;
        const auto owner = findEventEndingAt(current_, e);
        if (!owner) return;
        position = *owner + eventAt(current_, *owner)->size;
        line = e + 1;
    }
    if (!eventFits(current_, (press ? 2 : 0) + (release ? 2 : 0))) {
        stopCapture();
        prompter_.showMessage(macro_texts::kMacroFull, macro_texts::kCaption);
        return;
    }
    const std::size_t firstNewLine = line;
    for (const bool isRelease : {false, true}) {
        if (isRelease ? !release : !press) continue;
        insertLineAt(line++, eventLineText(button, isRelease));
        insertEvent(current_, position, eventHead(isRelease, macro_event::kNoDelay), usageOf(button), button);
        position += 2;
    }
    leaveInsertMode();
    saveCurrentMacro();
    syncEventList();
    // In an empty macro the new event's line is selected, so the next insertion follows it.
    if (!selectedLine_ && firstNewLine < eventLines_.size()) selectedLine_ = line - 1;
}

void MacroManager::insertDelay() {
    const std::size_t a = *selectedLine_;
    if (a + 1 >= eventLines_.size()) return;
    // A delay that is there already is edited, never overwritten by this one.
    if (lineIsDelay(a) || lineIsDelay(a + 1)) {
        stopCapture();
        prompter_.showMessage(macro_texts::kEditCurrentDelay, macro_texts::kCaption);
        return;
    }
    // The event after the selected line gets a delay, which is then shown before it.
    const auto next = findEventStartingAt(current_, a + 1);
    if (!next) return;
    if (eventAt(current_, *next)->size < eventSize(kInsertedDelay) && !eventFits(current_, 2)) {
        stopCapture();
        prompter_.showMessage(macro_texts::kMacroFull, macro_texts::kCaption);
        return;
    }
    setEventDelay(current_, *next, kInsertedDelay);
    normaliseFirstEvent(current_);
    leaveInsertMode();
    saveCurrentMacro();
    renderSelected();
    // The new delay line, ready to be edited.
    if (a + 1 < eventLines_.size()) selectedLine_ = a + 1;
}

void MacroManager::deleteLine() {
    const std::size_t f = *selectedLine_;
    if (lineIsDelay(f)) {
        if (const auto owner = findEventEndingAt(current_, f + 1)) removeEvent(current_, *owner, true);
    } else {
        if (const auto event = findEventEndingAt(current_, f)) removeEvent(current_, *event, false);
    }
    normaliseFirstEvent(current_);
    leaveInsertMode();
    saveCurrentMacro();
    renderSelected();
    // The line that took the deleted one's place stays selected.
    if (!eventLines_.empty()) selectedLine_ = std::min(f, eventLines_.size() - 1);
}

void MacroManager::onDelayEdited(std::size_t line, int milliseconds) {
    if (!selectedMacro_ || !lineIsDelay(line)) return;
    const auto value =
        static_cast<std::uint16_t>(std::clamp(milliseconds, kMinEditedDelay, int{macro_event::kMaxDelay}));
    const auto position = findEventStartingAt(current_, line);
    if (!position) {
        syncEventList();
        return;
    }
    // A two-byte event needs two more bytes for a delay of 127 ms or more.
    if (eventAt(current_, *position)->size == 2 && eventSize(value) == 4 && !eventFits(current_, 2)) {
        eventLines_ = renderMacroLines(current_);
        stopCapture();
        prompter_.showMessage(macro_texts::kMacroFull, macro_texts::kCaption);
        return;
    }
    eventLines_[line] = delayLineText(value);
    setEventDelay(current_, *position, value);
    normaliseFirstEvent(current_);
    leaveInsertMode();
    saveCurrentMacro();
    syncEventList();
}

}  // namespace tarnholt
