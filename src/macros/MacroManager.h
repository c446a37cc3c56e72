#pragma once
// The logic of the macro manager window: a working copy of the macro library, the sorted macro
// list, the selected macro's event list and streams, the recording and loop options, recording
// from the keyboard hook and the event list's context-menu commands. The window forwards its
// clicks, list notifications, hook messages and timer to this class and draws what it exposes.
//
// Choices this class makes where the behaviour is open:
// - An event that does not fit into the 190-byte streams is not added (recording, insert mode,
//   mouse-button insertion, a delay that needs two more bytes); recording and insert mode stop,
//   and the user is told once. The event list never shows an event the streams do not hold.
// - The event list is always what rendering the streams gives (0 ms delays included, see
//   MacroStream.h); after an edit that is not followed by a fresh rendering the list is checked
//   against the streams and rendered again when they differ.
// - A record never changes its index: keys bound to a macro name it by that index, so nothing
//   here may move one. The macro list only shows the records sorted by name (row -> record);
//   renaming re-sorts the rows, 新建 takes the lowest free record that no key names, 删除 frees
//   the record where it lies. The only binding a session changes is that of a key whose macro
//   the user deleted after a confirmation that named the key.
// - Before a modal prompt recording and insert mode stop, so no answer typed into it is recorded.
// - A press is stored only with room for its release behind it; recording that runs out of room
//   stores the releases of the keys still held and stops, so no key is left pressed.

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/KeyboardHook.h"
#include "common/Prompter.h"
#include "macros/MacroEventMenu.h"
#include "macros/MacroLibrary.h"
#include "macros/MacroStream.h"
#include "macros/PerformanceCounter.h"

namespace tarnholt {

// What the keys say about the library, told by the main window when the manager opens.
struct MacroKeyUse {
    // Record indexes that some key names, in the configuration, the saved one or the keyboard's:
    // such a record, even a free one, is never given to a new macro.
    std::bitset<macro_layout::kRecordCount> named;
    // By record index: the keys that would lose their macro if it were deleted now.
    std::array<std::vector<std::string>, macro_layout::kRecordCount> boundKeys;
};

// What 确定 hands to the main window, taken at one moment from one state.
struct MacroManagerResult {
    bool changed = false;              // the library differs from the one opened
    std::vector<std::size_t> deleted;  // records of the opened library the user deleted
};

class MacroManager {
  public:
    MacroManager(KeyboardHook& hook, PerformanceCounter& counter, Prompter& prompter);
    ~MacroManager();

    // Opening: a fresh working copy of the library; selects the first macro if there is one.
    void open(const MacroLibrary& library, MacroKeyUse keyUse = {});
    // OK: stops recording and copies the working library into `library`; returns what changed
    // for the keys.
    MacroManagerResult accept(MacroLibrary& library);
    // The window is destroyed (OK, Cancel or closed): the hook goes if this manager holds it.
    void close();

    const MacroLibrary& workingLibrary() const { return *working_; }

    // The macro list, sorted by name; row r shows record recordOfRow(r) of the working library.
    const std::vector<std::string>& macroNames() const { return macroNames_; }
    std::size_t recordOfRow(std::size_t row) const { return rows_.at(row); }
    // Whether the macro of a row is one of the 32 the keyboard holds.
    bool reachesKeyboard(std::size_t row) const { return recordOfRow(row) < macro_layout::kMaxMacros; }
    std::optional<std::size_t> selectedMacro() const { return selectedMacro_; }  // a row
    std::optional<std::size_t> selectedRecordIndex() const;
    void selectMacro(std::optional<std::size_t> row);
    // The in-place edit of row `row` was committed; returns the row's new place. An empty name
    // is refused (a record without a name would be free); names are cut to 254 units.
    std::size_t renameMacro(std::size_t row, std::string_view name);
    void newMacro();     // "新建"; says why when it cannot make one
    void deleteMacro();  // "删除", after asking
    void onTimer();      // every 100 ms: the list's names into their records
    // Bytes of the selected macro's 190 in use (0 without a selection).
    std::size_t usedBytes() const;

    bool recordDelays() const { return recordDelays_; }
    void toggleRecordDelays();
    bool loopEnabled() const { return loopEnabled_; }  // also whether the loop count box is enabled
    void toggleLoop();
    const std::string& loopCountText() const { return loopCountText_; }
    // The loop count box's text changed (typed, or set by the manager itself).
    void setLoopCountText(std::string_view text);

    // The event list of the selected macro.
    const std::vector<std::string>& eventLines() const { return eventLines_; }
    std::optional<std::size_t> selectedLine() const { return selectedLine_; }
    void selectLine(std::optional<std::size_t> line);
    // The Delete key in the event list: deletes the selected line's event (or delay).
    void deleteSelectedLine();
    const MacroStreams& currentMacro() const { return current_; }
    void runMenuCommand(MacroMenuCommand command);
    // A delay line was edited in place and committed with `milliseconds` (clamped to 2-60000).
    void onDelayEdited(std::size_t line, int milliseconds);

    // Recording.
    bool recording() const { return recording_; }  // the button reads "停止录制"
    bool hookActive() const { return hookActive_; }
    bool insertMode() const { return insertMode_; }
    std::size_t insertLine() const { return insertLine_; }
    void toggleRecording();  // the record button
    // A key transition from the hook: the virtual-key code and whether it is a release.
    void onKeyTransition(std::uint8_t code, bool release);
    void onEditBegun();  // an in-place edit of either list begins: recording stops
    // Esc: insert mode and recording end (a key held keeps its release, see above).
    void onEscape();
    // Recording and insert mode stop, before anything modal is shown.
    void stopCapture();

  private:
    MacroRecord* selectedRecord();
    void renderSelected();
    void syncEventList();
    void saveCurrentMacro();
    void leaveInsertMode();
    void stopHook();
    void stopRecordingFull();
    std::uint16_t loopCountValue() const;
    void showLoopCount(std::uint16_t count);  // a record's loop count into the box
    void insertLineAt(std::size_t index, std::string text);
    std::size_t sortedPosition(std::string_view name) const;
    void releaseHeldKeys();
    std::size_t roomForReleases() const;

    // Recording (MacroRecording.cpp).
    void recordInserted(std::uint8_t code, bool release);
    void recordAppended(std::uint8_t code, bool release);
    void appendRecordedEvent(std::uint8_t code, std::uint16_t delay, bool release);
    std::uint16_t measureSincePrevious();

    // Context-menu commands (MacroEventCommands.cpp).
    void startInsertMode(std::size_t line);
    void insertMouseEvents(std::uint8_t button, bool press, bool release);
    void insertDelay();
    void deleteLine();
    bool lineIsDelay(std::size_t line) const;

    KeyboardHook& hook_;
    PerformanceCounter& counter_;
    Prompter& prompter_;
    std::unique_ptr<MacroLibrary> working_;
    MacroKeyUse keyUse_;
    std::bitset<macro_layout::kRecordCount> openedNamed_;  // records named at opening
    std::bitset<macro_layout::kRecordCount> deleted_;      // of those, the ones deleted since

    std::vector<std::string> macroNames_;
    std::vector<std::size_t> rows_;  // record index of each row
    std::optional<std::size_t> selectedMacro_;
    std::vector<std::string> eventLines_;
    std::optional<std::size_t> selectedLine_;
    MacroStreams current_;

    bool recordDelays_ = false;
    bool loopEnabled_ = false;
    std::string loopCountText_ = "1";

    bool recording_ = false;
    bool hookActive_ = false;
    bool insertMode_ = false;
    std::size_t insertLine_ = 0;
    // Keys pressed since insert mode began: only their release ends it, so the release of the key
    // that chose the menu command (Enter) is not inserted as a stray event.
    std::bitset<256> insertPressed_;
    // Keys whose press normal recording stored and whose release it has not: room for their
    // releases is kept free.
    std::vector<std::uint8_t> held_;
    std::string lastEventText_;
    std::uint64_t frequency_ = 0;
    std::uint64_t previousCounter_ = 0;
};

}  // namespace tarnholt
