#pragma once
// What the system says about the user running the program, as UTF-8 text. One implementation per
// platform (UserAccountPosix.cpp, UserAccountWin32.cpp).

#include <string>

namespace tarnholt {

// An environment variable's value; empty when it is unset.
std::string environmentText(const char* name);

// The account's home folder from the system's own records, for when $HOME is unset; empty when
// it cannot be told.
std::string accountHomeFolder();

}  // namespace tarnholt
