/*
 * Reads and writes the files the commands share, and reports each failure as one "tarnholt-cli:"
 * line on context.err, so callers only pass on a null pointer, nullopt, false or an exit code. The
 * macro library is read straight into a new library's bytes and never created on disk. Exchange
 * text comes from a file or standard input, and goes to a file or standard output, with "-"
 * choosing the stream.
 */
#include "CliFiles.h"

#include <filesystem>
#include <iostream>
#include <ostream>

#include "common/BlockFile.h"
#include "common/PathText.h"
#include "exchange/ExchangeFile.h"
#include "settings/MacroLibraryFile.h"

namespace tarnholt::cli {

std::unique_ptr<MacroLibrary> readMacroLibrary(CliContext& context, bool missingIsEmpty) {
    const auto folders = resolveFolders(context);
    // resolveFolders has already printed why, so nothing more is said here.
    if (!folders) return nullptr;
    auto library = std::make_unique<MacroLibrary>();
    const std::filesystem::path path = macroLibraryFilePath(folders->data);
    // The file is read directly into the library's own buffer, so the returned library holds
    // whatever was read.
    const auto read = readFileBlocks(path, {library->bytes()});
    if (!read) {
        context.err << "tarnholt-cli: " << read.error() << "\n";
        return nullptr;
    }
    if (!read->found) {
        if (missingIsEmpty) return library;
        context.err << "tarnholt-cli: no macro library " << pathToUtf8(path) << "\n";
        return nullptr;
    }
    // A short file is only a warning: the library is still returned.
    if (read->bytesRead < kMacroLibraryFileSize)
        context.err << "tarnholt-cli: " << pathToUtf8(path) << " holds only " << read->bytesRead << " of "
                    << kMacroLibraryFileSize << " bytes; the rest reads as free records\n";
    return library;
}

std::optional<std::string> readExchangeInput(CliContext& context, const std::string& name) {
    // Only the exact text "-" picks standard input; any other name, even "./-", is taken as a
    // path.
    auto text = name == "-" ? exchange::readExchangeText(std::cin) : exchange::readExchangeFile(pathFromUtf8(name));
    if (!text) {
        context.err << "tarnholt-cli: " << (name == "-" ? "standard input" : name) << ": " << text.error()
                    << "; nothing was changed\n";
        return std::nullopt;
    }
    return std::move(*text);
}

bool writeExchangeOutput(CliContext& context, const std::string& name, std::string_view text) {
    if (name == "-") {
        context.out << text;
        context.out.flush();
        // Success on standard output is judged by the stream's state after the flush, and a
        // failure there prints nothing to err.
        return static_cast<bool>(context.out);
    }
    if (const Status written = exchange::writeExchangeFile(pathFromUtf8(name), text); !written) {
        context.err << "tarnholt-cli: " << name << " was not written: " << written.error() << "\n";
        return false;
    }
    return true;
}

int refuseExchangeInput(CliContext& context, const std::string& name, const exchange::Problems& problems) {
    context.err << "tarnholt-cli: " << (name == "-" ? "standard input" : name) << " is refused; nothing was changed:\n";
    for (const auto& problem : problems) context.err << "  " << problem.text() << "\n";
    // Returns the usage code so a command can end with `return refuseExchangeInput(...)`.
    return kExitUsage;
}

}  // namespace tarnholt::cli
