// tarnholt-cli: the configuration tool without a window, for scripting and trying things out.

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "CliRegistry.h"
#include "device/emulator/EmulatorFaults.h"
#include "common/CommandLine.h"
#include "common/InterfaceText.h"
#include "common/InstanceLock.h"
#include "common/PathText.h"
#include "common/ProgramVersion.h"
#include "settings/ProgramFolder.h"

namespace tarnholt::cli {

// The registry is a function-local static, so it is built on the first call even when that call
// comes during static initialization of another file.
CliRegistry& CliRegistry::instance() {
    static CliRegistry registry;
    return registry;
}

void CliRegistry::add(CliCommand command) {
    // The name is copied out first, so the key never depends on a command that has already been
    // moved into the map.
    std::string name = command.name;
    commands_.emplace(std::move(name), std::move(command));
}

// Returns a pointer into the registry's map, or null when no command has that name.
const CliCommand* CliRegistry::find(const std::string& name) const {
    const auto it = commands_.find(name);
    return it == commands_.end() ? nullptr : &it->second;
}

// An empty --folder value passes an empty path to prepareProgramFolders. On failure the error and
// a --folder hint are printed, and callers turn nullopt into kExitUsage.
std::optional<ProgramFolders> resolveFolders(CliContext& context) {
    auto found = prepareProgramFolders(pathFromUtf8(context.options.folder));
    if (!found) {
        context.err << "tarnholt-cli: " << found.error() << " (use --folder=DIR)\n";
        return std::nullopt;
    }
    return *found;
}

// A writes predicate that always says no, so main skips the window check.
bool readsOnly(const std::vector<std::string>&) {
    return false;
}

namespace {

constexpr const char* kWindowRunning =
    "tarnholt-cli: the Tarnholt window is running and alone drives the keyboard: make the change "
    "there, or close the window and try again (commands that only read work meanwhile)\n";

// Whether the window of this user's login holds its instance lock.
bool windowRunning() {
    // If there is no lock location, the window is taken as not running.
    const auto location = instanceLockLocation();
    return location && InstanceLock::isHeld(*location);
}

void printUsage(std::ostream& out) {
    out << "usage: tarnholt-cli [--emulate[=STATE_FILE]] [--folder=DIR] [--trace=FILE] COMMAND [ARG...]\n"
           "       tarnholt-cli --help | --version\n"
           "The Tarnholt gaming keyboard's configuration tool without a window.\n"
           "options:\n"
           "  --emulate[=STATE_FILE]  the built-in keyboard emulator instead of the keyboard (its memory\n"
           "                          kept in STATE_FILE)\n"
           "  --folder=DIR            the data folder (keymap.bin, MacroDefine.bin, Configure/); from the\n"
           "                          build folder also the skin's and VER.bin's\n"
           "  --trace=FILE            append every report exchanged with the keyboard to FILE\n"
           "  --emulate-faults=FAULT[,FAULT...]\n"
           "                          testing aid, with --emulate: the emulator's faults for the run\n"
           "                          (" +
               emulatorFaultNames() +
               ")\n"
               "  --help                  print this help and exit\n"
               "  --version               print the version and exit\n"
               "commands:\n";
    // Usages shorter than 29 characters are padded to 30 columns, which keeps at least two spaces.
    // For example, "version" gets 23 spaces. Longer usages put the help on the next line, indented
    // 32 columns.
    for (const auto& [name, command] : CliRegistry::instance().commands()) {
        std::string usage = command.usage.empty() ? name : command.usage;
        out << "  " << usage;
        // At least two spaces between a command and its help: the manual page's command list is
        // read from this (packaging/linux/man/command-list.sh).
        if (usage.size() < 29)
            out << std::string(30 - usage.size(), ' ');
        else
            out << "\n  " << std::string(30, ' ');
        out << command.help << "\n";
    }
    out << "exit status: 0 success; 1 bad usage or an out-of-range value (nothing sent); 2 no keyboard\n"
           "  found, or one this user may not open; 3 the keyboard stopped answering; 4 the Tarnholt\n"
           "  window is running (commands that write are left to it)\n";
}

// Matches "--name" or "--name=VALUE". Bare "--name" gives an empty value, while "--namex" does not
// match, e.g. "--folder=d" gives "d" and "--folderx" gives false.
bool takeOption(std::string_view arg, std::string_view name, std::string& value) {
    if (arg.substr(0, name.size()) != name) return false;
    if (arg.size() == name.size()) {
        value.clear();
        return true;
    }
    if (arg[name.size()] != '=') return false;
    value = std::string(arg.substr(name.size() + 1));
    return true;
}
}  // namespace

int run(int argc, char** argv) {
    CliOptions options;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::string value;
        if (arg == "--help" || arg == "-h") {
            printUsage(std::cout);
            return kExitOk;
        } else if (arg == "--version") {
            std::cout << "tarnholt-cli " << kProgramVersion << "\n";
            return kExitOk;
        } else if (takeOption(arg, "--emulate-faults", value)) {
            auto faults = parseEmulatorFaults(value);
            if (!faults) {
                std::cerr << "tarnholt-cli: --emulate-faults: " << faults.error() << "\n";
                return kExitUsage;
            }
            options.emulateFaults = std::move(*faults);
        } else if (takeOption(arg, "--emulate", value)) {
            options.emulate = value;
        } else if (takeOption(arg, "--folder", value) && !value.empty()) {
            options.folder = value;
        } else if (takeOption(arg, "--trace", value) && !value.empty()) {
            options.trace = value;
        } else if (arg.starts_with("-")) {
            std::cerr << "tarnholt-cli: unknown option " << arg << "\n";
            printUsage(std::cerr);
            return kExitUsage;
        } else {
            // The first argument not starting with "-" is the command. Anything after it goes to
            // the command, even if it starts with "-".
            break;
        }
    }
    if (i >= argc) {
        printUsage(std::cerr);
        return kExitUsage;
    }
    // A bare --emulate sets emulate to an empty value, which still counts as given here.
    if (!options.emulateFaults.empty() && !options.emulate) {
        std::cerr << "tarnholt-cli: --emulate-faults needs --emulate\n";
        return kExitUsage;
    }
    const CliCommand* command = CliRegistry::instance().find(argv[i]);
    if (command == nullptr) {
        std::cerr << "tarnholt-cli: unknown command " << argv[i] << "\n";
        printUsage(std::cerr);
        return kExitUsage;
    }
    CliContext context{options, {argv + i + 1, argv + argc}, std::cout, std::cerr};
    // A command with no writes predicate counts as writing. The lock is checked before the command
    // runs, so a refused command does nothing.
    if ((command->writes == nullptr || command->writes(context.args)) && windowRunning()) {
        std::cerr << kWindowRunning;
        return kExitWindowRunning;
    }
    return command->run(context);
}

}  // namespace tarnholt::cli

int main(int argc, char** argv) {
    tarnholt::useUtf8Console();
    // The command-line tool speaks English whatever the window's language is.
    tarnholt::setInterfaceLanguage(tarnholt::Language::English);
    // run sees argc and argv rebuilt from commandLineArguments, ending in a null pointer like
    // argv. The pointers point into `arguments`, which must outlive the call.
    std::vector<std::string> arguments = tarnholt::commandLineArguments(argc, argv);
    std::vector<char*> pointers;
    for (auto& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    return tarnholt::cli::run(static_cast<int>(arguments.size()), pointers.data());
}
