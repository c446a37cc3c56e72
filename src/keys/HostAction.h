#pragma once
// Host actions: when the keyboard reports a key that carries one, the path stored in the key's
// record is started on the computer (a sound or file in its program, a folder in the file
// manager, a program run), without waiting for it.

#include <cstdint>
#include <optional>
#include <string>

#include "common/Result.h"
#include "common/ShellLauncher.h"
#include "keys/KeyFunctionKind.h"
#include "settings/KeyFunctionTable.h"

namespace tarnholt {

// A path cut at its last separator ("/" here, "\" and "/" on Windows): the directory before it,
// the file name after it. A path without a separator is all directory and no file name.
struct SplitPath {
    std::string directory;
    std::string fileName;
};
SplitPath splitActionPath(const std::string& path);

struct HostAction {
    std::size_t record = 0;  // the first record, counting from 0, with a host-action kind and the code
    KeyFunctionKind kind = KeyFunctionKind::OpenFile;
    std::string path;  // UTF-8
    SplitPath split;
};
// The action of a reported key code, or none when no record carries one for it.
std::optional<HostAction> findHostAction(const KeyFunctionTable& table, std::uint8_t code);

// Starts the action of a reported key code: a program is run in its own folder, anything else is
// opened the way the desktop opens it. Returns a failure the caller can log when no record
// carries the code, when the path is not a full path or names nothing, or when the start fails.
Status runHostAction(const KeyFunctionTable& table, std::uint8_t code, ShellLauncher& launcher);

}  // namespace tarnholt
