#pragma once
// The program around the macro library, without a window: the emulated keyboard, the main
// window's save, cancel and close, a restart from the files, profiles, the key dialog's binding and
// the macro manager with 确定 and 取消 — each step taken through the same functions the window
// uses. Beside it runs a model of what the user did, by macro identity: which key is bound to
// which macro, in the configuration and as last saved. check() compares the two.
//
// The invariant: every key bound to a macro plays, on the keyboard after a 保存, the events of the
// macro it was bound to; a key loses its macro only by a deletion the user confirmed; a key never
// plays a macro it was not bound to. A key still bound (after 取消 or a close) to a macro the user
// deleted plays what the keyboard holds for it, and its record is never given to another macro.
//
// A macro's identity is written into its first two strokes (keys A..Z: id % 26, then id / 26), so
// it is found wherever the record lies and whatever it is named.

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/UserMessages.h"
#include "device/DeviceLink.h"
#include "device/VirtualClock.h"
#include "device/emulator/KeyboardEmulator.h"
#include "fakes/FakeKeyboardHook.h"
#include "fakes/FakePerformanceCounter.h"
#include "fakes/FakePrompter.h"
#include "fakes/FakeSkinSliders.h"
#include "keycodes/KeyLayout.h"
#include "keys/KeyAssignment.h"
#include "keys/KeyEntry.h"
#include "keys/KeyFunctionKind.h"
#include "macros/MacroManager.h"
#include "macros/MacroStream.h"
#include "mainwindow/FooterActions.h"
#include "mainwindow/MacroManagerLaunch.h"
#include "profiles/ProfileStore.h"
#include "settings/MacroLibraryFile.h"
#include "settings/StateFile.h"

namespace tarnholt::testing {

// The keys the soak binds; key 101 shares its key-table entry with key 100, which is left alone.
inline constexpr std::size_t kBindingKeys[] = {1, 2, 3, 4, 5, 6, 7, 101};
inline constexpr int kIdentityBase = 26;
inline constexpr const char* kSoakProfile = "soak";

inline std::optional<int> macroIdentity(const MacroRecord& record) {
    if (record.isFree()) return std::nullopt;
    const auto events = macroEvents(MacroStreams::of(record));
    if (events.size() < 4) return std::nullopt;
    const int low = events[0].displayKey - 'A';
    const int high = events[2].displayKey - 'A';
    if (low < 0 || low >= kIdentityBase || high < 0 || high >= kIdentityBase) return std::nullopt;
    return low + kIdentityBase * high;
}

class MacroBindingWorld {
  public:
    explicit MacroBindingWorld(std::filesystem::path folder) : folder_(std::move(folder)) {
        std::filesystem::create_directories(folder_ / kProfileFolderName);
        emulator_.setMemory(factoryMemory());
        start();
    }
    ~MacroBindingWorld() { program_->link.close(); }

    // ---- the main window ----
    void save() {
        if (saveChanges(program_->footer) != FooterOutcome::Done) fail("保存 failed against the emulator");
        model_.saved = model_.current;
        checkKeyboard();
    }
    void cancel() {
        cancelChanges(program_->footer);
        model_.current = model_.saved;
    }
    // The window's close button (the shadow blocks are written), then a new process.
    void closeAndRestart() {
        if (!saveStateFile(folder_, settings(), StateBlocks::Shadow)) fail("close: state file not written");
        program_->link.close();
        program_.reset();
        start();
        model_.current = model_.saved;
    }
    void saveProfile() {
        ProfileStore store(folder_, settings(), prompter_);
        store.reload();
        if (store.saveAs(kSoakProfile).outcome != ProfileOutcome::Done) fail("profile not saved");
        model_.profile = model_.current;
    }
    void loadProfile() {
        if (!model_.profile) return;
        ProfileStore store(folder_, settings(), prompter_);
        store.reload();
        if (store.loadNamed(kSoakProfile).outcome != ProfileOutcome::Done) fail("profile not loaded");
        settleMacrosAfterProfileLoad(*program_->library, settings());
        // The window's refresh afterwards (message 0x77B) stores the configuration.
        if (!saveStateFile(folder_, settings(), StateBlocks::Current)) fail("profile load: state file not written");
        model_.current = *model_.profile;
        // Keys the profile binds to a deleted macro lose it: the deletion was confirmed.
        std::erase_if(model_.current, [&](const auto& b) { return model_.deleted.count(b.second) > 0; });
    }
    // The key dialog binds `key` to the macro of record `index` (one of the first 32).
    void bind(std::size_t key, std::size_t index) {
        const MacroLibrary& library = *program_->library;
        if (!macroReachesKeyboard(library, index)) return;
        const auto id = macroIdentity(library[index]);
        if (!id) return;
        KeyAssignmentResult result;
        result.currentKey = static_cast<std::uint8_t>(key);
        result.currentKeyCode = recordKeyCodes[key];
        result.resultKind = static_cast<std::uint8_t>(KeyFunctionKind::MacroKey);
        result.macroIndex = static_cast<int>(index);
        result.keyEnabled = true;
        if (!prepareKeyDialog(folder_, settings())) fail("key dialog: state file not read");
        if (!finishKeyAssignment(result, settings(), folder_,
                                 [&](SettingsImage& image) { buildMacroSlots(library, image); }))
            fail("key assignment failed");
        model_.current[key] = *id;
    }

    // ---- the macro manager ----
    void openManager() {
        session_ = std::make_unique<Session>();
        session_->manager.open(*program_->library, macroKeyUseForManager(settings(), folder_ / kProfileFolderName));
    }
    bool managerOpen() const { return session_ != nullptr; }
    MacroManager& manager() { return session_->manager; }
    FakePrompter& managerPrompter() { return session_->prompter; }
    // 新建, then the new macro's identity is recorded into it at once.
    void newMacro() {
        const std::size_t before = manager().macroNames().size();
        manager().newMacro();
        if (manager().macroNames().size() == before) return;
        record(nextId_++, {});
    }
    // Records the selected macro afresh: its identity, then `extra` key strokes.
    void record(int id, const std::vector<std::uint8_t>& extra) {
        MacroManager& m = manager();
        if (!m.selectedMacro()) return;
        m.toggleRecording();
        for (const int k : {id % kIdentityBase, id / kIdentityBase}) {
            m.onKeyTransition(static_cast<std::uint8_t>('A' + k), false);
            m.onKeyTransition(static_cast<std::uint8_t>('A' + k), true);
        }
        for (const std::uint8_t code : extra) {
            m.onKeyTransition(code, false);
            m.onKeyTransition(code, true);
        }
        m.toggleRecording();
    }
    // Records the selected macro again under its own identity.
    void rerecord(const std::vector<std::uint8_t>& extra) {
        const auto record = manager().selectedRecordIndex();
        if (!record) return;
        const auto id = macroIdentity(manager().workingLibrary()[*record]);
        if (id) this->record(*id, extra);
    }
    void deleteSelected(bool confirm) {
        session_->prompter.answers = {confirm ? PromptAnswer::Ok : PromptAnswer::Cancel};
        manager().deleteMacro();
        session_->prompter.answers.clear();
    }
    void managerOk() {
        MacroLibrary& library = *program_->library;
        std::map<int, bool> opened;
        for (const MacroRecord& record : library.records)
            if (const auto id = macroIdentity(record)) opened[*id] = true;
        const MacroManagerResult result = manager().accept(library);
        session_.reset();
        if (!finishMacroManager(library, result, settings(), folder_, prompter_)) fail("确定: files not saved");
        std::set<int> alive;
        for (const MacroRecord& record : library.records)
            if (const auto id = macroIdentity(record)) alive.insert(*id);
        for (const auto& [id, unused] : opened) {
            if (alive.count(id)) continue;
            model_.deleted.insert(id);
            std::erase_if(model_.current, [id](const auto& b) { return b.second == id; });
        }
    }
    void managerCancel() {
        session_->manager.close();
        session_.reset();
    }

    // ---- the checks ----
    // The first broken rule found, or empty.
    const std::string& violation() const { return violation_; }
    // What the keyboard plays after a 保存, from the configuration as it now is.
    void check() {
        auto image = std::make_unique<SettingsImage>(settings().image);
        buildMacroSlots(*program_->library, *image);
        checkPlayed(*image, "configuration");
    }
    std::string describe() const {
        std::string text;
        for (const auto& [key, id] : model_.current)
            text += " key" + std::to_string(key) + "->#" + std::to_string(id);
        return text.empty() ? " no key bound" : text;
    }
    Settings& settings() { return *program_->settings; }
    const MacroLibrary& library() const { return *program_->library; }
    KeyboardEmulator& emulator() { return emulator_; }

  private:
    class NullSink : public MessageSink {
      public:
        void post(const UserMessage&) override {}
    };
    struct Program {
        explicit Program(KeyboardEmulator& emulator, VirtualClock& clock, const std::filesystem::path& folder,
                         Prompter& prompter)
            : link(emulator, clock, *settings, sink), footer{*settings, link, sliders, state, prompter, folder} {
            footer.macroLibrary = library.get();
        }
        std::unique_ptr<Settings> settings = std::make_unique<Settings>();
        std::unique_ptr<MacroLibrary> library = std::make_unique<MacroLibrary>();
        NullSink sink;
        DeviceLink link;
        FakeSkinSliders sliders;
        MainWindowState state;
        FooterContext footer;
    };
    struct Session {
        FakeKeyboardHook hook;
        FakePerformanceCounter counter;
        FakePrompter prompter;
        MacroManager manager{hook, counter, prompter};
    };
    struct Model {
        std::map<std::size_t, int> current, saved;  // key -> macro identity
        std::optional<std::map<std::size_t, int>> profile;
        std::set<int> deleted;
    };

    // The start-up of the window: the library, the keyboard's read-out, the state file, commit.
    void start() {
        program_ = std::make_unique<Program>(emulator_, clock_, folder_, prompter_);
        if (!loadMacroLibraryFile(folder_, program_->library->bytes())) fail("start: library not read");
        DeviceLink& link = program_->link;
        if (!link.openCommandChannel() || !link.openEventChannel() || !link.startEventListener() ||
            !link.readAtStartUp())
            fail("start: the keyboard was not read");
        if (!loadStateFile(folder_, settings(), false)) fail("start: state file not read");
        auto writers = settings().lockWriters();
        settings().commit();
    }

    void fail(const std::string& what) {
        if (violation_.empty()) violation_ = what;
    }

    void checkPlayed(const SettingsImage& image, const char* where) {
        const MacroLibrary& library = *program_->library;
        for (const std::size_t key : kBindingKeys) {
            const auto entry = image.keyEntry(keySlot(key));
            const bool macro = entry[0] == key_entry::kMacro;
            const KeyFunctionRecord& function = settings().keyFunctionTable[key];
            const bool hostMacro = function.kind() == static_cast<std::uint8_t>(KeyFunctionKind::MacroKey);
            const auto bound = model_.current.find(key);
            const std::string name = std::string(where) + ": key " + std::to_string(key);
            if (bound == model_.current.end()) {
                if (macro || hostMacro) fail(name + " plays a macro it was never bound to");
                continue;
            }
            if (!macro || !hostMacro) {
                fail(name + " lost macro #" + std::to_string(bound->second) + " without a deletion");
                continue;
            }
            const std::size_t index = entry[2];
            if (function.data()[2] != index) fail(name + ": key table and key function name other macros");
            if (model_.deleted.count(bound->second)) {
                if (!library[index].isFree())
                    fail(name + " was bound to deleted macro #" + std::to_string(bound->second) +
                         ", its record now holds another");
                continue;
            }
            const auto id = macroIdentity(library[index]);
            if (id != bound->second) {
                fail(name + " bound to macro #" + std::to_string(bound->second) + " plays record " +
                     std::to_string(index) + (id ? " (#" + std::to_string(*id) + ")" : " (no macro)"));
                continue;
            }
            if (!std::ranges::equal(image.macroSlot(index), makeMacroSlot(library[index]).bytes))
                fail(name + ": slot " + std::to_string(index) + " does not hold its macro's events");
        }
    }

    // After a 保存: the keyboard's own memory plays what the configuration says.
    void checkKeyboard() {
        const KeyboardMemory memory = emulator_.memory();
        auto image = std::make_unique<SettingsImage>(settings().image);
        std::ranges::copy(memory.keyTable, image->keyTable().begin());
        for (std::size_t i = 0; i < image_layout::kMacroSlotCount; ++i)
            std::ranges::copy(memory.macroSlot(i), image->macroSlot(i).begin());
        checkPlayed(*image, "keyboard");
    }

    std::filesystem::path folder_;
    VirtualClock clock_;
    KeyboardEmulator emulator_{EmulatorOptions{.pacer = &clock_, .stateFile = {}}};
    FakePrompter prompter_;
    std::unique_ptr<Program> program_;
    std::unique_ptr<Session> session_;
    Model model_;
    int nextId_ = 0;
    std::string violation_;
};

}  // namespace tarnholt::testing
