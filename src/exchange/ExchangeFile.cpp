#include "exchange/ExchangeFile.h"

#include <fstream>
#include <istream>
#include <span>

#include "common/AtomicFile.h"
#include "common/PathText.h"

namespace tarnholt::exchange {

std::string Problem::text() const {
    return path.empty() ? message : path + ": " + message;
}

std::string problemsText(const Problems& problems) {
    std::string text;
    for (const Problem& problem : problems)
        text += problem.text() + "\n";
    return text;
}

namespace {
std::string tooLarge() {
    return "the file is larger than " + std::to_string(kMaxFileBytes / (1024 * 1024)) + " MB";
}
}  // namespace

Result<std::string> readExchangeText(std::istream& in) {
    std::string text;
    char buffer[16384];
    while (in) {
        in.read(buffer, sizeof buffer);
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (text.size() > kMaxFileBytes) return Result<std::string>::failure(tooLarge());
    }
    if (in.bad()) return Result<std::string>::failure("it could not be read");
    return text;
}

Result<std::string> readExchangeFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (!error && size > kMaxFileBytes) return Result<std::string>::failure(tooLarge());
    std::ifstream in(path, std::ios::binary);
    if (!in) return Result<std::string>::failure("cannot open " + pathToUtf8(path));
    return readExchangeText(in);
}

Status writeExchangeFile(const std::filesystem::path& path, std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    return writeFileAtomically(path, {std::span<const std::uint8_t>(bytes, text.size())});
}

}  // namespace tarnholt::exchange
