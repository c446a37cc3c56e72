/*
 * Tests the application's command-line parser and the argument list it rebuilds for a restart.
 * Each case passes a list of arguments to parseAppOptions and checks either every parsed field or
 * that the list was refused with a message.
 */
#include "app/AppOptions.h"

#include <gtest/gtest.h>

namespace tarnholt {
namespace {

TEST(AppOptions, ParsesTheWindowsCommandLine) {
    struct Case {
        std::vector<std::string> arguments;
        bool ok;
        bool emulate;
        const char* state;
        const char* folder;
        const char* screenshot;
        // These default to false, so only the help and version cases spell them out.
        bool help = false;
        bool version = false;
    } const cases[] = {
        {{}, true, false, "", "", ""},
        {{"--emulate"}, true, true, "", "", ""},
        {{"--emulate=kb.bin", "--folder=/opt/t", "--screenshot=/tmp/m.png"},
         true,
         true,
         "kb.bin",
         "/opt/t",
         "/tmp/m.png"},
        {{"--help"}, true, false, "", "", "", true, false},
        {{"-h", "--emulate"}, true, true, "", "", "", true, false},
        {{"--version"}, true, false, "", "", "", false, true},
        {{"--emulate="}, false, false, "", "", ""},
        {{"--folder="}, false, false, "", "", ""},
        {{"--screenshot"}, false, false, "", "", ""},
        {{"--verbose"}, false, false, "", "", ""},
        {{"--version=2"}, false, false, "", "", ""},
        {{"emulate"}, false, false, "", "", ""},
    };
    // --emulate alone turns emulation on with no state file, and --emulate=FILE also names one. An
    // option written with = and an empty value is refused, as are --screenshot with no value, an
    // unknown option, a value on --version and a word without dashes.
    for (const auto& c : cases) {
        const auto options = parseAppOptions(c.arguments);
        // Only the first argument is printed, which tells most cases apart; an empty list prints
        // nothing.
        ASSERT_EQ(options.ok(), c.ok) << (c.arguments.empty() ? "" : c.arguments[0]);
        if (!c.ok) {
            // Every refusal must carry a message for the user.
            EXPECT_FALSE(options.error().empty());
            continue;
        }
        EXPECT_EQ(options->emulate, c.emulate);
        EXPECT_EQ(options->emulatorState, c.state);
        EXPECT_EQ(options->folder, c.folder);
        EXPECT_EQ(options->screenshot, c.screenshot);
        // -h sets help without stopping the --emulate after it from being parsed.
        EXPECT_EQ(options->help, c.help);
        EXPECT_EQ(options->version, c.version);
    }
}

TEST(AppOptions, EmulatorFaultsForTheWindowAsForTheCommandLine) {
    // The fault list is split at commas and keeps the given order.
    const auto slow = parseAppOptions({"--emulate", "--emulate-faults=slow-read,drop-acks"});
    ASSERT_TRUE(slow.ok()) << slow.error();
    EXPECT_EQ(slow->emulateFaults, (std::vector<std::string>{"slow-read", "drop-acks"}));
    // An unknown fault name, faults without --emulate, and an empty list are each refused.
    for (const auto& bad : std::vector<std::vector<std::string>>{{"--emulate", "--emulate-faults=melt"},
                                                                {"--emulate-faults=slow-read"},
                                                                {"--emulate", "--emulate-faults="}})
        EXPECT_FALSE(parseAppOptions(bad).ok()) << bad.back();
}

TEST(AppOptions, LanguageOptionNamesChineseOrEnglishAndAnythingElseIsRefused) {
    const struct {
        const char* argument;
        std::optional<Language> language;
    } cases[] = {
        {"--lang=zh_CN", Language::Chinese},       {"--lang=zh", Language::Chinese},
        {"--lang=zh_TW.UTF-8", Language::Chinese}, {"--lang=en", Language::English},
        {"--lang=en_US", Language::English},
    };
    // Any zh form, with region or encoding, means Chinese; en and en_US mean English. Without the
    // option the language stays unset instead of taking a default.
    for (const auto& c : cases) {
        const auto options = parseAppOptions({"--emulate", c.argument});
        ASSERT_TRUE(options.ok()) << c.argument << ": " << options.error();
        EXPECT_EQ(options->language, c.language) << c.argument;
    }
    const auto unset = parseAppOptions({"--emulate"});
    ASSERT_TRUE(unset.ok());
    EXPECT_EQ(unset->language, std::nullopt);
    // An empty value, a missing value, C and a spelled-out name are refused like an unknown code,
    // and the message must mention --lang.
    for (const char* bad : {"--lang=de", "--lang=", "--lang", "--lang=C", "--lang=english"}) {
        const auto options = parseAppOptions({bad});
        ASSERT_FALSE(options.ok()) << bad;
        EXPECT_NE(options.error().find("--lang"), std::string::npos) << options.error();
    }
}

TEST(AppOptions, RestartKeepsEveryArgumentButTheLanguage) {
    // Every --lang argument is dropped, however many there are, and the rest keep their order.
    EXPECT_EQ(restartArguments({"--emulate=kb.bin", "--lang=en", "--folder=/d", "--lang=zh_CN"}),
              (std::vector<std::string>{"--emulate=kb.bin", "--folder=/d"}));
    // Only arguments that are themselves --lang are dropped, not a value that merely contains that
    // text.
    EXPECT_EQ(restartArguments({"--folder=/opt/--lang=en"}),
              (std::vector<std::string>{"--folder=/opt/--lang=en"}));
}

}  // namespace
}  // namespace tarnholt
