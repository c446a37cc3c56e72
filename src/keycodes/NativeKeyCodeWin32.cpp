/*
 * Windows scan codes reach the virtual-key code through their evdev position.
 */
#include "keycodes/NativeKeyCode.h"

#include "keycodes/PhysicalKeyCodes.h"

namespace tarnholt {

std::uint8_t codeOfNativeScanCode(std::uint32_t scanCode) {
    return codeOfEvdevKey(evdevOfWindowsScanCode(scanCode));
}

}  // namespace tarnholt
