/*
 * Tests fillText placeholder filling and Message, which pairs a two-language Text pattern with
 * values that are either Text or plain strings and renders in either language; failures in Result
 * and Status carry such a Message.
 */
#include "common/Message.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Result.h"

namespace tarnholt {
namespace {

// A placeholder is a brace, a number and a brace; its number picks a value, and a number with no
// value leaves the placeholder as written.
TEST(Message, FillsEachPlaceholderWithItsValueAndLeavesOtherBracesAlone) {
    struct Case {
        const char* pattern;
        std::vector<std::string> values;
        const char* filled;
    };
    const Case cases[] = {
        {"{0} is out of range {1}", {"300", "0..255"}, "300 is out of range 0..255"},
        {"{1} before {0}", {"a", "b"}, "b before a"},
        {"\"{0}\" twice: {0}", {"x"}, "\"x\" twice: x"},
        // JSON in a text keeps its braces; a placeholder without a value stays as written.
        {"one of {\"key\": NAME}, {0}", {"{\"delay_ms\": N}"}, "one of {\"key\": NAME}, {\"delay_ms\": N}"},
        {"{0} and {2}", {"a"}, "a and {2}"},
        {"ends with {", {}, "ends with {"},
        {"{0}", {"{1}"}, "{1}"},  // a value is never read as a pattern
    };
    for (const Case& c : cases)
        EXPECT_EQ(fillText(c.pattern, c.values), c.filled) << c.pattern;
}

TEST(Message, ReadsInEachLanguageWithTextValuesInTheSameLanguage) {
    static constexpr Text kPattern{"必须是文本，而不是{0}（{1}）", "must be a text, not {0} ({1})"};
    static constexpr Text kANumber{"数字", "a number"};
    // The Text value kANumber follows the language being read, while the plain string reads the
    // same in both.
    const Message message(kPattern, {kANumber, std::string("42")});
    EXPECT_EQ(message.in(Language::Chinese), "必须是文本，而不是数字（42）");
    EXPECT_EQ(message.in(Language::English), "must be a text, not a number (42)");
    {
        const InterfaceLanguageScope english(Language::English);
        // str() reads in the interface language set by the scope.
        EXPECT_EQ(message.str(), "must be a text, not a number (42)");
    }
    EXPECT_EQ(message, Message(kPattern, {kANumber, std::string("42")}));
    // Alike in English only is not alike.
    EXPECT_FALSE(message == Message(kPattern, {std::string("a number"), std::string("42")}));
    EXPECT_FALSE(message == Message(kPattern, {kANumber, std::string("43")}));
}

TEST(Message, AFailureMadeFromAMessageReadsInBothLanguagesAndItsErrorIsTheEnglish) {
    static constexpr Text kMissing{"缺少 {0}", "{0} is missing"};
    const Result<int> failed = Result<int>::failure(Message(kMissing, {"name"}));
    // error() without a language gives the English reading.
    EXPECT_EQ(failed.error(), "name is missing");
    EXPECT_EQ(failed.error(Language::Chinese), "缺少 name");
    EXPECT_EQ(failed.message().in(Language::Chinese), "缺少 name");
    // A failure written as one text reads as written in both.
    const Status plain = Status::failure("disk full");
    // A failure made from one string has no Chinese form, so the Chinese reading is that string
    // unchanged.
    EXPECT_EQ(plain.error(Language::Chinese), "disk full");
    EXPECT_EQ(plain.message().in(Language::English), "disk full");
}

}  // namespace
}  // namespace tarnholt
