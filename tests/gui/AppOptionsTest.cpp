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
    for (const auto& c : cases) {
        const auto options = parseAppOptions(c.arguments);
        ASSERT_EQ(options.ok(), c.ok) << (c.arguments.empty() ? "" : c.arguments[0]);
        if (!c.ok) {
            EXPECT_FALSE(options.error().empty());
            continue;
        }
        EXPECT_EQ(options->emulate, c.emulate);
        EXPECT_EQ(options->emulatorState, c.state);
        EXPECT_EQ(options->folder, c.folder);
        EXPECT_EQ(options->screenshot, c.screenshot);
        EXPECT_EQ(options->help, c.help);
        EXPECT_EQ(options->version, c.version);
    }
}

}  // namespace
}  // namespace tarnholt
