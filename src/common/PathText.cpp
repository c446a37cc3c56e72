#include "common/PathText.h"

#include "common/Utf16.h"

namespace tarnholt {

namespace {
// Overloads on the platform's native name type: Windows keeps names as UTF-16 in wchar_t,
// everywhere else they are bytes.
std::filesystem::path fromUtf8(std::string_view text, const std::string*) {
    return std::string(text);
}
std::filesystem::path fromUtf8(std::string_view text, const std::wstring*) {
    const std::u16string wide = utf8ToUtf16(text);
    return std::wstring(wide.begin(), wide.end());
}

std::string toUtf8(const std::string& native) {
    return native;
}
std::string toUtf8(const std::wstring& native) {
    return utf16ToUtf8(std::u16string(native.begin(), native.end()));
}
}  // namespace

std::filesystem::path pathFromUtf8(std::string_view text) {
    return fromUtf8(text, static_cast<const std::filesystem::path::string_type*>(nullptr));
}

std::string pathToUtf8(const std::filesystem::path& path) {
    return toUtf8(path.native());
}

}  // namespace tarnholt
