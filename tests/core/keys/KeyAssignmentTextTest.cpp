/*
 * Tests the two text parsers behind the command line. parseKeyIndex turns a decimal index, a key
 * name or a hex key code into one of the key slots 0..107. parseKeyFunction turns a word such as
 * key:, combo:, function:, macro:, a host-action prefix with a path, default, enable or disable
 * into a KeyAssignmentResult. The result holds a kind byte, a zero-ended code buffer with
 * keyCount, a function name, a macro index or an absolute path. Failures come back as a Status
 * whose error text exists in English and Chinese and names the valid choices.
 */
#include "keys/KeyAssignmentText.h"

#include <gtest/gtest.h>

#include "keys/KeyFunctionKind.h"
#include "support/TempFolder.h"

namespace tarnholt {
namespace {

TEST(KeyAssignmentText, KeyIndexFromNumberNameOrCode) {
    struct Case {
        const char* text;
        int key;                   // -1: an error
        const char* inError = "";  // a part of the error text
    };
    // Names match regardless of case and trailing blanks ("Esc " gives 0, the same as 0x1B), and a
    // hex code resolves only when one key carries it. A failure names its reason: the range 0..107
    // for 108, the clashing key numbers for Apps and Enter, or "no key" for text that is none of
    // the three forms, empty and negative text included.
    const Case cases[] = {
        {"0", 0},
        {"107", 107},
        {"108", -1, "0..107"},
        {"esc", 0},
        {"Esc ", 0},
        {"a", 63},
        {"0x1B", 0},
        {"Apps", -1, "100"},    // keys 100 and 101 share the code
        {"Enter", -1, "0x6C"},  // main and keypad Enter
        {"Volume UP", 19},
        {"nonsense", -1, "no key"},
        {"", -1, "no key"},
        {"-3", -1, "no key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto key = parseKeyIndex(c.text);
        // ok() must agree with the sign of the expected key before anything is read; ASSERT ends
        // the case, so a failed parse is never dereferenced.
        ASSERT_EQ(key.ok(), c.key >= 0) << key.error();
        if (key.ok()) {
            EXPECT_EQ(*key, c.key);
        } else {
            // Only a fragment of the error text is checked, which leaves the wording around it
            // free to change.
            EXPECT_NE(key.error().find(c.inError), std::string::npos) << key.error();
        }
    }
}

TEST(KeyAssignmentText, FunctionsFillTheResult) {
    using K = KeyFunctionKind;
    struct Case {
        const char* text;
        std::uint8_t kind;
        std::vector<std::uint8_t> codes;
    };
    // The prefix chooses the kind. key: stores one code and combo: stores several joined by +,
    // where names and hex codes can be mixed in any case. function: and macro: store no codes, and
    // disable gives kResultNoChange instead of a KeyFunctionKind.
    const Case cases[] = {
        {"key:B", static_cast<std::uint8_t>(K::SingleKey), {0x42}},
        {"key:Media", static_cast<std::uint8_t>(K::SingleKey), {0xB5}},
        {"combo:LCtrl+LAlt+Del", static_cast<std::uint8_t>(K::KeyCombination), {0xA2, 0xA4, 0x2E}},
        {"combo:lctrl+0x43", static_cast<std::uint8_t>(K::KeyCombination), {0xA2, 0x43}},
        {"function:复制", static_cast<std::uint8_t>(K::CatalogueFunction), {}},
        {"macro:31", static_cast<std::uint8_t>(K::MacroKey), {}},
        {"disable", kResultNoChange, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        KeyAssignmentResult result;
        ASSERT_TRUE(parseKeyFunction(c.text, result).ok());
        EXPECT_EQ(result.resultKind, c.kind);
        // Codes are checked only for kinds that store them: the buffer holds them in order, with a
        // zero right after the last, so keyCount and the terminator agree.
        if (!c.codes.empty()) {
            EXPECT_EQ(result.keyCount, static_cast<int>(c.codes.size()));
            EXPECT_TRUE(std::equal(c.codes.begin(), c.codes.end(), result.keyBuffer.begin()));
            EXPECT_EQ(result.keyBuffer[c.codes.size()], 0);
        }
    }
    // One result is reused across these calls, so each check reads only the field its word sets:
    // default marks keyCount with kKeyCountRestore, enable sets keyEnabled, function: keeps the
    // name and macro: keeps the index.
    KeyAssignmentResult result;
    ASSERT_TRUE(parseKeyFunction("default", result).ok());
    EXPECT_EQ(result.keyCount, kKeyCountRestore);
    ASSERT_TRUE(parseKeyFunction("enable", result).ok());
    EXPECT_TRUE(result.keyEnabled);
    ASSERT_TRUE(parseKeyFunction("function:静音", result).ok());
    EXPECT_EQ(result.functionName, "静音");
    ASSERT_TRUE(parseKeyFunction("macro:7", result).ok());
    EXPECT_EQ(result.macroIndex, 7);
}

TEST(KeyAssignmentText, HostActionPathsAreMadeAbsoluteAndMustExist) {
    testing::TempFolder folder;
    std::filesystem::create_directory(folder / "songs");
    folder.write("songs/a.mp3", std::vector<std::uint8_t>{1});
    KeyAssignmentResult result;
    // The path goes through songs/.. and back, and the stored actionPath must come out as the
    // plain folder/songs/a.mp3, with the dot-dot segment resolved away.
    ASSERT_TRUE(parseKeyFunction("sound:" + (folder / "songs/../songs/a.mp3").string(), result).ok());
    EXPECT_EQ(result.resultKind, static_cast<std::uint8_t>(KeyFunctionKind::PlaySound));
    EXPECT_EQ(result.actionPath, (folder / "songs" / "a.mp3").string());
    ASSERT_TRUE(parseKeyFunction("folder:" + (folder / "songs").string(), result).ok());
    EXPECT_EQ(result.resultKind, static_cast<std::uint8_t>(KeyFunctionKind::OpenFolder));

    // The errors read in both languages; the English is what the command line prints.
    struct Bad {
        std::string text;
        std::string english, chinese;
    };
    // Each bad case fails a different check: a file given to folder:, a path that does not exist,
    // and a prefix with nothing after its colon.
    const std::string file = (folder / "songs/a.mp3").string(), gone = (folder / "missing").string();
    const Bad bad[] = {
        {"folder:" + file, file + " is not a folder", file + " 不是文件夹"},
        {"file:" + gone, gone + " does not exist", gone + " 不存在"},
        {"program:", "a path is missing after the colon", "冒号后缺少路径"},
    };
    for (const Bad& b : bad) {
        const Status status = parseKeyFunction(b.text, result);
        ASSERT_FALSE(status.ok()) << b.text;
        EXPECT_EQ(status.error(), b.english);
        // error() without an argument gives the English text; Language::Chinese gives the other
        // wording of the same failure.
        EXPECT_EQ(status.error(Language::Chinese), b.chinese);
    }
}

TEST(KeyAssignmentText, BadFunctionsAreErrorsThatListTheChoices) {
    struct Case {
        const char* text;
        const char* inError;
    };
    // An unknown word or prefix lists the accepted forms, and an empty function: or a catalogue
    // folder name lists catalogue entries. Macro numbers must lie in 0..31 and a combination needs
    // two or three keys. key:Enter is refused with 0x0D in its text, and a known code can still be
    // one that cannot be assigned.
    const Case cases[] = {
        {"jump", "combo:NAME+NAME"},
        {"colour:red", "folder:PATH"},
        {"function:多媒体", "浏览器-主页"},
        {"function:", "关闭窗口"},
        {"macro:32", "0..31"},
        {"macro:x", "0..31"},
        {"combo:A", "two or three"},
        {"combo:A+B+C+D", "two or three"},
        {"key:Enter", "0x0D"},
        {"key:", "no key"},
        {"key:0x10", "cannot be assigned"},
    };
    for (const Case& c : cases) {
        KeyAssignmentResult result;
        const Status status = parseKeyFunction(c.text, result);
        ASSERT_FALSE(status.ok()) << c.text;
        EXPECT_NE(status.error().find(c.inError), std::string::npos) << c.text << ": " << status.error();
    }
}

}  // namespace
}  // namespace tarnholt
