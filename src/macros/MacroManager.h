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
// - The records of the working library are kept in the macro list's sorted order: opening puts
//   the named records in list order from record 0, and renaming a macro moves its record with
//   it, so a macro's name, events and loop count stay together.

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
#include "macros/MacroMove.h"
#include "macros/MacroStream.h"
#include "macros/PerformanceCounter.h"

namespace tarnholt {

class MacroManager {
  public:
    MacroManager(KeyboardHook& hook, PerformanceCounter& counter, Prompter& prompter);
    ~MacroManager();

    // Opening: a fresh working copy of the library; selects the first macro if there is one.
    void open(const MacroLibrary& library);
    // OK: stops recording and copies the working library into `library`.
    void accept(MacroLibrary& library);
    // The window is destroyed (OK, Cancel or closed): the hook goes if this manager holds it.
    void close();

    const MacroLibrary& workingLibrary() const { return *working_; }
    // The selected macro's events, loop count and options into its working record, so the working
    // library shows what the window shows (it is stored when another macro is chosen, or on OK).
    void storeSelectedMacro() { saveCurrentMacro(); }
    // The macros of the library given to `open` whose index is not the same in the working
    // library, in the order of their old index; a deleted macro has no new index.
    std::vector<MacroMove> macroMoves() const;

    // The macro list, sorted; item i is record i of the working library.
    const std::vector<std::string>& macroNames() const { return macroNames_; }
    std::optional<std::size_t> selectedMacro() const { return selectedMacro_; }
    void selectMacro(std::optional<std::size_t> index);
    // The in-place edit of item `index` was committed; returns the item's new index. An empty
    // name is refused (a record without a name would be free); names are cut to 254 units.
    std::size_t renameMacro(std::size_t index, std::string_view name);
    void newMacro();     // "新建"
    // A macro from elsewhere (a file) joins the list in its sorted place and is selected; recording
    // stops. Refused (false) when the list holds 32 already or the record has no name.
    bool addMacro(const MacroRecord& record);
    void deleteMacro();  // "删除", after asking
    void onTimer();      // every 100 ms: the list's names into the records, by position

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
    // For each record of the working library, the index it had in the opened library (kFree for a
    // record that was created here or is free), moved along with the records.
    static constexpr int kFree = -1;
    std::vector<int> origin_;
    std::vector<std::size_t> openedMacros_;  // indexes of the named records at opening

    std::vector<std::string> macroNames_;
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
    std::string lastEventText_;
    std::uint64_t frequency_ = 0;
    std::uint64_t previousCounter_ = 0;
};

}  // namespace tarnholt
