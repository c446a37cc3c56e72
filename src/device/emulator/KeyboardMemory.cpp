#include "device/emulator/KeyboardMemory.h"

namespace tarnholt {

KeyboardMemory factoryMemory(FirmwareVersion firmware) {
    KeyboardMemory memory;
    memory.lighting = {1, 10 - 5, 50, 0, 1};
    memory.gameMode = 0;
    memory.reportRate = 3;
    memory.keyResponse = 1;
    memory.keyTable = defaultKeyTable();
    memory.enableBits.fill(0xFF);
    memory.firmware = firmware;
    return memory;
}

}  // namespace tarnholt
