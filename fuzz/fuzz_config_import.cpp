// Readable configuration and macro files come from anywhere: any text must be either refused with
// named problems or accepted, and an accepted configuration, once applied, must export to a file
// that reads back without problems and applies to the same keyboard image.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "exchange/ConfigFile.h"
#include "exchange/MacroFile.h"
#include "settings/DefaultKeyTable.h"

namespace {
using namespace tarnholt;
using namespace tarnholt::exchange;

void check(bool condition) {
    if (!condition) __builtin_trap();
}

std::unique_ptr<MacroLibrary> smallLibrary() {
    auto library = std::make_unique<MacroLibrary>();
    const MacroFileRead read = readMacroFile(
        R"({"format": "tarnholt-macros", "version": 1, "macros": [
             {"name": "Fire", "loops": 2, "events": [{"key": "Q", "down": true}, {"delay_ms": 200}, {"key": "Q", "down": false}]},
             {"name": "m", "events": [{"mouse": "left", "down": true}]}]})",
        *library);
    check(read.import.has_value());
    addImportedMacros(*read.import, *library);
    return library;
}

void readAndRoundTrip(std::string_view text);
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    readAndRoundTrip(text);
    // The same bytes as the members of a file with a good header reach the checks below it sooner.
    readAndRoundTrip(R"({"format": "tarnholt-config", "version": 1, )" + std::string(text) + "}");
    readAndRoundTrip(R"({"format": "tarnholt-macros", "version": 1, "macros": [)" + std::string(text) + "]}");
    return 0;
}

namespace {
void readAndRoundTrip(std::string_view text) {
    static const auto base = smallLibrary();

    const MacroFileRead macros = readMacroFile(text, *base);
    check(macros.import.has_value() == macros.problems.empty());
    if (macros.import) {
        auto library = std::make_unique<MacroLibrary>(*base);
        addImportedMacros(*macros.import, *library);
        for (std::size_t i = macro_layout::kMaxMacros; i < macro_layout::kRecordCount; ++i)
            check((*library)[i] == (*base)[i]);
    }

    const ConfigFileRead read = readConfigFile(text, *base);
    check(read.import.has_value() == read.problems.empty());
    if (!read.import) return;

    auto library = std::make_unique<MacroLibrary>(*base);
    auto settings = std::make_unique<Settings>();
    std::ranges::copy(defaultKeyTable(), settings->image.keyTable().begin());
    applyConfigImport(*read.import, *settings, *library);

    const ConfigWriting written = writeConfigFile(*settings, *library);
    const ConfigFileRead again = readConfigFile(written.text, *library);
    check(again.import.has_value());
    auto second = std::make_unique<Settings>();
    auto secondLibrary = std::make_unique<MacroLibrary>(*library);
    applyConfigImport(*again.import, *second, *secondLibrary);
    check(second->image == settings->image);
    check(*secondLibrary == *library);
}
}  // namespace
