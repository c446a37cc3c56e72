/*
 * Turns the window's command-line arguments into AppOptions, refusing at the first malformed or
 * unknown argument with a message. It also supplies the usage text and the argument list for a
 * restart after a change of language. Each argument is matched either exactly or as a "name=value"
 * prefix through valueOf, so a repeated option overwrites the earlier value.
 */
#include "app/AppOptions.h"

#include "device/emulator/EmulatorFaults.h"

namespace tarnholt {

const char* const kAppUsage =
    "usage: tarnholt [--emulate[=STATE_FILE]] [--folder=DIR] [--lang=LANG] [--screenshot=FILE]\n"
    "The configuration tool of the Tarnholt gaming keyboard (USB 04D9:A12B).\n"
    "  --emulate[=STATE_FILE]  use the built-in keyboard emulator instead of the keyboard (its memory\n"
    "                          kept in STATE_FILE); without it and without a keyboard the window\n"
    "                          waits for one (in the tray, if there is one)\n"
    "  --folder=DIR            the data folder (keymap.bin, MacroDefine.bin, Configure/); default:\n"
    "                          $XDG_DATA_HOME/tarnholt once installed, else beside the program. Run\n"
    "                          from the build folder it holds the skin and VER.bin too\n"
    "  --lang=LANG             the interface's language: zh_CN (Chinese) or en (English); default: the\n"
    "                          one chosen in the window, else the system's (LANGUAGE, LC_ALL,\n"
    "                          LC_MESSAGES, LANG)\n"
    "  --screenshot=FILE       save the main window as PNG once the settings are loaded, then exit\n"
    "  --emulate-faults=FAULT[,FAULT...]  testing aid, with --emulate: the emulator's faults for the run\n"
    "  --help                  print this help and exit\n"
    "  --version               print the version and exit\n";

namespace {

constexpr const char* kLanguageOption = "--lang";

// The rfind at position 0 is a prefix test. With "--folder", "--folder=/tmp" gives "/tmp", bare
// "--folder" gives none, and "--folder=" gives an empty string that the callers refuse.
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
            // An empty file name is refused; the bare "--emulate" above is the way to keep the
            // emulator's memory in RAM.
            if (state->empty()) return Result<AppOptions>::failure("--emulate= needs a file name");
            options.emulate = true;
            options.emulatorState = *state;
        } else if (auto folder = valueOf(argument, "--folder")) {
            if (folder->empty()) return Result<AppOptions>::failure("--folder= needs a folder");
            options.folder = *folder;
        } else if (argument == kLanguageOption) {
            return Result<AppOptions>::failure("--lang needs a language: --lang=zh_CN or --lang=en");
        } else if (auto language = valueOf(argument, kLanguageOption)) {
            // languageNamed decides which names are accepted; when it finds none, the whole parse
            // fails.
            options.language = languageNamed(*language);
            if (!options.language)
                return Result<AppOptions>::failure("--lang=" + *language +
                                                   ": use zh_CN (Chinese) or en (English)");
        } else if (auto shot = valueOf(argument, "--screenshot")) {
            if (shot->empty()) return Result<AppOptions>::failure("--screenshot= needs a file name");
            options.screenshot = *shot;
        } else if (auto faults = valueOf(argument, "--emulate-faults")) {
            auto parsed = parseEmulatorFaults(*faults);
            if (!parsed) return Result<AppOptions>::failure("--emulate-faults: " + parsed.error());
            options.emulateFaults = *parsed;
        } else {
            return Result<AppOptions>::failure("unknown option: " + argument);
        }
    }
    // This is checked after the loop, so --emulate may come before or after --emulate-faults on
    // the line.
    if (!options.emulateFaults.empty() && !options.emulate)
        return Result<AppOptions>::failure("--emulate-faults needs --emulate");
    return options;
}

// Drops each "--lang=..." argument and keeps all the others in their order. A bare "--lang" has no
// "=" and would be kept, but parseAppOptions refuses it.
std::vector<std::string> restartArguments(const std::vector<std::string>& arguments) {
    std::vector<std::string> kept;
    for (const std::string& argument : arguments)
        if (!valueOf(argument, kLanguageOption)) kept.push_back(argument);
    return kept;
}

}  // namespace tarnholt
