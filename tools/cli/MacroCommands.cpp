// Shows the macro library file: the macros it holds and the event list of one of them, with the
// lines the macro manager shows.

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>
#include <algorithm>

#include "CliFiles.h"
#include "CliRegistry.h"
#include "common/BlockFile.h"
#include "common/PathText.h"
#include "exchange/MacroFile.h"
#include "macros/MacroLibrary.h"
#include "macros/MacroStream.h"
#include "settings/MacroLibraryFile.h"
#include "settings/ProgramFolder.h"

namespace tarnholt::cli {
namespace {

// Right-aligns the number in `width` columns, e.g. padded(3, 5) gives "    3"; longer numbers
// simply take more room.
std::string padded(std::size_t value, int width) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%*zu", width, value);
    return buffer;
}

// Every record index is visited and free records are skipped. The event count comes from decoding
// the record's streams, and records the keyboard never receives are marked.
int listMacros(CliContext& context, const MacroLibrary& library) {
    context.out << "index loops events name\n";
    for (std::size_t i = 0; i < macro_layout::kRecordCount; ++i) {
        const MacroRecord& record = library[i];
        if (record.isFree()) continue;
        context.out << padded(i, 5) << " " << padded(record.loopCount(), 5) << " "
                    << padded(macroEvents(MacroStreams::of(record)).size(), 6) << " " << record.name();
        if (!macroReachesKeyboard(library, i)) context.out << "  (not sent to the keyboard)";
        context.out << "\n";
    }
    return kExitOk;
}

int showMacro(CliContext& context, const MacroLibrary& library, const std::string& argument) {
    std::size_t index = 0;
    // The whole argument must be decimal digits that fit in size_t and name an existing record.
    // "3x", "", " 3", "-1" and overflowing numbers are all refused.
    const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), index);
    if (error != std::errc() || end != argument.data() + argument.size() ||
        index >= macro_layout::kRecordCount) {
        context.err << "tarnholt-cli: macro show: N must be a record index 0.."
                    << macro_layout::kRecordCount - 1 << ", not \"" << argument << "\"\n";
        return kExitUsage;
    }
    // A free record has nothing to show, so it is reported as an error.
    if (library[index].isFree()) {
        context.err << "tarnholt-cli: macro show: record " << index << " is free\n";
        return kExitUsage;
    }
    for (const std::string& line : renderMacroLines(MacroStreams::of(library[index])))
        context.out << line << "\n";
    return kExitOk;
}

constexpr const char* kMacroUsage = "macro list | macro show N | macro export NAME... FILE | macro import FILE";

// The named macros into a file (or standard output for "-").
int exportMacros(CliContext& context, const std::vector<std::string>& names, const std::string& file) {
    const auto library = readMacroLibrary(context, false);
    if (!library) return kExitUsage;
    std::vector<std::size_t> indexes;
    for (const std::string& name : names) {
        std::size_t i = 0;
        // This is a linear search for the first non-free record with exactly this name; if two
        // records share a name, the lower index wins.
        while (i < macro_layout::kRecordCount && ((*library)[i].isFree() || (*library)[i].name() != name))
            ++i;
        if (i == macro_layout::kRecordCount) {
            context.err << "tarnholt-cli: macro export: no macro is named \"" << name
                        << "\" (tarnholt-cli macro list shows the names)\n";
            return kExitUsage;
        }
        // A name given twice is exported once, with indexes kept in the order they were first
        // named.
        if (std::ranges::find(indexes, i) == indexes.end()) indexes.push_back(i);
    }
    return writeExchangeOutput(context, file, exchange::writeMacroFile(*library, indexes)) ? kExitOk : kExitUsage;
}

// A macro file's macros into the library: checked whole first, then "MacroDefine.bin" is saved.
int importMacros(CliContext& context, const std::string& file) {
    // The file is read and checked whole against the library before anything is added, so a file
    // with problems leaves the library untouched.
    const auto text = readExchangeInput(context, file);
    if (!text) return kExitUsage;
    const auto library = readMacroLibrary(context, true);
    if (!library) return kExitUsage;
    const exchange::MacroFileRead read = exchange::readMacroFile(*text, *library);
    if (!read.import) {
        return refuseExchangeInput(context, file, read.problems);
    }
    // Macros are added only to the in-memory library. If resolving the folders or saving then
    // fails, nothing reaches disk.
    exchange::addImportedMacros(*read.import, *library);
    const auto folders = resolveFolders(context);
    if (!folders) return kExitUsage;
    if (const Status saved = saveMacroLibraryFile(folders->data, library->bytes()); !saved) {
        context.err << "tarnholt-cli: " << kMacroLibraryFileName << " was not saved: " << saved.error() << "\n";
        return kExitUsage;
    }
    // Each placement is reported; a reused one means the library already held that macro.
    for (const auto& placed : read.import->placements)
        context.out << (placed.reused ? "already there: " : "added: ") << placed.index << " " << placed.name << "\n";
    return kExitOk;
}

// Only `macro import` writes "MacroDefine.bin".
bool importsMacros(const std::vector<std::string>& args) {
    // This is macro's writes predicate. Only `import` makes main check for the running window, so
    // list, show and export run alongside it.
    return !args.empty() && args[0] == "import";
}

int runMacro(CliContext& context) {
    const auto& args = context.args;
    // Each sub-command is matched by its exact argument count. Unmatched combinations fall to the
    // usage message, e.g. "show" with no N or "export FILE" with no names.
    const bool list = args.size() == 1 && args[0] == "list";
    const bool show = args.size() == 2 && args[0] == "show";
    if (args.size() >= 3 && args[0] == "export")
        return exportMacros(context, {args.begin() + 1, args.end() - 1}, args.back());
    if (args.size() == 2 && args[0] == "import") return importMacros(context, args[1]);
    if (!list && !show) {
        context.err << "usage: tarnholt-cli [--folder=DIR] " << kMacroUsage << "\n";
        return kExitUsage;
    }
    // list and show read the library only after the arguments have passed the check.
    const auto library = readMacroLibrary(context, false);
    if (!library) return kExitUsage;
    return list ? listMacros(context, *library) : showMacro(context, *library, args[1]);
}

const CliRegistration macroCommands{
    {"macro", kMacroUsage,
     "list the macros of MacroDefine.bin (index, loops, events, name), show one macro's event list, write "
     "macros to a readable file or add a file's macros to the library (FILE - : standard output/input)",
     runMacro, importsMacros}};

}  // namespace
}  // namespace tarnholt::cli
