#include "app/AppOptions.h"

namespace tarnholt {

const char* const kAppUsage =
    "usage: tarnholt [--emulate[=STATE_FILE]] [--folder=DIR] [--screenshot=FILE]\n"
    "The configuration tool of the Tarnholt gaming keyboard (USB 04D9:A12B).\n"
    "  --emulate[=STATE_FILE]  use the built-in keyboard emulator instead of the keyboard (its memory\n"
    "                          kept in STATE_FILE); without it and without a keyboard the window\n"
    "                          waits for one (in the tray, if there is one)\n"
    "  --folder=DIR            the data folder (keymap.bin, MacroDefine.bin, Configure/); default:\n"
    "                          $XDG_DATA_HOME/tarnholt once installed, else beside the program. Run\n"
    "                          from the build folder it holds the skin and VER.bin too\n"
    "  --screenshot=FILE       save the main window as PNG once the settings are loaded, then exit\n"
    "  --help                  print this help and exit\n"
    "  --version               print the version and exit\n";

namespace {

std::optional<std::string> valueOf(const std::string& argument, const std::string& name) {
    if (argument.rfind(name + "=", 0) != 0) return std::nullopt;
    return argument.substr(name.size() + 1);
}

}  // namespace

Result<AppOptions> parseAppOptions(const std::vector<std::string>& arguments) {
    AppOptions options;
    for (const std::string& argument : arguments) {
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--emulate") {
            options.emulate = true;
        } else if (auto state = valueOf(argument, "--emulate")) {
            if (state->empty()) return Result<AppOptions>::failure("--emulate= needs a file name");
            options.emulate = true;
            options.emulatorState = *state;
        } else if (auto folder = valueOf(argument, "--folder")) {
            if (folder->empty()) return Result<AppOptions>::failure("--folder= needs a folder");
            options.folder = *folder;
        } else if (auto shot = valueOf(argument, "--screenshot")) {
            if (shot->empty()) return Result<AppOptions>::failure("--screenshot= needs a file name");
            options.screenshot = *shot;
        } else {
            return Result<AppOptions>::failure("unknown option: " + argument);
        }
    }
    return options;
}

}  // namespace tarnholt
