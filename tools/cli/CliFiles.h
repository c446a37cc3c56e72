#pragma once
// Files the commands share: the macro library read without creating it, and the readable
// configuration files, where "-" stands for standard input or output.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "CliRegistry.h"
#include "exchange/ExchangeFile.h"
#include "macros/MacroLibrary.h"

namespace tarnholt::cli {

// "MacroDefine.bin" of the data folder; looking must not write, so a missing file is not made.
// Missing: an error, or with `missingIsEmpty` an empty library. On failure it says why.
std::unique_ptr<MacroLibrary> readMacroLibrary(CliContext& context, bool missingIsEmpty);

// The text of FILE, or of standard input for "-"; on failure it says why.
std::optional<std::string> readExchangeInput(CliContext& context, const std::string& name);
// Writes the text to FILE (replaced whole), or to standard output for "-"; on failure it says why.
bool writeExchangeOutput(CliContext& context, const std::string& name, std::string_view text);
// Says that FILE was refused as a whole, with each problem by its JSON path; the usage exit code.
int refuseExchangeInput(CliContext& context, const std::string& name, const exchange::Problems& problems);

}  // namespace tarnholt::cli
