/*
 * Converts a record's fixed path bytes to and from UTF-16 strings, and restores the code byte of
 * each key's record from recordKeyCodes.
 */
#include "settings/KeyFunctionTable.h"

#include "common/Utf16.h"
#include "keycodes/KeyLayout.h"

namespace tarnholt {

std::u16string KeyFunctionRecord::actionPath() const {
    return readUtf16Le(pathBytes());
}

void KeyFunctionRecord::setActionPath(std::u16string_view path) {
    writeUtf16Le(pathBytes(), path);
}

void refillKeyCodes(KeyFunctionTable& table) {
    for (std::size_t key = 0; key < kKeyCount; ++key)
        table[key].keyCode() = recordKeyCodes[key];
}

}  // namespace tarnholt
