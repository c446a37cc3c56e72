/*
 * Provides lookups and text formatting over the setting descriptors: the named choice for a stored
 * value, the range the command line accepts, a value shown with its unit, and the search for a
 * setting by its command-line name.
 */
#include "settings/SettingDescriptors.h"

namespace tarnholt {

const SettingChoice* SettingDescriptor::choiceFor(std::uint8_t value) const {
    // A switch is on for any value but 0: the keyboard may report another.
    const std::uint8_t wanted = kind == SettingKind::Switch && value != 0 ? 1 : value;
    for (const auto& choice : choices)
        if (choice.value == wanted) return &choice;
    return nullptr;
}

std::string SettingDescriptor::rangeText() const {
    // Speed gives "0..9"; a 0-to-1 switch gives "0|1".
    const char* between = kind == SettingKind::Switch && max == min + 1 ? "|" : "..";
    return std::to_string(min) + between + std::to_string(max);
}

std::string SettingDescriptor::unitText(std::uint8_t value, const char* separator) const {
    // Key response 3 with unitScale 2 gives "6 ms"; a descriptor with no unit gives only the
    // number.
    std::string shown = std::to_string(unitScale * value);
    if (unit != nullptr) shown += std::string(separator) + unit;
    return shown;
}

const SettingDescriptor* findSetting(std::string_view name) {
    // An exact, case-sensitive match against the command-line name, not the JSON key.
    for (const SettingDescriptor* setting : kSettingDescriptors)
        if (name == setting->name) return setting;
    return nullptr;
}

}  // namespace tarnholt
