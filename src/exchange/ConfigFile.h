#pragma once
// A whole configuration in a readable file ("tarnholt-config"):
//   {"format": "tarnholt-config", "version": 1,
//    "settings": {"effect": 3, "speed": 5, …},                 by the names `set` takes
//    "keys": [{"key": "Esc", "function": "program:/usr/bin/true"},
//             {"key": "F1", "function": "combo:LCtrl+C"}, {"key": "Caps", "enabled": false}, …],
//    "macros": [ the macros the keys name, MacroFile.h ]}
// "keys" lists every key that differs from the factory table, by the names and function words of
// `tarnholt-cli assign` (a macro by its name); every key it leaves out has its factory function
// and is enabled. A setting left out keeps its present value.
//
// Reading checks the whole file before anything changes and names every problem by its path;
// writing and then reading gives back the same keyboard regions.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Message.h"
#include "exchange/ExchangeFile.h"
#include "exchange/MacroFile.h"
#include "keys/KeyAssignment.h"
#include "macros/MacroLibrary.h"
#include "settings/SettingDescriptors.h"
#include "settings/Settings.h"

namespace tarnholt::exchange {

// The configuration of `settings` (image and key functions) with the macros its keys use, taken
// from the image's macro slots and named by `library`. Warnings name what the file cannot hold
// (a value out of range, a key entry no function word gives, a slot that differs from the
// library's macro of that index).
struct ConfigWriting {
    std::string text;
    std::vector<Message> warnings;
};
ConfigWriting writeConfigFile(const Settings& settings, const MacroLibrary& library);

struct KeyImport {
    std::uint8_t key = 0;
    std::optional<KeyAssignmentResult> function;  // none: the factory function
    bool enabled = true;
};

struct ConfigImport {
    std::array<std::optional<std::uint8_t>, kSettingDescriptors.size()> settings;  // by kSettingDescriptors
    std::vector<KeyImport> keys;
    MacroImport macros;
    // Not problems: host action paths that name nothing on this machine.
    std::vector<Message> warnings;
};

struct ConfigFileRead {
    std::optional<ConfigImport> import;
    Problems problems;
};
// Reads and checks a configuration file against the library its macros are to go into.
ConfigFileRead readConfigFile(std::string_view text, const MacroLibrary& library);

// Puts a checked import into the current configuration and the library: the new macros into the
// library, the settings, the keys from the factory table with the file's functions and enable
// bits, the macro slots rebuilt, Win Lock applied and the change marks computed. Nothing is
// saved or sent.
void applyConfigImport(const ConfigImport& import, Settings& settings, MacroLibrary& library);

}  // namespace tarnholt::exchange
