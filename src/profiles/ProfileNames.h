#pragma once
// Names of profiles and of their files: what the list shows, the names New and Copy make, and
// which names may address a file at all.

#include <functional>
#include <string>
#include <string_view>

#include "common/InterfaceText.h"

namespace tarnholt {

inline constexpr std::string_view kProfileExtension = ".bin";

// A file is a profile when its name ends in ".bin".
bool isProfileFileName(std::string_view fileName);
// The list's text for a profile file: the name with every ".bin" removed ("a.bin.bin" → "a").
std::string profileItemText(std::string_view fileName);
// The file a list item stands for: its text followed by ".bin".
std::string profileFileName(std::string_view itemText);
// The file an in-place rename asks for: the text, with ".bin" appended only when the text holds
// no ".bin" anywhere ("a.bin.x" stays as it is).
std::string renamedFileName(std::string_view text);

// The order the folder is listed in: by file name, ASCII letters without case (as upper case),
// everything else by UTF-16 code unit. A fixed order keeps the same six profiles listed, in the
// same places, whatever order the file system returns them in.
bool profileFileOrderLess(std::string_view a, std::string_view b);

// A name may be used only when it stays a plain file name inside the profile folder: not empty
// (nor only ".bin"), not "." or "..", without "/", "\" or a zero character.
bool isSafeProfileName(std::string_view name);
// Whether a profile file is addressed by its own name: the list shows it with every ".bin"
// removed and addresses the text followed by ".bin", so a name holding ".bin" anywhere but at its
// end ("a.bin.x", "a.bin.bin") would vanish from the list or stand for another file.
bool listsAsItself(std::string_view fileName);

// Whether a name is already in use (listed, or its file exists).
using NameTaken = std::function<bool(const std::string& name)>;

// The first of Profile_1 … Profile_9, Profile010 … Profile098, Profile99, Profile100 … not taken.
std::string newProfileName(const NameTaken& taken);
// "复制 NAME" ("Copy of NAME" in English), or the first of "复制 NAME 1", "复制 NAME 2" … not taken.
std::string copyProfileName(std::string_view itemText, const NameTaken& taken, Language language);

}  // namespace tarnholt
