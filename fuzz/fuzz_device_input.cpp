// What comes from a device is untrusted: a report descriptor read from the kernel, the event
// channel's reports, the input reports a hidraw read fills. None may crash a parser or make it
// read or write past its buffer.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "device/EventListener.h"
#include "device/HidInterfacePath.h"
#include "device/HidReportDescriptor.h"
#include "device/ReportIdRestore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarnholt;
    const std::span<const std::uint8_t> input(data, size);

    // Every top-level collection has at least one byte of its own.
    if (countTopLevelCollections(input) > size) __builtin_trap();

    const auto event = decodeEventReport(input);
    if (event && (size < 2 || input[0] != kEventReportId)) __builtin_trap();

    if (size > 0) {
        std::vector<std::uint8_t> buffer(input.begin(), input.end());
        const std::size_t received = input[0] % (size + 1);
        const std::size_t length = restoreReportId(buffer, received);
        if (length > buffer.size()) __builtin_trap();
    }

    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto built = buildInterfacePaths({{text, 1, 2, size > 0 ? input[0] : -1, size % 5}});
    for (const auto& info : built)
        if (nativePathOf(info.path) != text) __builtin_trap();
    return 0;
}
