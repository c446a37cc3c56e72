/*
 * Keeps a heap copy of the library that every edit works on, plus two parallel vectors, the sorted
 * names and each row's record index, which are always inserted into and erased from together. open
 * fills both from the library. The rename, new and delete commands edit them and the working copy,
 * and accept hands the copy back with the opened records that were deleted. The selected row
 * drives the current streams, event lines and loop and delay options, and saveCurrentMacro writes
 * these back into its record. newMacro, addMacro, deleteMacro, accept and close first call
 * stopCapture.
 */
#include "macros/MacroManager.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "common/DebugTrace.h"
#include "common/ListOrder.h"
#include "macros/MacroManagerTexts.h"

namespace tarnholt {

namespace {
// The loop count is 16 bits in the record: the box takes up to five digits, at most 65535.
constexpr std::size_t kLoopCountChars = 5;
// Five digits allow up to 99999, so loopCountValue clamps to this 16-bit maximum.
constexpr unsigned kMaxLoopCount = 65535;
}  // namespace

MacroManager::MacroManager(KeyboardHook& hook, PerformanceCounter& counter, Prompter& prompter)
    : hook_(hook), counter_(counter), prompter_(prompter), working_(std::make_unique<MacroLibrary>()) {}

// Removes the hook if this manager still holds it, so destruction never leaves it installed.
MacroManager::~MacroManager() {
    stopHook();
}

void MacroManager::open(const MacroLibrary& library, MacroKeyUse keyUse) {
    // Any hook left from an earlier session goes first, before the recording state it belongs to
    // is reset.
    stopHook();
    recording_ = false;
    insertMode_ = false;
    recordDelays_ = false;
    loopEnabled_ = false;
    held_.clear();
    lastEventText_.clear();
    frequency_ = counter_.frequency();
    previousCounter_ = 0;
    keyUse_ = std::move(keyUse);

    // The records stay where they are; only the rows are sorted.
    *working_ = library;
    macroNames_.clear();
    rows_.clear();
    openedNamed_.reset();
    deleted_.reset();
    // Each named record is inserted where upper_bound puts it, so equal names keep record order:
    // records 4 and 9, both named "A", give rows for 4 then 9.
    for (std::size_t i = 0; i < macro_layout::kRecordCount; ++i) {
        if (library[i].isFree()) continue;
        openedNamed_.set(i);
        const std::string name = limitMacroName(library[i].name());
        const std::size_t row = sortedPosition(name);
        macroNames_.insert(macroNames_.begin() + static_cast<std::ptrdiff_t>(row), name);
        rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(row), i);
    }

    selectedMacro_.reset();
    eventLines_.clear();
    selectedLine_.reset();
    current_ = {};
    loopCountText_ = "1";
    if (macroNames_.empty()) return;
    selectedMacro_ = 0;
    const std::uint16_t loops = selectedRecord()->loopCount();
    // Only a count above 1 turns looping on; the box shows the stored count as it is.
    loopEnabled_ = loops > 1;
    showLoopCount(loops);
    recordDelays_ = selectedRecord()->recordDelays();
    renderSelected();
}

MacroManagerResult MacroManager::accept(MacroLibrary& library) {
    stopCapture();
    // The box's value reaches the record only while looping is on.
    if (MacroRecord* record = selectedRecord(); record && loopEnabled_) record->setLoopCount(loopCountValue());
    MacroManagerResult result;
    // Compared before the copy overwrites library, so changed reflects this session's edits.
    result.changed = library != *working_;
    library = *working_;
    for (std::size_t i = 0; i < macro_layout::kRecordCount; ++i)
        if (deleted_[i]) result.deleted.push_back(i);
    return result;
}

void MacroManager::close() {
    stopCapture();
}

std::optional<std::size_t> MacroManager::selectedRecordIndex() const {
    if (!selectedMacro_ || *selectedMacro_ >= rows_.size()) return std::nullopt;
    return rows_[*selectedMacro_];
}

void MacroManager::selectMacro(std::optional<std::size_t> row) {
    // A missing or out-of-range row leaves the selection as it was.
    if (!row || *row >= macroNames_.size()) return;
    // Keys held in the macro left behind get their releases there.
    releaseHeldKeys();
    // Recording goes on in the newly selected macro; a key held stays held there.
    selectedMacro_ = row;
    eventLines_.clear();
    selectedLine_.reset();
    // The insert line belonged to the previous macro's list.
    leaveInsertMode();
    const MacroRecord& record = *selectedRecord();
    recordDelays_ = record.recordDelays();
    debugTrace(recordDelays_ ? "Has  delay time\n" : "Has No delay time\n");
    std::uint16_t loops = record.loopCount();
    // Both 0 and 1 mean looping off and show 1 in the box; a stored 5 turns looping on and shows
    // 5.
    if (loops == 0) {
        loopEnabled_ = false;
        loops = 1;
    } else {
        loopEnabled_ = loops != 1;
    }
    showLoopCount(loops);
    renderSelected();
}

std::size_t MacroManager::renameMacro(std::size_t row, std::string_view name) {
    if (row >= macroNames_.size()) return row;
    std::string text = limitMacroName(name);
    // An empty name would make the record free, and an unchanged name needs no re-sort, so both
    // keep the row where it is.
    if (text.empty() || text == macroNames_[row]) return row;
    const std::size_t record = rows_[row];
    macroNames_.erase(macroNames_.begin() + static_cast<std::ptrdiff_t>(row));
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row));
    // The place is found after the row's own entry is erased, so the name is compared only with
    // the others.
    const std::size_t to = sortedPosition(text);
    macroNames_.insert(macroNames_.begin() + static_cast<std::ptrdiff_t>(to), text);
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(to), record);
    (*working_)[record].setName(text);

    // The renamed row stays selected at its new place.
    const bool wasSelected = selectedMacro_ == row;
    if (wasSelected) {
        selectedMacro_ = to;
    } else {
        // Another selected row is first shifted to follow the erase and the insert: with row 5
        // selected, renaming row 2 to place 7 gives 4, then 4 stays because 4 < 7.
        if (selectedMacro_ && *selectedMacro_ > row) --*selectedMacro_;
        if (selectedMacro_ && *selectedMacro_ >= to) ++*selectedMacro_;
        selectMacro(to);
    }
    return to;
}

void MacroManager::newMacro() {
    stopCapture();
    if (macroNames_.size() >= macro_layout::kMaxMacros) {
        prompter_.showMessage(macro_texts::kNewAtLimit, macro_texts::kCaption);
        return;
    }
    // The lowest free record among the keyboard's 32 that no key names.
    std::optional<std::size_t> index;
    // Free records that a key names are skipped, because bindings name macros by record index.
    for (std::size_t i = 0; i < macro_layout::kMaxMacros && !index; ++i)
        if ((*working_)[i].isFree() && !keyUse_.named[i]) index = i;
    if (!index) {
        prompter_.showMessage(macro_texts::kNewWaitsForSave, macro_texts::kCaption);
        return;
    }
    std::string name;
    // Takes the first of the numbers 001 to 098 whose name is not in the list: with 001 and 002
    // taken, 003.
    for (int n = 1; n <= 98; ++n) {
        char number[8];
        std::snprintf(number, sizeof number, "%03d", n);
        name = macro_texts::kNewNamePrefix.str() + number;
        if (std::find(macroNames_.begin(), macroNames_.end(), name) == macroNames_.end()) break;
    }
    const std::size_t row = sortedPosition(name);
    macroNames_.insert(macroNames_.begin() + static_cast<std::ptrdiff_t>(row), name);
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(row), *index);
    selectedMacro_ = row;
    (*working_)[*index] = MacroRecord{};
    (*working_)[*index].setName(name);

    eventLines_.clear();
    selectedLine_.reset();
    current_ = {};
    recordDelays_ = false;
    setLoopCountText("1");
    loopEnabled_ = false;
}

bool MacroManager::addMacro(const MacroRecord& record) {
    stopCapture();
    if (record.isFree()) return false;
    if (macroNames_.size() >= macro_layout::kMaxMacros) {
        prompter_.showMessage(macro_texts::kNewAtLimit, macro_texts::kCaption);
        return false;
    }
    // As 新建: the lowest free record among the keyboard's 32 that no key names.
    std::optional<std::size_t> index;
    for (std::size_t i = 0; i < macro_layout::kMaxMacros && !index; ++i)
        if ((*working_)[i].isFree() && !keyUse_.named[i]) index = i;
    if (!index) {
        prompter_.showMessage(macro_texts::kNewWaitsForSave, macro_texts::kCaption);
        return false;
    }
    // Saved while selectedMacro_ still indexes the current macro; the insertion below can shift
    // rows.
    saveCurrentMacro();
    const std::string name = record.name();
    const std::size_t row = sortedPosition(name);
    macroNames_.insert(macroNames_.begin() + static_cast<std::ptrdiff_t>(row), name);
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(row), *index);
    (*working_)[*index] = record;
    // The old row number may now name another macro, so the selection is dropped before
    // selectMacro picks the added row.
    selectedMacro_.reset();
    selectMacro(row);
    return true;
}

void MacroManager::deleteMacro() {
    stopCapture();
    std::string question = macro_texts::kConfirmDelete.str();
    if (const auto record = selectedRecordIndex(); record && !keyUse_.boundKeys[*record].empty()) {
        const auto& keys = keyUse_.boundKeys[*record];
        std::string names = keys.front();
        for (std::size_t k = 1; k < keys.size(); ++k)
            names += (k + 1 == keys.size() ? macro_texts::kKeysLastJoin : macro_texts::kKeysJoin).str() + keys[k];
        const Text& loses = keys.size() == 1 ? macro_texts::kKeyLosesMacro : macro_texts::kKeysLoseMacro;
        question += "\n" + names + loses.str();
    }
    // The question comes before the selection check, so without a selection the user confirms
    // first and is then asked to select one.
    if (prompter_.showMessage(question, macro_texts::kCaption, PromptButtons::OkCancel) != PromptAnswer::Ok)
        return;
    if (!selectedMacro_) {
        prompter_.showMessage(macro_texts::kSelectMacroToDelete, macro_texts::kCaption);
        return;
    }
    const std::size_t row = *selectedMacro_;
    const std::size_t record = rows_[row];
    // The record is freed where it lies: no other macro changes its index.
    (*working_)[record] = MacroRecord{};
    // Only records named at opening are reported, so a macro both made and deleted in this session
    // is not.
    if (openedNamed_[record]) deleted_.set(record);
    macroNames_.erase(macroNames_.begin() + static_cast<std::ptrdiff_t>(row));
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row));

    selectedMacro_.reset();
    eventLines_.clear();
    selectedLine_.reset();
    current_ = {};
    // The next row takes the deleted row's place; deleting the last row selects the new last one.
    if (!rows_.empty()) selectMacro(std::min(row, rows_.size() - 1));
}

void MacroManager::onTimer() {
    for (std::size_t r = 0; r < macroNames_.size(); ++r) {
        MacroRecord& record = (*working_)[rows_[r]];
        // Only a name that differs is written: rewriting an equal one could change padding bytes.
        if (record.name() != macroNames_[r]) record.setName(macroNames_[r]);
    }
}

std::size_t MacroManager::usedBytes() const {
    return selectedMacro_ ? streamEnd(current_) : 0;
}

void MacroManager::toggleRecordDelays() {
    recordDelays_ = !recordDelays_;
}

void MacroManager::toggleLoop() {
    loopEnabled_ = !loopEnabled_;
    // Through setLoopCountText this also stores 1 in the selected record.
    if (!loopEnabled_) setLoopCountText("1");
}

void MacroManager::setLoopCountText(std::string_view text) {
    // A numeric box of three characters.
    loopCountText_.clear();
    for (char c : text)
        if (c >= '0' && c <= '9' && loopCountText_.size() < kLoopCountChars) loopCountText_.push_back(c);
    // Going through the value drops leading zeros ("007" becomes "7") and shows the clamp; an
    // empty box stays empty and stores 0.
    if (!loopCountText_.empty()) loopCountText_ = std::to_string(loopCountValue());
    if (MacroRecord* record = selectedRecord()) record->setLoopCount(loopCountValue());
}

void MacroManager::showLoopCount(std::uint16_t count) {
    // Shown only: selecting a macro never changes it.
    loopCountText_ = std::to_string(count);
}

std::uint16_t MacroManager::loopCountValue() const {
    unsigned value = 0;
    // On empty or unparsable text, value stays 0.
    std::from_chars(loopCountText_.data(), loopCountText_.data() + loopCountText_.size(), value);
    return static_cast<std::uint16_t>(std::min(value, kMaxLoopCount));
}

void MacroManager::selectLine(std::optional<std::size_t> line) {
    // An out-of-range line clears the selection rather than keeping a stale index.
    selectedLine_ = line && *line < eventLines_.size() ? line : std::nullopt;
}

MacroRecord* MacroManager::selectedRecord() {
    const auto index = selectedRecordIndex();
    return index ? &(*working_)[*index] : nullptr;
}

void MacroManager::renderSelected() {
    const MacroRecord* record = selectedRecord();
    current_ = record ? MacroStreams::of(*record) : MacroStreams{};
    eventLines_ = renderMacroLines(current_);
    // A fresh rendering drops the line selection, since line numbers may no longer match.
    selectedLine_.reset();
}

void MacroManager::syncEventList() {
    std::vector<std::string> lines = renderMacroLines(current_);
    // Equal lines leave the list and its selection untouched; otherwise the selection survives
    // only while it is still in range.
    if (lines == eventLines_) return;
    eventLines_ = std::move(lines);
    if (selectedLine_ && *selectedLine_ >= eventLines_.size()) selectedLine_.reset();
}

void MacroManager::saveCurrentMacro() {
    MacroRecord* record = selectedRecord();
    if (!record) return;
    if (record->name() != macroNames_[*selectedMacro_]) record->setName(macroNames_[*selectedMacro_]);
    // With looping off the record stores 1, whatever the box says.
    record->setLoopCount(loopEnabled_ ? loopCountValue() : 1);
    // All flag bits are replaced, so only the delay flag can remain set.
    record->flags() = recordDelays_ ? macro_layout::kFlagRecordDelays : 0;
    current_.storeInto(*record);
}

void MacroManager::stopHook() {
    if (!hookActive_) return;
    hook_.remove();
    hookActive_ = false;
}

void MacroManager::leaveInsertMode() {
    insertMode_ = false;
    // Normal recording keeps the hook; otherwise no key transition may reach the macro any more.
    if (!recording_) stopHook();
}

void MacroManager::stopCapture() {
    // Held keys are released first, while the recording state is still set.
    releaseHeldKeys();
    recording_ = false;
    insertMode_ = false;
    stopHook();
}

void MacroManager::stopRecordingFull() {
    stopCapture();
    prompter_.showMessage(macro_texts::kMacroFull, macro_texts::kCaption);
}

void MacroManager::insertLineAt(std::size_t index, std::string text) {
    index = std::min(index, eventLines_.size());
    eventLines_.insert(eventLines_.begin() + static_cast<std::ptrdiff_t>(index), std::move(text));
    if (selectedLine_ && index <= *selectedLine_) ++*selectedLine_;
}

std::size_t MacroManager::sortedPosition(std::string_view name) const {
    // upper_bound returns the place after every equal name, so a new entry follows existing ones
    // with the same name.
    return static_cast<std::size_t>(
        std::upper_bound(macroNames_.begin(), macroNames_.end(), name,
                         [](std::string_view n, const std::string& item) { return listOrderLess(n, item); }) -
        macroNames_.begin());
}

}  // namespace tarnholt
