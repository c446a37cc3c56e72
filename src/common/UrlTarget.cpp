/*
 * A target counts as a URL when its first colon follows at least two scheme characters beginning
 * with a letter. For example, "https:x" is one, while "C:\x" is not.
 */
#include "common/UrlTarget.h"

#include <cctype>

namespace tarnholt {

bool isUrl(std::string_view target) {
    const std::size_t colon = target.find(':');
    if (colon == std::string_view::npos || colon < 2) return false;
    for (std::size_t i = 0; i < colon; ++i) {
        const auto c = static_cast<unsigned char>(target[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    return std::isalpha(static_cast<unsigned char>(target[0])) != 0;
}

}  // namespace tarnholt
