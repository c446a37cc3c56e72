#pragma once
// Macros in the readable files: one macro is its name, loop count and events
//   {"name": "Fire", "loops": 1, "events": [{"key": "Q", "down": true}, {"delay_ms": 50},
//                                           {"key": "Q", "down": false}, {"mouse": "left", "down": true}]}
// where a delay belongs to the event after it (none: no delay). A macro file
// ("tarnholt-macros") holds a list of them; a configuration file holds those its keys use.
//
// Importing adds a macro to the library unless it is there already: a macro of the same name with
// the same loop count and events is reused; a name taken by other events gets the first free
// "NAME 2", "NAME 3", …. New macros take the lowest free records among the keyboard's 32; no
// record moves, so no key bound to an existing macro changes its macro. More are refused.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/ExchangeFile.h"
#include "macros/MacroLibrary.h"
#include "macros/MacroStream.h"

namespace tarnholt::exchange {

// A loop count is what the record holds: 16 bits.
inline constexpr int kMaxLoopCount = 0xFFFF;

struct MacroDefinition {
    std::string name;
    std::uint16_t loops = 1;
    MacroStreams streams;
    bool operator==(const MacroDefinition&) const = default;

    static MacroDefinition of(const MacroRecord& record);
    // A record holding it under `name` (the record-delays option on when it has delays).
    MacroRecord record(const std::string& recordName) const;
    bool sameMacroAs(const MacroRecord& record) const;  // loops and both streams
};

// Where a macro of a file ends up in the library.
struct MacroPlacement {
    std::size_t index = 0;  // its record
    std::string name;       // its name there
    bool reused = false;    // the record was there already with this name and these events
};

// The macros of a file, checked and placed.
struct MacroImport {
    std::vector<MacroDefinition> macros;
    std::vector<MacroPlacement> placements;  // one per macro
};

// The file of the named records `indexes` of the library.
std::string writeMacroFile(const MacroLibrary& library, std::span<const std::size_t> indexes);

// Reads and checks a macro file against the library it is to go into. Either the macros come
// back, or the problems (and then nothing may be changed).
struct MacroFileRead {
    std::optional<MacroImport> import;
    Problems problems;
};
MacroFileRead readMacroFile(std::string_view text, const MacroLibrary& library);

// Writes the new macros of an import into their records (reused ones are there already).
void addImportedMacros(const MacroImport& import, MacroLibrary& library);

}  // namespace tarnholt::exchange
