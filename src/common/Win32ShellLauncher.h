#pragma once
// The ShellLauncher of Windows, without Qt so that the command-line tool and the window share it.
// Files, folders and URLs are opened through the shell's execute function the way Explorer opens
// them; programs are started through it too, in the folder that holds them. Nothing is waited
// for. A file, folder or program that does not exist, or a file that is not a program, is a
// failure before anything is started. Texts are UTF-8 and reach the system as UTF-16.

#include "common/ShellLauncher.h"

namespace tarnholt {

class Win32ShellLauncher : public ShellLauncher {
  public:
    Status open(const std::string& target) override;
    // A program named without a folder is looked up the way the shell does (PATH and the
    // registered application paths) and runs in the current folder.
    Status startProgram(const std::string& program, const std::vector<std::string>& arguments = {}) override;
};

// The command line that hands `arguments` to a program unchanged, each as one argument, under
// the rules programs split their command line by (backslashes double only before a quote).
std::wstring windowsCommandLine(const std::vector<std::string>& arguments);

}  // namespace tarnholt
