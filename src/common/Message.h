#pragma once
// A text with values put into it, readable in either language. The pattern is a Text whose "{0}"
// to "{9}" stand for the arguments: a value that reads the same in both languages (a name, a path,
// a number), or a Text of its own. A message is made where something goes wrong and read where it
// is shown, in the reader's language: the window's, or English for the command line and the log.

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "common/InterfaceText.h"

namespace tarnholt {

// The pattern with each {N} replaced by values[N]; a {N} without its value stays as written, and
// so does every other brace.
std::string fillText(std::string_view pattern, std::span<const std::string> values);

class Message {
  public:
    using Argument = std::variant<std::string, Text>;

    Message(const Text& pattern, std::vector<Argument> arguments = {})  // NOLINT: a Text is a message
        : pattern_(pattern), arguments_(std::move(arguments)) {}

    std::string in(Language language) const;
    // In the interface's language.
    std::string str() const { return in(interfaceLanguage()); }
    // Alike when they read alike in both languages.
    bool operator==(const Message& other) const;

  private:
    Text pattern_;
    std::vector<Argument> arguments_;
};

// A message that is one value, the same in both languages (a text from elsewhere, such as the
// system's description of an error).
inline Message verbatimMessage(std::string text) {
    static constexpr Text kValue{"{0}", "{0}"};
    return Message(kValue, {std::move(text)});
}

}  // namespace tarnholt
