/*
 * streamsOf encodes key events into the two parallel MacroStreams, libraryOf copies named macros
 * into consecutive records of a fresh MacroLibrary, and ManagerRig builds a MacroManager over a
 * fake hook, counter and prompter. Tests send key transitions through press and release. They use
 * inStep to check that the manager's event list, current streams and stored record agree.
 */
#pragma once
// Builders for macro tests: streams written byte by byte (the encoding the file and the keyboard
// hold), libraries of named macros, and a manager wired to fakes.

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "fakes/FakeKeyboardHook.h"
#include "fakes/FakePerformanceCounter.h"
#include "fakes/FakePrompter.h"
#include "keycodes/KeyCodeTable.h"
#include "macros/MacroLibrary.h"
#include "macros/MacroManager.h"
#include "macros/MacroStream.h"

namespace tarnholt::testing {

// One key transition: code is the value the display stream holds, release sets the top bit of the
// first byte, and delay defaults to 1.
struct Ev {
    std::uint8_t code;
    bool release;
    std::uint16_t delay = 1;
};
inline constexpr std::uint8_t A = 0x41, B = 0x42, C = 0x43, LShift = 0xA0;

// Each event takes 2 bytes at offset p in both streams, or 4 bytes when its delay is 127 or more.
// In that case the first byte's low bits read 0x7F and the delay follows high byte first, so a
// release with delay 300 writes 0xFF, code, 0x01, 0x2C. Only the device stream's second byte goes
// through usageOf.
inline MacroStreams streamsOf(std::initializer_list<Ev> events) {
    MacroStreams s;
    std::size_t p = 0;
    for (const Ev& e : events) {
        const std::uint8_t bit = e.release ? 0x80 : 0x00;
        const bool big = e.delay >= 127;
        for (auto* stream : {&s.device, &s.display}) {
            (*stream)[p] = big ? (bit | 0x7F) : static_cast<std::uint8_t>(bit | e.delay);
            (*stream)[p + 1] = stream == &s.device ? usageOf(e.code) : e.code;
            if (big) {
                (*stream)[p + 2] = static_cast<std::uint8_t>(e.delay >> 8);
                (*stream)[p + 3] = static_cast<std::uint8_t>(e.delay & 0xFF);
            }
        }
        p += big ? 4 : 2;
    }
    return s;
}

struct NamedMacro {
    std::string name;
    std::uint16_t loops = 1;
    MacroStreams streams{};
    bool recordDelays = false;
};

inline std::unique_ptr<MacroLibrary> libraryOf(const std::vector<NamedMacro>& macros) {
    auto library = std::make_unique<MacroLibrary>();
    for (std::size_t i = 0; i < macros.size(); ++i) {
        // Macro i lands in record i; flags is 1 only when recordDelays is set.
        MacroRecord& record = (*library)[i];
        record.setName(macros[i].name);
        record.setLoopCount(macros[i].loops);
        record.flags() = macros[i].recordDelays ? 1 : 0;
        macros[i].streams.storeInto(record);
    }
    return library;
}

using Lines = std::vector<std::string>;

struct ManagerRig {
    FakeKeyboardHook hook;
    FakePerformanceCounter counter;
    FakePrompter prompter;
    MacroManager manager{hook, counter, prompter};

    void press(std::uint8_t code) { manager.onKeyTransition(code, false); }
    void release(std::uint8_t code) { manager.onKeyTransition(code, true); }
    // The event list must always be what the streams render, and the record must hold the streams.
    bool inStep() const {
        if (manager.eventLines() != renderMacroLines(manager.currentMacro())) return false;
        const auto selected = manager.selectedMacro();
        // With no macro selected only the rendering check counts; otherwise the record behind the
        // selected row must decode to the current streams.
        return !selected || MacroStreams::of(manager.workingLibrary()[manager.recordOfRow(*selected)]) == manager.currentMacro();
    }
};

}  // namespace tarnholt::testing
