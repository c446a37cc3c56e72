#pragma once
// One macro as JSON and back, and the placing of a file's macros in the library; shared by the
// macro and the configuration files. Used inside this folder only.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "exchange/ExchangeJson.h"
#include "exchange/MacroFile.h"

namespace tarnholt::exchange {

Json macroJson(const MacroDefinition& macro);
// The macro at `path`, checked: name, loop count, events that fit into 190 bytes.
std::optional<MacroDefinition> readMacro(const Json& value, const std::string& path, Problems& problems);
// The "macros" list at `path` (absent: none), every macro checked and placed in `library`.
std::optional<MacroImport> readMacroList(const Json* list, const std::string& path, const MacroLibrary& library,
                                         Problems& problems);

}  // namespace tarnholt::exchange
