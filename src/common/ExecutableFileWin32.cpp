#include "common/ExecutableFile.h"

#include <algorithm>
#include <array>
#include <cwctype>
#include <string>

namespace tarnholt {

// Windows has no execute permission: the shell runs a file as a program by its extension.
bool isExecutableFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return false;
    }
    std::wstring extension = path.extension().wstring();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    static constexpr std::array<const wchar_t*, 4> kPrograms{L".exe", L".com", L".bat", L".cmd"};
    return std::find(kPrograms.begin(), kPrograms.end(), extension) != kPrograms.end();
}

}  // namespace tarnholt
