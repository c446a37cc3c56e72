// The emulator's state file is read at start-up: any bytes must decode or be refused without a
// crash, and what decodes must encode back to the same bytes.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "device/emulator/EmulatorStateFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto memory = tarnholt::decodeEmulatorState({data, size});
    if (!memory) return 0;
    const auto bytes = tarnholt::encodeEmulatorState(*memory);
    if (bytes.size() != size || !std::equal(bytes.begin(), bytes.end(), data)) __builtin_trap();
    return 0;
}
