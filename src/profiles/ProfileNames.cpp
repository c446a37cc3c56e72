/*
 * Converts between profile file names and the texts the list shows, and picks fresh names for New
 * and Copy. The pickers ask the caller's NameTaken predicate about one candidate after another,
 * with no upper bound, until it answers false.
 */
#include "profiles/ProfileNames.h"

#include "common/ListOrder.h"
#include "profiles/ProfileTexts.h"

namespace tarnholt {

bool isProfileFileName(std::string_view fileName) {
    return fileName.ends_with(kProfileExtension);
}

std::string profileItemText(std::string_view fileName) {
    std::string text;
    std::size_t from = 0;
    // Copies the text between successive ".bin" matches and skips each match. For example,
    // "a.binx" gives "ax" and "a.bin.bin" gives "a".
    for (std::size_t at; (at = fileName.find(kProfileExtension, from)) != std::string_view::npos;
         from = at + kProfileExtension.size())
        text.append(fileName.substr(from, at - from));
    text.append(fileName.substr(from));
    return text;
}

std::string profileFileName(std::string_view itemText) {
    return std::string(itemText) + std::string(kProfileExtension);
}

std::string renamedFileName(std::string_view text) {
    return text.find(kProfileExtension) == std::string_view::npos ? profileFileName(text) : std::string(text);
}

bool profileFileOrderLess(std::string_view a, std::string_view b) {
    return caseFoldedLess(a, b, FoldTo::Upper);
}

// The string view's explicit length of 3 keeps the zero character in the set, because a plain
// literal would end before it.
bool isSafeProfileName(std::string_view name) {
    // ".bin" alone would be listed with no name at all.
    return !profileItemText(name).empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool listsAsItself(std::string_view fileName) {
    // "a.bin" maps to "a" and back to "a.bin", so it passes. "a.bin.bin" maps back to "a.bin" and
    // fails.
    return isProfileFileName(fileName) && profileFileName(profileItemText(fileName)) == fileName;
}

std::string newProfileName(const NameTaken& taken) {
    for (int n = 1;; ++n) {
        // The middle pattern's zero gives "Profile010"; names once made must keep their spelling.
        const char* prefix = n < 10 ? "Profile_" : n < 99 ? "Profile0" : "Profile";
        std::string candidate = prefix + std::to_string(n);
        if (!taken(candidate)) return candidate;
    }
}

std::string copyProfileName(std::string_view itemText, const NameTaken& taken, Language language) {
    const std::string base = profile_texts::kCopyPrefix.in(language) + std::string(itemText);
    if (!taken(base)) return base;
    for (int n = 1;; ++n) {
        std::string candidate = base + " " + std::to_string(n);
        if (!taken(candidate)) return candidate;
    }
}

}  // namespace tarnholt
