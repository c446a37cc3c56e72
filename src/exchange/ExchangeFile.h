#pragma once
// The readable configuration files: a whole configuration ("tarnholt-config") or a set of macros
// ("tarnholt-macros") as JSON, versioned. What both kinds share: their names and version, the
// size limit, reading and writing the text, and problems named by their place in the file.

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "common/InterfaceText.h"
#include "common/Message.h"
#include "common/Result.h"

namespace tarnholt::exchange {

inline constexpr std::string_view kConfigFormat = "tarnholt-config";
inline constexpr std::string_view kMacrosFormat = "tarnholt-macros";
// The version this build writes, and the newest it reads; a later version's file is refused.
inline constexpr int kFormatVersion = 1;
// A larger file is refused unread: no configuration comes near it.
inline constexpr std::size_t kMaxFileBytes = 1024 * 1024;

// One thing wrong with a file, named by its JSON path ("keys[3].function"); an empty path is the
// file as a whole. It reads in either language; the path stays as the file writes it.
struct Problem {
    std::string path;
    Message message;
    // "keys[3].function: unknown function …"; English unless asked (the command line, logs).
    std::string text(Language language = Language::English) const;
    bool operator==(const Problem&) const = default;
};
using Problems = std::vector<Problem>;
// One problem per line.
std::string problemsText(const Problems& problems, Language language = Language::English);
// Warnings, one per line.
std::string messagesText(const std::vector<Message>& messages, Language language = Language::English);

// The whole text of a stream or file, or a failure when it holds more than kMaxFileBytes or
// cannot be read (the failure reads in either language, see Status).
Result<std::string> readExchangeText(std::istream& in);
Result<std::string> readExchangeFile(const std::filesystem::path& path);
// Replaces the file whole (never half-written).
Status writeExchangeFile(const std::filesystem::path& path, std::string_view text);

}  // namespace tarnholt::exchange
