// Key assignments and the firmware version from the command line: `assign` runs the same steps
// as the window's key dialog (prepare, commit, the enable box) and then saves to the keyboard;
// `version` compares the keyboard's firmware with the version this build expects.

#include <algorithm>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>

#include "CliRegistry.h"
#include "CliSession.h"
#include "common/PathText.h"
#include "keycodes/KeyCodeTable.h"
#include "keycodes/KeyLayout.h"
#include "keys/KeyAssignment.h"
#include "keys/KeyAssignmentText.h"
#include "keys/KeyFunctionKind.h"
#include "macros/MacroLibrary.h"
#include "settings/MacroLibraryFile.h"
#include "settings/VersionFile.h"
#include "update/VersionCheck.h"

namespace tarnholt::cli {
namespace {

int usageError(CliContext& context, const std::string& message) {
    context.err << "tarnholt-cli: " << message << "\n";
    return kExitUsage;
}

std::string entryText(const SettingsImage& image, std::size_t key) {
    const auto entry = image.keyEntry(keySlot(key));
    char text[16];
    std::snprintf(text, sizeof text, "%02X %02X %02X %02X", entry[0], entry[1], entry[2], entry[3]);
    return text;
}

std::string versionText(const DeviceVersion& version) {
    return std::to_string(version[0]) + "." + std::to_string(version[1]);
}

// Arguments are checked before the keyboard is opened, so a bad key or function exits without
// touching the device. After that the order is: load the state file, keep the key's enabled state,
// check the macro library for macro keys, prepare, finish, print, then sync.
int runAssign(CliContext& context) {
    if (context.args.size() != 2) return usageError(context, "usage: assign KEY FUNCTION");
    const auto key = parseKeyIndex(context.args[0]);
    if (!key) return usageError(context, key.error());
    KeyAssignmentResult result;
    result.currentKey = *key;
    // The key code comes from recordKeyCodes at the parsed index, and it later names the key in
    // the printed line.
    result.currentKeyCode = recordKeyCodes[*key];
    const std::string& function = context.args[1];
    // parseKeyFunction fills the result from the FUNCTION text alone, still before any session
    // exists.
    if (Status parsed = parseKeyFunction(function, result); !parsed)
        return usageError(context, parsed.error());

    auto session = CliSession::open(context);
    if (!session) return session.exitCode;
    Settings& settings = session->settings();
    // A state file that cannot be read is not overwritten: it holds the other keys' functions.
    if (Status loaded = session->loadStateFile(); !loaded)
        return usageError(context, loaded.error() + "; nothing was changed");
    // Like the dialog's box, the key stays as enabled as it is unless the command says otherwise.
    if (function != "disable" && function != "enable")
        result.keyEnabled = settings.image.keyEnabled(keySlot(result.currentKey));

    // The macro slots are rebuilt from the macro library, which must hold the chosen macro.
    auto library = std::make_unique<MacroLibrary>();
    // An empty rebuilder is passed on for every function except a macro key, so the library file
    // is only read when a macro is chosen.
    MacroSlotRebuilder rebuild;
    // Only a macro key whose keyCount is not kKeyCountRestore needs the library loaded and its
    // macro checked.
    if (result.resultKind == static_cast<std::uint8_t>(KeyFunctionKind::MacroKey) &&
        result.keyCount != kKeyCountRestore) {
        // If the library file fails to load, the command is refused before settings are prepared
        // or changed.
        if (auto read = loadMacroLibraryFile(session->folders().data, library->bytes()); !read)
            return usageError(context, read.error());
        // The chosen macro must reach the keyboard; otherwise the command stops with a message
        // naming the slot count and the library file.
        if (!macroReachesKeyboard(*library, static_cast<std::size_t>(result.macroIndex)))
            return usageError(context, "macro " + std::to_string(result.macroIndex) +
                                           " is not defined (no named record " +
                                           std::to_string(result.macroIndex) + " of the first " +
                                           std::to_string(image_layout::kMacroSlotCount) + " in " +
                                           kMacroLibraryFileName + ")");
        // The lambda holds the library by reference. That is only sound because
        // finishKeyAssignment calls it inside this function, while the unique_ptr still owns the
        // library.
        rebuild = [&library](SettingsImage& image) { buildMacroSlots(*library, image); };
    }

    // Preparing comes before finishing, the same order the dialog uses. A failure here is reported
    // as leaving everything unchanged.
    if (auto prepared = prepareKeyDialog(session->folders().data, settings); !prepared)
        return usageError(context, prepared.error() + "; nothing was changed");
    // Here the assignment is written into the settings image, and the rebuilder refills the macro
    // slots when one was set.
    if (Status finished = finishKeyAssignment(result, settings, session->folders().data, rebuild);
        !finished) {
        context.err << "tarnholt-cli: " << finished.error() << "\n";
        return kExitUsage;
    }
    // Trailing spaces are stripped from the key name for the printed line, e.g. "Esc   " becomes
    // "Esc".
    std::string name = nameOf(result.currentKeyCode);
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    // The entry and the enabled flag are read back from the image after the assignment, so the
    // line shows what will be sent.
    context.out << "key " << int(result.currentKey) << " (" << name << "): entry "
                << entryText(settings.image, result.currentKey)
                << (settings.image.keyEnabled(keySlot(result.currentKey)) ? "" : ", disabled") << "\n";
    // sync sends the changes and saves them; its result becomes the command's exit code.
    return session->sync(context);
}

int runVersion(CliContext& context) {
    if (!context.args.empty()) return usageError(context, "usage: version");
    auto session = CliSession::open(context);
    if (!session) return session.exitCode;
    const DeviceVersion& device = session->settings().deviceVersion;
    const auto file = loadVersionFile(session->folders().program);
    // A missing or unreadable version file is only a warning. The expected version falls back to a
    // default DeviceVersion, and the command still exits with kExitOk.
    if (!file) context.err << "tarnholt-cli: warning: " << file.error() << "; taken as 0.0\n";
    const DeviceVersion expected = file ? *file : DeviceVersion{};
    context.out << "keyboard firmware: " << versionText(device) << "\n"
                << kVersionFileName << ":           " << versionText(expected) << " ("
                << pathToUtf8(versionFilePath(session->folders().program)) << ")\n"
                << "update due:        ";
    // updateDue compares the expected version with the device's; the updater's path is printed
    // only when an update is due.
    if (updateDue(expected, device))
        context.out << "yes, the updater is " << pathToUtf8(updaterPath(session->folders().program)) << "\n";
    else
        context.out << "no\n";
    return kExitOk;
}

// No writes predicate is given here, so main counts assign as a writing command and refuses it
// while the window holds its lock.
const CliRegistration assign{
    {"assign", "assign KEY FUNCTION",
     "give a key a function, write the changed regions to the keyboard, save the state file "
     "(KEY: index 0..107, key name or code 0xNN; FUNCTION: key:NAME, combo:NAME+NAME[+NAME], macro:N, "
     "function:LABEL, sound:PATH, program:PATH, file:PATH, folder:PATH, default, disable, enable)",
     runAssign}};
// readsOnly always answers false, so version runs even while the window is open.
const CliRegistration version{{"version", "version",
                               "the keyboard's firmware version, VER.bin's, and whether an update is due",
                               runVersion, readsOnly}};

}  // namespace
}  // namespace tarnholt::cli
