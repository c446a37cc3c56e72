#include "device/emulator/KeyboardMemory.h"

#include "settings/SettingDescriptors.h"

namespace tarnholt {

std::span<std::uint8_t> KeyboardMemory::region(RegionId id, std::size_t index) {
    switch (id) {
        case RegionId::Lighting:
            return lighting;
        case RegionId::GameMode:
            return std::span(&gameMode, 1);
        case RegionId::ReportRate:
            return std::span(&reportRate, 1);
        case RegionId::KeyResponse:
            return std::span(&keyResponse, 1);
        case RegionId::KeyTable:
            return keyTable;
        case RegionId::EnableBits:
            return enableBits;
        case RegionId::MacroSlot:
            return macroSlot(index);
    }
    return {};
}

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
