#include "device/emulator/KeyboardMemory.h"

#include "settings/SettingDescriptors.h"

namespace tarnholt {

KeyboardMemory factoryMemory(FirmwareVersion firmware) {
    KeyboardMemory memory;
    // Aux is not a setting: a new keyboard holds 0.
    memory.lighting = {kEffectSetting.factory, kSpeedSetting.toWire(kSpeedSetting.factory),
                       kBrightnessSetting.factory, 0, kDirectionSetting.factory};
    memory.gameMode = kGameModeSetting.factory;
    memory.reportRate = kReportRateSetting.factory;
    memory.keyResponse = kKeyResponseSetting.factory;
    memory.keyTable = defaultKeyTable();
    // Every key works; Win Lock's factory value, off, leaves entry 6's bit set too.
    static_assert(kWinLockSetting.factory == 0);
    memory.enableBits.fill(0xFF);
    memory.firmware = firmware;
    return memory;
}

}  // namespace tarnholt
