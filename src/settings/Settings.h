#pragma once
// The configuration state that the whole program shares: the settings image and the key function
// table, each with its shadow (the state last known to be on the keyboard, or last saved), the
// keyboard's firmware version and the change marks. One owned object, passed to whoever needs it.
// It is large (about 400 KiB): keep it on the heap.

#include <array>
#include <cstdint>
#include <mutex>

#include "settings/KeyFunctionTable.h"
#include "settings/KeyMarks.h"
#include "settings/SettingsImage.h"

namespace tarnholt {

// Firmware version: major, minor, 0, 0.
using DeviceVersion = std::array<std::uint8_t, 4>;

class Settings {
  public:
    SettingsImage image;
    SettingsImage shadowImage;
    KeyFunctionTable keyFunctionTable;
    KeyFunctionTable shadowKeyFunctions;
    DeviceVersion deviceVersion{};
    // Whether deviceVersion came from the keyboard: a keyboard may really report 0.0, and a
    // version that could not be read is never compared.
    bool deviceVersionRead = false;
    KeyMarks keyMarks{};

    void commitImage() { shadowImage = image; }
    void commitKeyFunctions() { shadowKeyFunctions = keyFunctionTable; }
    void commit() {
        commitImage();
        commitKeyFunctions();
    }
    void revert() {
        image = shadowImage;
        keyFunctionTable = shadowKeyFunctions;
    }
    void computeKeyMarks();

    // At start-up the state file and the keyboard both fill the image, from two threads. Each
    // writer holds this lock while it writes and commits, and the keyboard's values win for the
    // regions it holds whichever writer comes last.
    std::unique_lock<std::mutex> lockWriters() { return std::unique_lock<std::mutex>(writerLock_); }
    // The state file's image: taken whole before the keyboard was read, afterwards only its
    // reserved bytes. Call with the writer lock held.
    void applyFileImage(const SettingsImage& fromFile);
    // The keyboard's values for the regions it holds. Call with the writer lock held.
    void applyDeviceRegions(const SettingsImage& fromDevice);
    bool deviceRegionsRead() const { return deviceRegionsRead_; }

  private:
    std::mutex writerLock_;
    bool deviceRegionsRead_ = false;
};

}  // namespace tarnholt
