#pragma once
// The command-line tool's commands. Each group of commands lives in its own file and registers
// itself with a static CliRegistration, so adding a command never touches another file.

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "settings/ProgramFolder.h"

namespace tarnholt::cli {

// Exit codes of the tool.
inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 1;       // bad usage or an out-of-range value; nothing was sent
inline constexpr int kExitNoKeyboard = 2;  // no keyboard found, or one this user may not open
inline constexpr int kExitNoAnswer = 3;    // the keyboard stopped answering
inline constexpr int kExitWindowRunning = 4;  // the window runs: it alone writes; nothing was done

struct CliOptions {
    std::optional<std::string> emulate;  // set: use the emulator; non-empty: its memory file
    std::string folder;                  // program and data folder; empty: the executable's
    std::string trace;                   // file that every report is appended to; empty: none
    std::vector<std::string> emulateFaults;  // emulator faults for this run (EmulatorFaults.h)
};

struct CliContext {
    CliOptions options;
    std::vector<std::string> args;  // the arguments after the command's name
    std::ostream& out;
    std::ostream& err;
};

struct CliCommand {
    std::string name;
    std::string usage;  // shown in the help, e.g. "show [--json]"
    std::string help;   // one line
    std::function<int(CliContext&)> run;
    // Whether a run with these arguments writes to the keyboard or to the files the window keeps
    // ("keymap.bin", "MacroDefine.bin"): while the window runs such a run is refused, so the two
    // never drive the keyboard at once and the window's view never goes stale. Unset: it writes.
    bool (*writes)(const std::vector<std::string>& args) = nullptr;
};

// For the `writes` of a command that only reads.
bool readsOnly(const std::vector<std::string>& args);

class CliRegistry {
  public:
    static CliRegistry& instance();
    void add(CliCommand command);
    const CliCommand* find(const std::string& name) const;
    const std::map<std::string, CliCommand>& commands() const { return commands_; }

  private:
    std::map<std::string, CliCommand> commands_;
};

// The program and data folders: --folder for both, else those of the executable
// (prepareProgramFolders: installed, the data folder is the user's and made on first use). On
// failure it says why on the error stream and returns nothing.
std::optional<ProgramFolders> resolveFolders(CliContext& context);

struct CliRegistration {
    explicit CliRegistration(CliCommand command) { CliRegistry::instance().add(std::move(command)); }
};

}  // namespace tarnholt::cli
