#include "macros/MacroManager.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "common/DebugTrace.h"
#include "common/ListOrder.h"
#include "macros/MacroManagerTexts.h"

namespace tarnholt {

namespace {
constexpr std::size_t kLoopCountChars = 3;
}  // namespace

MacroManager::MacroManager(KeyboardHook& hook, PerformanceCounter& counter, Prompter& prompter)
    : hook_(hook),
      counter_(counter),
      prompter_(prompter),
      working_(std::make_unique<MacroLibrary>()),
      origin_(macro_layout::kRecordCount, kFree) {}

MacroManager::~MacroManager() {
    stopHook();
}

void MacroManager::open(const MacroLibrary& library) {
    stopHook();
    recording_ = false;
    insertMode_ = false;
    recordDelays_ = false;
    loopEnabled_ = false;
    lastEventText_.clear();
    frequency_ = counter_.frequency();
    previousCounter_ = 0;

    // Named records first, in the list's order, so that list item i is record i.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < macro_layout::kRecordCount; ++i)
        if (!library[i].isFree()) order.push_back(i);
    std::vector<std::string> names(macro_layout::kRecordCount);
    for (std::size_t i : order)
        names[i] = limitMacroName(library[i].name());
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return listOrderLess(names[a], names[b]); });
    const std::size_t named = order.size();
    for (std::size_t i = 0; i < macro_layout::kRecordCount; ++i)
        if (library[i].isFree()) order.push_back(i);
    macroNames_.clear();
    origin_.assign(macro_layout::kRecordCount, kFree);
    openedMacros_.assign(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(named));
    std::ranges::sort(openedMacros_);
    for (std::size_t k = 0; k < order.size(); ++k) {
        (*working_)[k] = library[order[k]];
        if (k < named) {
            macroNames_.push_back(names[order[k]]);
            origin_[k] = static_cast<int>(order[k]);
        }
    }

    selectedMacro_.reset();
    eventLines_.clear();
    selectedLine_.reset();
    current_ = {};
    loopCountText_ = "1";
    if (macroNames_.empty()) return;
    selectedMacro_ = 0;
    const std::uint16_t loops = (*working_)[0].loopCount();
    loopEnabled_ = loops > 1;
    showLoopCount(loops);
    recordDelays_ = (*working_)[0].recordDelays();
    renderSelected();
}

void MacroManager::accept(MacroLibrary& library) {
    stopHook();
    recording_ = false;
    insertMode_ = false;
    if (MacroRecord* record = selectedRecord(); record && loopEnabled_)
        record->setLoopCount(loopCountValue());
    library = *working_;
}

std::vector<MacroMove> MacroManager::macroMoves() const {
    std::vector<MacroMove> moves;
    for (const std::size_t from : openedMacros_) {
        MacroMove move{from, std::nullopt};
        for (std::size_t k = 0; k < macroNames_.size(); ++k)
            if (origin_[k] == static_cast<int>(from)) move.to = k;
        if (move.to != from) moves.push_back(move);
    }
    return moves;
}

void MacroManager::close() {
    stopHook();
    recording_ = false;
    insertMode_ = false;
}

void MacroManager::selectMacro(std::optional<std::size_t> index) {
    if (!index || *index >= macroNames_.size()) return;
    selectedMacro_ = index;
    eventLines_.clear();
    selectedLine_.reset();
    // The insert line belonged to the previous macro's list.
    leaveInsertMode();
    const MacroRecord& record = (*working_)[*index];
    recordDelays_ = record.recordDelays();
    debugTrace(recordDelays_ ? "Has  delay time\n" : "Has No delay time\n");
    std::uint16_t loops = record.loopCount();
    if (loops == 0) {
        loopEnabled_ = false;
        loops = 1;
    } else {
        loopEnabled_ = loops != 1;
    }
    showLoopCount(loops);
    renderSelected();
}

std::size_t MacroManager::renameMacro(std::size_t index, std::string_view name) {
    if (index >= macroNames_.size()) return index;
    std::string text = limitMacroName(name);
    if (text.empty() || text == macroNames_[index]) return index;
    macroNames_.erase(macroNames_.begin() + static_cast<std::ptrdiff_t>(index));
    const std::size_t to = sortedPosition(text);
    macroNames_.insert(macroNames_.begin() + static_cast<std::ptrdiff_t>(to), text);
    // The record moves with its name, so name, events and loop count stay together.
    auto& records = working_->records;
    const auto at = [&](std::size_t i) { return records.begin() + static_cast<std::ptrdiff_t>(i); };
    const auto origin = [&](std::size_t i) { return origin_.begin() + static_cast<std::ptrdiff_t>(i); };
    if (to < index) {
        std::rotate(at(to), at(index), at(index + 1));
        std::rotate(origin(to), origin(index), origin(index + 1));
    } else {
        std::rotate(at(index), at(index + 1), at(to + 1));
        std::rotate(origin(index), origin(index + 1), origin(to + 1));
    }
    records[to].setName(text);

    const bool wasSelected = selectedMacro_ == index;
    selectedMacro_ = to;
    if (!wasSelected) selectMacro(to);
    return to;
}

void MacroManager::newMacro() {
    if (macroNames_.size() >= macro_layout::kMaxMacros) return;
    std::string name;
    for (int n = 1; n <= 98; ++n) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, n < 10 ? macro_texts::kNewNameShort : macro_texts::kNewNameLong,
                      n);
        name = buffer;
        if (std::find(macroNames_.begin(), macroNames_.end(), name) == macroNames_.end()) break;
    }
    const std::size_t i = sortedPosition(name);
    macroNames_.insert(macroNames_.begin() + static_cast<std::ptrdiff_t>(i), name);
    selectedMacro_ = i;
    auto& records = working_->records;
    std::move_backward(records.begin() + static_cast<std::ptrdiff_t>(i), records.end() - 1, records.end());
    records[i] = MacroRecord{};
    std::move_backward(origin_.begin() + static_cast<std::ptrdiff_t>(i), origin_.end() - 1, origin_.end());
    origin_[i] = kFree;
    records[i].setName(name);

    eventLines_.clear();
    selectedLine_.reset();
    current_ = {};
    recording_ = false;
    insertMode_ = false;
    recordDelays_ = false;
    setLoopCountText("1");
    stopHook();
    loopEnabled_ = false;
}

bool MacroManager::addMacro(const MacroRecord& record) {
    if (macroNames_.size() >= macro_layout::kMaxMacros || record.isFree()) return false;
    saveCurrentMacro();
    recording_ = false;
    const std::string text = record.name();
    const std::size_t i = sortedPosition(text);
    macroNames_.insert(macroNames_.begin() + static_cast<std::ptrdiff_t>(i), text);
    auto& records = working_->records;
    std::move_backward(records.begin() + static_cast<std::ptrdiff_t>(i), records.end() - 1, records.end());
    records[i] = record;
    std::move_backward(origin_.begin() + static_cast<std::ptrdiff_t>(i), origin_.end() - 1, origin_.end());
    origin_[i] = kFree;
    selectedMacro_.reset();
    selectMacro(i);
    return true;
}

void MacroManager::deleteMacro() {
    if (prompter_.showMessage(macro_texts::kConfirmDelete, macro_texts::kCaption, PromptButtons::OkCancel) !=
        PromptAnswer::Ok)
        return;
    if (!selectedMacro_) {
        prompter_.showMessage(macro_texts::kSelectMacroToDelete, macro_texts::kCaption);
        return;
    }
    const std::size_t i = *selectedMacro_;
    const long last = static_cast<long>(namedMacroCount(*working_)) - 1;
    macroNames_.erase(macroNames_.begin() + static_cast<std::ptrdiff_t>(i));
    auto& records = working_->records;
    std::move(records.begin() + static_cast<std::ptrdiff_t>(i) + 1, records.end(),
              records.begin() + static_cast<std::ptrdiff_t>(i));
    records.back() = MacroRecord{};
    std::move(origin_.begin() + static_cast<std::ptrdiff_t>(i) + 1, origin_.end(),
              origin_.begin() + static_cast<std::ptrdiff_t>(i));
    origin_.back() = kFree;

    selectedMacro_.reset();
    eventLines_.clear();
    selectedLine_.reset();
    current_ = {};
    const long next = std::min(static_cast<long>(i), last - 1);
    if (next >= 0) selectMacro(static_cast<std::size_t>(next));
    recording_ = false;
    insertMode_ = false;
    stopHook();
}

void MacroManager::onTimer() {
    for (std::size_t k = 0; k < macroNames_.size(); ++k)
        (*working_)[k].setName(macroNames_[k]);
}

void MacroManager::toggleRecordDelays() {
    recordDelays_ = !recordDelays_;
}

void MacroManager::toggleLoop() {
    loopEnabled_ = !loopEnabled_;
    if (!loopEnabled_) setLoopCountText("1");
}

void MacroManager::setLoopCountText(std::string_view text) {
    // A numeric box of three characters.
    loopCountText_.clear();
    for (char c : text)
        if (c >= '0' && c <= '9' && loopCountText_.size() < kLoopCountChars) loopCountText_.push_back(c);
    if (MacroRecord* record = selectedRecord()) record->setLoopCount(loopCountValue());
}

void MacroManager::showLoopCount(std::uint16_t count) {
    // The record's own value, whole: the three-character limit is for typing, and cutting a larger
    // stored count here would change the macro merely by selecting it.
    loopCountText_ = std::to_string(count);
    if (MacroRecord* record = selectedRecord()) record->setLoopCount(count);
}

std::uint16_t MacroManager::loopCountValue() const {
    unsigned value = 0;
    std::from_chars(loopCountText_.data(), loopCountText_.data() + loopCountText_.size(), value);
    return static_cast<std::uint16_t>(value);
}

void MacroManager::selectLine(std::optional<std::size_t> line) {
    selectedLine_ = line && *line < eventLines_.size() ? line : std::nullopt;
}

MacroRecord* MacroManager::selectedRecord() {
    if (!selectedMacro_ || *selectedMacro_ >= macroNames_.size()) return nullptr;
    return &(*working_)[*selectedMacro_];
}

void MacroManager::renderSelected() {
    const MacroRecord* record = selectedRecord();
    current_ = record ? MacroStreams::of(*record) : MacroStreams{};
    eventLines_ = renderMacroLines(current_);
    selectedLine_.reset();
}

void MacroManager::syncEventList() {
    std::vector<std::string> lines = renderMacroLines(current_);
    if (lines == eventLines_) return;
    eventLines_ = std::move(lines);
    if (selectedLine_ && *selectedLine_ >= eventLines_.size()) selectedLine_.reset();
}

void MacroManager::saveCurrentMacro() {
    MacroRecord* record = selectedRecord();
    if (!record) return;
    record->setName(macroNames_[*selectedMacro_]);
    record->setLoopCount(loopEnabled_ ? loopCountValue() : 1);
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

void MacroManager::stopRecordingFull() {
    recording_ = false;
    insertMode_ = false;
    stopHook();
    prompter_.showMessage(macro_texts::kMacroFull, macro_texts::kCaption);
}

void MacroManager::insertLineAt(std::size_t index, std::string text) {
    index = std::min(index, eventLines_.size());
    eventLines_.insert(eventLines_.begin() + static_cast<std::ptrdiff_t>(index), std::move(text));
    if (selectedLine_ && index <= *selectedLine_) ++*selectedLine_;
}

std::size_t MacroManager::sortedPosition(std::string_view name) const {
    return static_cast<std::size_t>(
        std::upper_bound(macroNames_.begin(), macroNames_.end(), name,
                         [](std::string_view n, const std::string& item) { return listOrderLess(n, item); }) -
        macroNames_.begin());
}

}  // namespace tarnholt
