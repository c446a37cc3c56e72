// tarnholt-cli: the configuration tool without a window, for scripting and trying things out.

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "CliRegistry.h"
#include "device/emulator/EmulatorFaults.h"
#include "common/CommandLine.h"
#include "common/PathText.h"
#include "settings/ProgramFolder.h"

namespace tarnholt::cli {

CliRegistry& CliRegistry::instance() {
    static CliRegistry registry;
    return registry;
}

void CliRegistry::add(CliCommand command) {
    std::string name = command.name;
    commands_.emplace(std::move(name), std::move(command));
}

const CliCommand* CliRegistry::find(const std::string& name) const {
    const auto it = commands_.find(name);
    return it == commands_.end() ? nullptr : &it->second;
}

std::optional<ProgramFolders> resolveFolders(CliContext& context) {
    auto found = prepareProgramFolders(pathFromUtf8(context.options.folder));
    if (!found) {
        context.err << "tarnholt-cli: " << found.error() << " (use --folder=DIR)\n";
        return std::nullopt;
    }
    return *found;
}

namespace {
void printUsage(std::ostream& out) {
    out << "usage: tarnholt-cli [--emulate[=STATE_FILE]] [--folder=DIR] [--trace=FILE] COMMAND [ARG...]\n"
           "testing aid: --emulate-faults=FAULT[,FAULT...] with --emulate switches the emulator's faults\n"
           "  on for the run (" +
               emulatorFaultNames() +
               ")\n"
               "commands:\n";
    for (const auto& [name, command] : CliRegistry::instance().commands()) {
        std::string usage = command.usage.empty() ? name : command.usage;
        out << "  " << usage;
        if (usage.size() < 30)
            out << std::string(30 - usage.size(), ' ');
        else
            out << "\n  " << std::string(30, ' ');
        out << command.help << "\n";
    }
}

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
            break;
        }
    }
    if (i >= argc) {
        printUsage(std::cerr);
        return kExitUsage;
    }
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
    return command->run(context);
}

}  // namespace tarnholt::cli

int main(int argc, char** argv) {
    tarnholt::useUtf8Console();
    std::vector<std::string> arguments = tarnholt::commandLineArguments(argc, argv);
    std::vector<char*> pointers;
    for (auto& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    return tarnholt::cli::run(static_cast<int>(arguments.size()), pointers.data());
}
