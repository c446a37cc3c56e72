#include "profiles/ProfileApply.h"

#include <algorithm>
#include <memory>

namespace tarnholt {

bool switchesKeyboardOff(const SettingsImage& image) {
    const auto bits = image.keyEnableBits();
    return std::all_of(bits.begin(), bits.end(), [](std::uint8_t byte) { return byte == 0; });
}

ProfileResult loadProfileToApply(ProfileStore& store, Settings& settings, std::string_view name) {
    // The two blocks a profile replaces, kept to put back (the key function table is large).
    const SettingsImage image = settings.image;
    auto functions = std::make_unique<KeyFunctionTable>(settings.keyFunctionTable);
    ProfileResult result = store.loadNamed(name);
    if (result.ok() && switchesKeyboardOff(settings.image)) {
        result = {ProfileOutcome::Refused, std::string(name), std::string(kProfileSwitchesKeyboardOff)};
    }
    if (!result.ok()) {
        auto lock = settings.lockWriters();
        settings.image = image;
        settings.keyFunctionTable = *functions;
    }
    return result;
}

}  // namespace tarnholt
