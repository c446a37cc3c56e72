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
#include "settings/StateFile.h"

namespace tarnholt::cli {
namespace {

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
    return std::to_string(version[0]) + "." + std::to_string(version[1]);
}

// The settings `set` changes, with their ranges and where they live in the image.
struct Setting {
    const char* name;
    int min;
    int max;
    std::uint8_t& (SettingsImage::*field)();
};
const Setting kSettings[] = {
    {"effect", 1, 6, &SettingsImage::lightEffect},
    {"speed", 0, 9, &SettingsImage::lightSpeed},
    {"brightness", 0, 50, &SettingsImage::lightBrightness},
    {"direction", 1, 4, &SettingsImage::lightDirection},
    {"game-mode", 0, 1, &SettingsImage::gameMode},
    {"win-lock", 0, 1, &SettingsImage::winLock},
    {"key-response", 1, 10, &SettingsImage::keyResponse},
    {"report-rate", 0, 3, &SettingsImage::reportRate},
};

const char* effectName(std::uint8_t effect) {
    static const char* const names[] = {"all on", "breathing", "wave", "fade on press", "marquee", "ripple"};
    return effect >= 1 && effect <= 6 ? names[effect - 1] : "unknown";
}

const char* directionName(std::uint8_t direction) {
    static const char* const names[] = {"left", "right", "top", "bottom"};
    return direction >= 1 && direction <= 4 ? names[direction - 1] : "unknown";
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
    for (std::size_t slot = 0; slot < image_layout::kMacroSlotCount; ++slot)
        slots.push_back(hexBytes(image.macroSlot(slot)));
    const nlohmann::json json = {
        {"firmware", firmwareText(settings.deviceVersion)},
        {"effect", image.lightEffect()},
        {"speed", image.lightSpeed()},
        {"brightness", image.lightBrightness()},
        {"aux", image.lightAux()},
        {"direction", image.lightDirection()},
        {"gameMode", image.gameMode()},
        {"winLock", image.winLock()},
        {"keyResponse", image.keyResponse()},
        {"reportRate", image.reportRate()},
        {"keyTable", hexBytes(image.keyTable())},
        {"keyEnableBits", hexBytes(image.keyEnableBits())},
        {"macroSlots", slots},
    };
    out << json.dump(2) << "\n";
}

void printForPeople(std::ostream& out, const Settings& settings) {
    const auto& image = settings.image;
    out << "firmware       " << firmwareText(settings.deviceVersion) << "\n"
        << "effect         " << int(image.lightEffect()) << " (" << effectName(image.lightEffect()) << ")\n"
        << "speed          " << int(image.lightSpeed()) << " of 0..9\n"
        << "brightness     " << int(image.lightBrightness()) << " of 0..50\n"
        << "direction      " << int(image.lightDirection()) << " (" << directionName(image.lightDirection())
        << ")\n"
        << "aux            " << int(image.lightAux()) << "\n"
        << "game mode      " << (image.gameMode() != 0 ? "on" : "off") << "\n"
        << "win lock       " << (image.winLock() == 1 ? "on" : "off") << "\n"
        << "key response   " << int(image.keyResponse()) << " (" << 2 * image.keyResponse() << " ms)\n"
        << "report rate    " << int(image.reportRate()) << " of 0..3\n";

    const auto names = slotKeyNames();
    const auto& factory = defaultKeyTable();
    out << "key table entries that differ from the factory table:";
    bool any = false;
    for (std::size_t slot = 0; slot < image_layout::kKeyTableEntries; ++slot) {
        const auto entry = image.keyEntry(slot);
        const auto original = std::span(factory).subspan(4 * slot, 4);
        // The bitmap has a bit for the first 126 entries only.
        const bool disabled = slot < 6 * image_layout::kKeyEnableBitsSize && !image.keyEnabled(slot);
        if (std::ranges::equal(entry, original) && !disabled) continue;
        const auto name = names.find(slot);
        out << "\n  slot " << slot << " (" << (name != names.end() ? name->second : "no key")
            << "): " << hexBytes(entry, " ") << ", factory " << hexBytes(original, " ")
            << (disabled ? ", disabled" : "");
        any = true;
    }
    out << (any ? "\n" : " none\n");

    out << "macro slots in use:";
    any = false;
    for (std::size_t slot = 0; slot < image_layout::kMacroSlotCount; ++slot) {
        const auto bytes = image.macroSlot(slot);
        if (std::ranges::all_of(bytes, [](std::uint8_t b) { return b == 0; })) continue;
        out << " " << slot;
        any = true;
    }
    out << (any ? "\n" : " none\n");
}

int show(CliContext& context) {
    bool json = false;
    for (const auto& arg : context.args) {
        if (arg != "--json") {
            context.err << "tarnholt-cli: show takes only --json, not " << arg << "\n";
            return kExitUsage;
        }
        json = true;
    }
    auto session = CliSession::open(context);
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
    std::vector<std::pair<const Setting*, std::uint8_t>> changes;
    for (const auto& arg : context.args) {
        const auto equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const auto setting =
            std::ranges::find_if(kSettings, [&](const Setting& s) { return name == s.name; });
        if (equals == std::string::npos || setting == std::end(kSettings)) {
            context.err << "tarnholt-cli: not a setting: " << arg << " (names: ";
            for (const auto& s : kSettings)
                context.err << s.name << (&s == std::end(kSettings) - 1 ? ")\n" : ", ");
            return kExitUsage;
        }
        const std::string text = arg.substr(equals + 1);
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
            value < setting->min || value > setting->max) {
            context.err << "tarnholt-cli: " << name << " must be a whole number from " << setting->min
                        << " to " << setting->max << ", not \"" << text << "\"\n";
            return kExitUsage;
        }
        changes.emplace_back(&*setting, static_cast<std::uint8_t>(value));
    }
    if (changes.empty()) {
        context.err << "tarnholt-cli: set needs at least one NAME=VALUE\n";
        return kExitUsage;
    }

    auto session = CliSession::open(context);
    if (!session) return session.exitCode;
    if (auto loaded = session->loadStateFile(); !loaded)
        context.err << "tarnholt-cli: warning: " << loaded.error() << "\n";
    auto& image = session->settings().image;
    for (const auto& [setting, value] : changes)
        (image.*(setting->field))() = value;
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
        return kExitNoAnswer;
    }
    Status read = link.readAllSettings();
    if (read) read = link.readDeviceInfo();
    if (!read) {
        context.err << "tarnholt-cli: the keyboard was reset but stopped answering while being read back: "
                    << read.error() << "\n";
        return kExitNoAnswer;
    }
    // As the window does: the host-side key functions go back to the keys' own functions.
    settings.keyFunctionTable = KeyFunctionTable{};
    refillKeyCodes(settings.keyFunctionTable);
    settings.commit();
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
     "change settings, then write the changed regions to the keyboard "
     "(effect 1..6, speed 0..9, brightness 0..50, direction 1..4, game-mode 0|1, "
     "win-lock 0|1, key-response 1..10, report-rate 0..3)",
     set}};
const CliRegistration resetCommand{{"factory-reset", "factory-reset",
                                    "restore the keyboard's defaults and read them back",
                                    factoryResetCommand}};

}  // namespace
}  // namespace tarnholt::cli
