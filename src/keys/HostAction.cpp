/*
 * Finds the host action stored for a key code the keyboard reports and hands its path to a
 * ShellLauncher. The search takes the first record whose kind is a host action and whose key code
 * matches, and converts its UTF-16 path to UTF-8. runHostAction then refuses a missing record or a
 * path with no separator, and chooses between starting a program and opening the path.
 */
#include "keys/HostAction.h"

#include <cstdio>

#include "common/PlatformNames.h"
#include "common/Utf16.h"

namespace tarnholt {

SplitPath splitActionPath(const std::string& path) {
    // Cuts at the last of any separator character: "/a/b.wav" gives "/a" and "b.wav", "/x" gives
    // "" and "x", and a path ending in a separator has an empty file name.
    const std::size_t at = path.find_last_of(kPathSeparators);
    if (at == std::string::npos) return {path, ""};
    return {path.substr(0, at), path.substr(at + 1)};
}

std::optional<HostAction> findHostAction(const KeyFunctionTable& table, std::uint8_t code) {
    for (std::size_t i = 0; i < table.records.size(); ++i) {
        const KeyFunctionRecord& record = table[i];
        if (!isHostAction(record.kind()) || record.keyCode() != code) continue;
        std::string path = utf16ToUtf8(record.actionPath());
        SplitPath split = splitActionPath(path);
        return HostAction{i, static_cast<KeyFunctionKind>(record.kind()), std::move(path), std::move(split)};
    }
    return std::nullopt;
}

Status runHostAction(const KeyFunctionTable& table, std::uint8_t code, ShellLauncher& launcher) {
    const std::optional<HostAction> action = findHostAction(table, code);
    if (!action) {
        char text[64];
        std::snprintf(text, sizeof text, "no host action for key code 0x%02X", code);
        return Status::failure(text);
    }
    // A stored path without a folder would depend on where the program happens to run.
    if (action->path.find_first_of(kPathSeparators) == std::string::npos)
        return Status::failure("the host action of key " + std::to_string(action->record) +
                               " is not a full path: \"" + action->path + "\"");
    if (action->kind == KeyFunctionKind::LaunchProgram) return launcher.startProgram(action->path);
    return launcher.open(action->path);
}

}  // namespace tarnholt
