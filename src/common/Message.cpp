/*
 * fillText replaces single-digit placeholders in a pattern. A Message turns each argument into
 * text in the asked language, then fills its pattern in that same language.
 */
#include "common/Message.h"

namespace tarnholt {

std::string fillText(std::string_view pattern, std::span<const std::string> values) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Only one digit fits between the braces, so "{10}" is never a placeholder; with the
        // values {"a"}, "{0}{1}" becomes "a{1}".
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 1] >= '0' && pattern[i + 1] <= '9' &&
            pattern[i + 2] == '}') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '0');
            if (index < values.size()) {
                text += values[index];
                i += 2;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}

std::string Message::in(Language language) const {
    std::vector<std::string> values;
    values.reserve(arguments_.size());
    for (const Argument& argument : arguments_) {
        if (const auto* value = std::get_if<std::string>(&argument))
            values.push_back(*value);
        else
            values.emplace_back(std::get<Text>(argument).in(language));
    }
    return fillText(pattern_.in(language), values);
}

bool Message::operator==(const Message& other) const {
    // Compares the filled texts, so messages with different patterns or arguments still count as
    // equal when they read alike in both languages.
    return in(Language::Chinese) == other.in(Language::Chinese) && in(Language::English) == other.in(Language::English);
}

}  // namespace tarnholt
