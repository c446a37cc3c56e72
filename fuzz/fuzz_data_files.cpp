// The data files come from disk and may be cut short, overlong or garbage: every loader must take
// any contents without a crash, keep its blocks at their sizes and refill the key codes.

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "keycodes/KeyLayout.h"
#include "settings/MacroLibraryFile.h"
#include "settings/Settings.h"
#include "settings/StateFile.h"
#include "settings/VersionFile.h"

namespace {

// The folder is made once, on the first call, with mkdtemp and then reused by every run in the
// process; if it cannot be made the run traps, so no loader ever reads from some other folder.
const std::filesystem::path& folder() {
    static const std::filesystem::path path = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "fuzz_data_files-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) __builtin_trap();
        return std::filesystem::path(pattern);
    }();
    return path;
}

// Writes the input as the whole named file and truncates what an earlier run left, so each loader
// sees exactly these bytes.
void put(const char* name, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(folder() / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarnholt;
    // Both are static, so each run loads onto whatever earlier inputs left in them, and the
    // keep-image check compares against that state.
    static auto settings = std::make_unique<Settings>();
    static std::vector<std::uint8_t> library(kMacroLibraryFileSize);

    put(kStateFileName, data, size);
    put(kMacroLibraryFileName, data, size);
    put(kVersionFileName, data, size);

    // Odd sizes load with the image kept: a 7-byte input must leave the image as it was before the
    // load.
    const bool keepImage = size % 2 == 1;
    const SettingsImage before = settings->image;
    const auto state = loadStateFile(folder(), *settings, keepImage);
    // The state file was just written, so the load must succeed and never report that it created
    // the file.
    if (!state.ok() || *state == FileLoad::Created) __builtin_trap();
    if (keepImage && !(settings->image == before)) __builtin_trap();
    for (std::size_t key = 0; key < kKeyCount; ++key)
        if (settings->keyFunctionTable[key].keyCode() != recordKeyCodes[key]) __builtin_trap();

    const auto macros =
        loadMacroLibraryFile(folder(), std::span<std::uint8_t, kMacroLibraryFileSize>(library));
    // An input of at least kMacroLibraryFileSize bytes must report Loaded, and any shorter one
    // must report something else.
    if (!macros.ok() || (size >= kMacroLibraryFileSize) != (*macros == FileLoad::Loaded)) __builtin_trap();

    const auto version = loadVersionFile(folder());
    // The version file must load exactly when it reaches past kVersionMinorOffset.
    if (version.ok() != (size > kVersionMinorOffset)) __builtin_trap();
    return 0;
}
