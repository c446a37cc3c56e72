// The commands that talk to the keyboard: show its settings, change them, restore its defaults.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <ostream>
#include <span>
#include <string>

#include "CliRegistry.h"
#include "CliSession.h"
#include "keycodes/KeyCodeTable.h"
#include "keycodes/KeyLayout.h"
#include "settings/DefaultKeyTable.h"
#include "settings/SettingDescriptors.h"
#include "settings/StateFile.h"

namespace tarnholt::cli {
namespace {

// Two lowercase hex digits per byte, with the separator only between bytes: {0x0a, 0xff} with " "
// gives "0a ff". Each digit pair fits the 4-byte buffer with its terminator.
std::string hexBytes(std::span<const std::uint8_t> bytes, const char* separator = "") {
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02x", bytes[i]);
        if (i > 0) text += separator;
        text += hex;
    }
    return text;
}

std::string firmwareText(const DeviceVersion& version) {
    // For example, version {1, 7} prints as "1.7".
    return std::to_string(version[0]) + "." + std::to_string(version[1]);
}

// The settings `set` changes, with their ranges: "effect 1..6, speed 0..9, ...".
std::string settingRanges() {
    std::string ranges;
    for (const SettingDescriptor* setting : kSettingDescriptors)
        ranges += (ranges.empty() ? "" : ", ") + std::string(setting->name) + " " + setting->rangeText();
    return ranges;
}

// A setting's value for people: "3 (wave)", "20 ms", "5 of 0..9".
std::string valueForPeople(const SettingDescriptor& setting, std::uint8_t value) {
    const std::string number = std::to_string(value);
    // Choice settings show the number with the choice's name, or with "unknown" when the value
    // matches no choice. Range settings with a unit show the number and the unit text in brackets;
    // those without show the number and the range text.
    if (setting.kind != SettingKind::Range) {
        const SettingChoice* choice = setting.choiceFor(value);
        return number + " (" + (choice != nullptr ? choice->name : "unknown") + ")";
    }
    if (setting.unit != nullptr) return number + " (" + setting.unitText(value) + ")";
    return number + " of " + setting.rangeText();
}

// The name of the first key of the picture that uses each key table slot.
std::map<std::size_t, std::string> slotKeyNames() {
    std::map<std::size_t, std::string> names;
    for (std::size_t key = 0; key < kKeyCount; ++key)
        names.emplace(keySlot(key), nameOf(recordKeyCodes[key]));
    return names;
}

void printJson(std::ostream& out, const Settings& settings) {
    const auto& image = settings.image;
    nlohmann::json slots = nlohmann::json::array();
    // Each macro slot becomes one hex string with no separators, in slot order.
    for (std::size_t slot = 0; slot < image_layout::kMacroSlotCount; ++slot)
        slots.push_back(hexBytes(image.macroSlot(slot)));
    nlohmann::json json = {
        {"firmware", firmwareText(settings.deviceVersion)},
        {"aux", image.lightAux()},
        {"keyTable", hexBytes(image.keyTable())},
        {"keyEnableBits", hexBytes(image.keyEnableBits())},
        {"macroSlots", slots},
    };
    for (const SettingDescriptor* setting : kSettingDescriptors)
        json[setting->key] = setting->get(image);
    out << json.dump(2) << "\n";
}

void printForPeople(std::ostream& out, const Settings& settings) {
    const auto& image = settings.image;
    const auto line = [&out](const std::string& name, const std::string& value) {
        // Pads each name to a 15-character column, so "firmware" (8 characters) gets 7 spaces; a
        // name of 15 or more characters gets a single space.
        out << name << std::string(name.size() < 15 ? 15 - name.size() : 1, ' ') << value << "\n";
    };
    line("firmware", firmwareText(settings.deviceVersion));
    for (const SettingDescriptor* setting : kSettingDescriptors)
        line(setting->name, valueForPeople(*setting, setting->get(image)));
    line("aux", std::to_string(image.lightAux()));

    const auto names = slotKeyNames();
    const auto& factory = defaultKeyTable();
    out << "key table entries that differ from the factory table:";
    bool any = false;
    for (std::size_t slot = 0; slot < image_layout::kKeyTableEntries; ++slot) {
        const auto entry = image.keyEntry(slot);
        // The factory table holds 4 bytes per entry, so slot 3 is compared with factory bytes 12
        // to 15.
        const auto original = std::span(factory).subspan(4 * slot, 4);
        // The bitmap has a bit for the first 126 entries only.
        const bool disabled = slot < 6 * image_layout::kKeyEnableBitsSize && !image.keyEnabled(slot);
        // A slot is listed when its bytes differ from the factory table, when it is disabled, or
        // both.
        if (std::ranges::equal(entry, original) && !disabled) continue;
        const auto name = names.find(slot);
        out << "\n  slot " << slot << " (" << (name != names.end() ? name->second : "no key")
            << "): " << hexBytes(entry, " ") << ", factory " << hexBytes(original, " ")
            << (disabled ? ", disabled" : "");
        any = true;
    }
    // If nothing was listed, " none" finishes the heading's line; otherwise this ends the last
    // entry's line.
    out << (any ? "\n" : " none\n");

    out << "macro slots in use:";
    any = false;
    for (std::size_t slot = 0; slot < image_layout::kMacroSlotCount; ++slot) {
        const auto bytes = image.macroSlot(slot);
        // A slot counts as in use when any of its bytes is non-zero.
        if (std::ranges::all_of(bytes, [](std::uint8_t b) { return b == 0; })) continue;
        out << " " << slot;
        any = true;
    }
    out << (any ? "\n" : " none\n");
}

int show(CliContext& context) {
    bool json = false;
    // Arguments are checked before the keyboard is opened, so bad usage sends nothing; giving
    // --json more than once is accepted.
    for (const auto& arg : context.args) {
        if (arg != "--json") {
            context.err << "tarnholt-cli: show takes only --json, not " << arg << "\n";
            return kExitUsage;
        }
        json = true;
    }
    auto session = CliSession::open(context);
    // open has already printed the reason.
    if (!session) return session.exitCode;
    if (json) {
        printJson(context.out, session->settings());
    } else {
        printForPeople(context.out, session->settings());
    }
    return kExitOk;
}

int set(CliContext& context) {
    // Every assignment is checked before anything is opened or sent.
    std::vector<std::pair<const SettingDescriptor*, std::uint8_t>> changes;
    for (const auto& arg : context.args) {
        const auto equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const SettingDescriptor* setting = findSetting(name);
        // An argument without "=" fails here even when its whole text is a setting's name, because
        // equals is npos.
        if (equals == std::string::npos || setting == nullptr) {
            context.err << "tarnholt-cli: not a setting: " << arg << " (names: ";
            for (const SettingDescriptor* s : kSettingDescriptors)
                context.err << s->name << (s == kSettingDescriptors.back() ? ")\n" : ", ");
            return kExitUsage;
        }
        const std::string text = arg.substr(equals + 1);
        int value = 0;
        // from_chars reads base 10 and accepts a leading "-" but not "+" or spaces. The end check
        // rejects trailing text such as "5x". The range is checked on the int, before the
        // narrowing cast, so "speed=300" is refused instead of wrapping.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
            !setting->inRange(value)) {
            context.err << "tarnholt-cli: " << name << " must be a whole number from " << int(setting->min)
                        << " to " << int(setting->max) << ", not \"" << text << "\"\n";
            return kExitUsage;
        }
        // The changes are applied in argument order, so when a name is given twice the last value
        // wins.
        changes.emplace_back(setting, static_cast<std::uint8_t>(value));
    }
    if (changes.empty()) {
        context.err << "tarnholt-cli: set needs at least one NAME=VALUE\n";
        return kExitUsage;
    }

    auto session = CliSession::open(context);
    if (!session) return session.exitCode;
    // A failed load is only a warning and the changes still go out. A successful load commits, so
    // the edits below are made after the last commit.
    if (auto loaded = session->loadStateFile(); !loaded)
        context.err << "tarnholt-cli: warning: " << loaded.error() << "\n";
    auto& image = session->settings().image;
    for (const auto& [setting, value] : changes)
        setting->set(image, value);
    return session->sync(context);
}

int factoryResetCommand(CliContext& context) {
    if (!context.args.empty()) {
        context.err << "tarnholt-cli: factory-reset takes no arguments\n";
        return kExitUsage;
    }
    auto session = CliSession::open(context);
    if (!session) return session.exitCode;
    if (auto loaded = session->loadStateFile(); !loaded)
        context.err << "tarnholt-cli: warning: " << loaded.error() << "\n";
    auto& link = session->link();
    auto& settings = session->settings();
    if (auto reset = link.factoryReset(); !reset) {
        context.err << "tarnholt-cli: the keyboard did not take the factory reset: " << reset.error() << "\n";
        // A refused reset ends with the keyboard's answer missing; the state file is not touched.
        return kExitNoAnswer;
    }
    Status read = link.readAllSettings();
    // Device info is read only if reading the settings succeeded, so the first error is the one
    // reported.
    if (read) read = link.readDeviceInfo();
    if (!read) {
        context.err << "tarnholt-cli: the keyboard was reset but stopped answering while being read back: "
                    << read.error() << "\n";
        return kExitNoAnswer;
    }
    // As the window does: the host-side key functions go back to the keys' own functions.
    settings.keyFunctionTable = KeyFunctionTable{};
    refillKeyCodes(settings.keyFunctionTable);
    // Committing after the read-back makes the committed image the keyboard's defaults, together
    // with the reset key functions.
    settings.commit();
    // As in sync, a failed save is only a warning, because the keyboard already holds the reset.
    if (auto saved = session->saveStateFile(); !saved)
        context.err << "tarnholt-cli: warning: " << kStateFileName << " was not saved: " << saved.error()
                    << "\n";
    context.out << "the keyboard is back to its factory settings\n";
    return kExitOk;
}

const CliRegistration showCommand{
    {"show", "show [--json]", "read everything from the keyboard and print it", show, readsOnly}};
const CliRegistration setCommand{
    {"set", "set NAME=VALUE...",
     "change settings, then write the changed regions to the keyboard (" + settingRanges() + ")",
     set}};
const CliRegistration resetCommand{{"factory-reset", "factory-reset",
                                    "restore the keyboard's defaults and read them back",
                                    factoryResetCommand}};

}  // namespace
}  // namespace tarnholt::cli
