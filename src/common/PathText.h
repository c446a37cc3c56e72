#pragma once
// File names as the program's UTF-8 text and back. A std::filesystem::path made from a plain
// std::string reads it in the system's narrow code page on Windows, which cannot hold most
// Chinese names ("复制 Profile_1"); these read and write UTF-8 on every platform. On POSIX
// systems the bytes pass unchanged, whatever they are.

#include <filesystem>
#include <string>
#include <string_view>

namespace tarnholt {

std::filesystem::path pathFromUtf8(std::string_view text);
// Never throws: a Windows name that is not valid UTF-16 gets U+FFFD where it breaks.
std::string pathToUtf8(const std::filesystem::path& path);

}  // namespace tarnholt
