/*
 * Finds a setting by exact name in the table and joins every name for messages.
 */
#include "settings/SettingNames.h"

#include <algorithm>

namespace tarnholt {

const NamedSetting* findNamedSetting(std::string_view name) {
    const auto it = std::ranges::find_if(kNamedSettings, [&](const NamedSetting& s) { return name == s.name; });
    return it == kNamedSettings.end() ? nullptr : &*it;
}

std::string namedSettingList() {
    std::string list;
    for (const NamedSetting& setting : kNamedSettings)
        list += (list.empty() ? "" : ", ") + std::string(setting.name);
    return list;
}

}  // namespace tarnholt
