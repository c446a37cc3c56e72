// The keyboard's configuration as a readable file: `export` writes it with the macros its keys
// use, `import` checks a file whole and then puts it on the keyboard like `set` and `assign`.

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "CliFiles.h"
#include "CliRegistry.h"
#include "CliSession.h"
#include "common/Message.h"
#include "exchange/ConfigFile.h"
#include "settings/MacroLibraryFile.h"
#include "settings/StateFile.h"

namespace tarnholt::cli {
namespace {

int usage(CliContext& context, const char* form) {
    context.err << "usage: tarnholt-cli [--emulate[=STATE_FILE]] [--folder=DIR] " << form << "\n";
    return kExitUsage;
}

int runExport(CliContext& context) {
    if (context.args.size() != 1) return usage(context, "export FILE (- for standard output)");
    const std::string& file = context.args[0];
    auto session = CliSession::open(context);
    if (!session) return session.exitCode;
    // The host-side key functions (host action paths) live in the state file; looking must not
    // write, so a missing one is not made.
    std::error_code error;
    if (std::filesystem::exists(stateFilePath(session->folders().data), error)) {
        if (const Status loaded = session->loadStateFile(); !loaded) {
            context.err << "tarnholt-cli: " << loaded.error() << "\n";
            return kExitUsage;
        }
    }
    const auto library = readMacroLibrary(context, true);
    if (!library) return kExitUsage;
    const exchange::ConfigWriting writing = exchange::writeConfigFile(session->settings(), *library);
    for (const Message& warning : writing.warnings)
        context.err << "tarnholt-cli: warning: " << warning.in(Language::English) << "\n";
    return writeExchangeOutput(context, file, writing.text) ? kExitOk : kExitUsage;
}

int runImport(CliContext& context) {
    if (context.args.size() != 1) return usage(context, "import FILE (- for standard input)");
    const std::string& file = context.args[0];
    // The whole file is checked before the keyboard is opened or any file touched.
    const auto text = readExchangeInput(context, file);
    if (!text) return kExitUsage;
    const auto library = readMacroLibrary(context, true);
    if (!library) return kExitUsage;
    const exchange::ConfigFileRead read = exchange::readConfigFile(*text, *library);
    if (!read.import) {
        return refuseExchangeInput(context, file, read.problems);
    }
    for (const Message& warning : read.import->warnings)
        context.err << "tarnholt-cli: warning: " << warning.in(Language::English) << "\n";

    auto session = CliSession::open(context);
    if (!session) return session.exitCode;
    // A state file that cannot be read is not overwritten: nothing is changed then.
    if (const Status loaded = session->loadStateFile(); !loaded) {
        context.err << "tarnholt-cli: " << loaded.error() << "; nothing was changed\n";
        return kExitUsage;
    }
    exchange::applyConfigImport(*read.import, session->settings(), *library);
    // The macros go first: keys on the keyboard must never name a macro the library lacks.
    std::size_t added = 0;
    for (const auto& placed : read.import->macros.placements)
        if (!placed.reused) ++added;
    if (added > 0) {
        if (const Status saved = saveMacroLibraryFile(session->folders().data, library->bytes()); !saved) {
            context.err << "tarnholt-cli: " << kMacroLibraryFileName << " was not saved: " << saved.error()
                        << "; nothing was sent\n";
            return kExitUsage;
        }
    }
    for (const auto& placed : read.import->macros.placements)
        context.out << (placed.reused ? "macro already there: " : "macro added: ") << placed.index << " "
                    << placed.name << "\n";
    return session->sync(context);
}

const CliRegistration exportCommand{
    {"export", "export FILE",
     "write the keyboard's configuration with the macros its keys use to a readable JSON file (- : standard output)",
     runExport, readsOnly}};
const CliRegistration importCommand{
    {"import", "import FILE",
     "check a configuration file whole, then write its settings, keys and macros to the keyboard and the "
     "library (- : standard input)",
     runImport}};

}  // namespace
}  // namespace tarnholt::cli
