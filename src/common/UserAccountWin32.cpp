#include <stdlib.h>

#include <string>

#include "common/UserAccount.h"
#include "common/Utf16.h"

namespace tarnholt {

std::string environmentText(const char* name) {
    // The wide environment: names in any language come through whole.
    const std::wstring wideName(name, name + std::char_traits<char>::length(name));
    const wchar_t* value = ::_wgetenv(wideName.c_str());
    if (value == nullptr) return {};
    return utf16ToUtf8(reinterpret_cast<const char16_t*>(value));
}

std::string accountHomeFolder() {
    return environmentText("USERPROFILE");
}

}  // namespace tarnholt
