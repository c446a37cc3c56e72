/*
 * Computes key marks and merges the state file's image with the regions already read from the
 * keyboard.
 */
#include "settings/Settings.h"

namespace tarnholt {

void Settings::computeKeyMarks() {
    tarnholt::computeKeyMarks(image, keyFunctionTable, keyMarks);
}

void Settings::applyFileImage(const SettingsImage& fromFile) {
    if (!deviceRegionsRead_) {
        image = fromFile;
        return;
    }
    // Keyboard-held regions are copied over the file's image, so only the file's reserved bytes
    // survive.
    SettingsImage merged = fromFile;
    copyDeviceHeldRegions(image, merged);
    image = merged;
}

void Settings::applyDeviceRegions(const SettingsImage& fromDevice) {
    copyDeviceHeldRegions(fromDevice, image);
    deviceRegionsRead_ = true;
}

}  // namespace tarnholt
