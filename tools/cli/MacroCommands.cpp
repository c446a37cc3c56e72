// Shows the macro library file: the macros it holds and the event list of one of them, with the
// lines the macro manager shows.

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "CliRegistry.h"
#include "common/BlockFile.h"
#include "common/PathText.h"
#include "macros/MacroLibrary.h"
#include "macros/MacroStream.h"
#include "settings/MacroLibraryFile.h"
#include "settings/ProgramFolder.h"

namespace tarnholt::cli {
namespace {

// Reads the library without creating the file: looking must not write.
std::unique_ptr<MacroLibrary> readLibrary(CliContext& context) {
    const auto folders = resolveFolders(context);
    if (!folders) return nullptr;
    auto library = std::make_unique<MacroLibrary>();
    const std::filesystem::path path = macroLibraryFilePath(folders->data);
    const auto read = readFileBlocks(path, {library->bytes()});
    if (!read) {
        context.err << "tarnholt-cli: " << read.error() << "\n";
        return nullptr;
    }
    if (!read->found) {
        context.err << "tarnholt-cli: no macro library " << pathToUtf8(path) << "\n";
        return nullptr;
    }
    if (read->bytesRead < kMacroLibraryFileSize)
        context.err << "tarnholt-cli: " << pathToUtf8(path) << " holds only " << read->bytesRead << " of "
                    << kMacroLibraryFileSize << " bytes; the rest reads as free records\n";
    return library;
}

std::string padded(std::size_t value, int width) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%*zu", width, value);
    return buffer;
}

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
    const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), index);
    if (error != std::errc() || end != argument.data() + argument.size() ||
        index >= macro_layout::kRecordCount) {
        context.err << "tarnholt-cli: macro show: N must be a record index 0.."
                    << macro_layout::kRecordCount - 1 << ", not \"" << argument << "\"\n";
        return kExitUsage;
    }
    if (library[index].isFree()) {
        context.err << "tarnholt-cli: macro show: record " << index << " is free\n";
        return kExitUsage;
    }
    for (const std::string& line : renderMacroLines(MacroStreams::of(library[index])))
        context.out << line << "\n";
    return kExitOk;
}

int runMacro(CliContext& context) {
    const auto& args = context.args;
    const bool list = args.size() == 1 && args[0] == "list";
    const bool show = args.size() == 2 && args[0] == "show";
    if (!list && !show) {
        context.err << "usage: tarnholt-cli [--folder=DIR] macro list | macro show N\n";
        return kExitUsage;
    }
    const auto library = readLibrary(context);
    if (!library) return kExitUsage;
    return list ? listMacros(context, *library) : showMacro(context, *library, args[1]);
}

const CliRegistration macroCommands{
    {"macro", "macro list | macro show N",
     "list the macros of MacroDefine.bin (index, loops, events, name), or one macro's event list", runMacro,
     readsOnly}};

}  // namespace
}  // namespace tarnholt::cli
