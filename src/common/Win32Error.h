#pragma once
// The text of a Windows error code (GetLastError()), as UTF-8 on one line.

#include <string>

namespace tarnholt {

std::string win32ErrorText(unsigned long code);

}  // namespace tarnholt
