/*
 * Turns problems and warnings into text with one entry per line, and moves an exchange file's text
 * between a file or stream and memory. Reading is capped at kMaxFileBytes. readExchangeFile first
 * checks the size the filesystem reports, then opens the file and hands the stream to
 * readExchangeText, which applies the same cap while it reads. Writing hands the text's bytes to
 * writeFileAtomically.
 */
#include "exchange/ExchangeFile.h"

#include <fstream>
#include <istream>
#include <span>

#include "common/AtomicFile.h"
#include "common/PathText.h"
#include "exchange/ProblemTexts.h"

namespace tarnholt::exchange {

std::string Problem::text(Language language) const {
    // A problem with no path is about the whole file, so it gets no "path: " prefix.
    if (path.empty()) return message.in(language);
    return Message(problem_texts::kAtPath, {path, message.in(language)}).in(language);
}

std::string problemsText(const Problems& problems, Language language) {
    std::string text;
    for (const Problem& problem : problems)
        text += problem.text(language) + "\n";
    return text;
}

std::string messagesText(const std::vector<Message>& messages, Language language) {
    std::string text;
    for (const Message& message : messages)
        text += message.in(language) + "\n";
    return text;
}

Message tooLargeMessage() {
    // The cap is given in megabytes: 1048576 / 1048576 gives "1".
    return {problem_texts::kTooLarge, {std::to_string(kMaxFileBytes / (1024 * 1024))}};
}

Result<std::string> readExchangeText(std::istream& in) {
    std::string text;
    char buffer[16384];
    // Reads in 16 KiB chunks. gcount counts a short final chunk too. Reading stops once the total
    // passes the cap, so memory holds at most kMaxFileBytes plus one chunk. A text of exactly
    // kMaxFileBytes is accepted.
    while (in) {
        in.read(buffer, sizeof buffer);
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (text.size() > kMaxFileBytes) return Result<std::string>::failure(tooLargeMessage());
    }
    // The last short read sets eof and fail, which is the normal end. Only badbit counts as
    // unreadable.
    if (in.bad()) return Result<std::string>::failure(Message(problem_texts::kUnreadable));
    return text;
}

Result<std::string> readExchangeFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // If the size cannot be found, this check is skipped and the cap in readExchangeText still
    // applies.
    if (!error && size > kMaxFileBytes) return Result<std::string>::failure(tooLargeMessage());
    std::ifstream in(path, std::ios::binary);
    if (!in) return Result<std::string>::failure(Message(problem_texts::kCannotOpen, {pathToUtf8(path)}));
    return readExchangeText(in);
}

Status writeExchangeFile(const std::filesystem::path& path, std::string_view text) {
    // The span only views the text's characters as bytes; nothing is converted.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    return writeFileAtomically(path, {std::span<const std::uint8_t>(bytes, text.size())});
}

}  // namespace tarnholt::exchange
