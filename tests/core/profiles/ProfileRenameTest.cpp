#include <gtest/gtest.h>

#include "ProfileStoreFixture.h"
#include "profiles/ProfileNames.h"
#include "profiles/ProfileTexts.h"

namespace tarnholt::testing {
namespace {

namespace texts = profile_texts;

// Item "a" is renamed by an in-place edit. Beside it: profile b, an unlisted file e.bin.x and a
// folder d.bin that the list skips.
TEST_F(ProfileStoreTest, RenameMovesTheFileOnlyToAFreePlainName) {
    const Bytes a = patternBytes(300, 1);
    struct Case {
        std::string text;
        ProfileOutcome outcome;
        std::string message;  // empty: none
        std::string newFile;  // Done: where a's contents went
    };
    const std::string invalid(texts::kInvalidName), exists(texts::kNameExists),
        hidesBin(texts::kNameHidesBin);
    const Case cases[] = {
        {"a", ProfileOutcome::Refused, "", ""},  // unchanged
        {"b", ProfileOutcome::Refused, "", ""},  // another listed profile
        {"c", ProfileOutcome::Done, "", "c.bin"},
        {"c.bin", ProfileOutcome::Done, "", "c.bin"},
        {"a.bin.x", ProfileOutcome::Refused, hidesBin, ""},    // would vanish from the list
        {"a.bin.bin", ProfileOutcome::Refused, hidesBin, ""},  // would be listed as "a", addressed as a.bin
        {"e.bin.x", ProfileOutcome::Refused, hidesBin, ""},
        {"d", ProfileOutcome::Refused, exists, ""},
        {"", ProfileOutcome::Refused, invalid, ""},
        {".", ProfileOutcome::Refused, invalid, ""},
        {"..", ProfileOutcome::Refused, invalid, ""},
        {"../a", ProfileOutcome::Refused, invalid, ""},
        {"../../escaped", ProfileOutcome::Refused, invalid, ""},
        {"../Configure/c", ProfileOutcome::Refused, invalid, ""},
        {(program / "absolute").string(), ProfileOutcome::Refused, invalid, ""},
        {"d.bin/inner", ProfileOutcome::Refused, invalid, ""},
        {"..\\escaped", ProfileOutcome::Refused, invalid, ""},
        {"x.bin/..", ProfileOutcome::Refused, invalid, ""},
        {std::string("c\0/x", 4), ProfileOutcome::Refused, invalid, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        fs::remove_all(folder);
        fs::create_directories(folder / "d.bin");
        put("a.bin", a);
        put("b.bin", {2});
        put("e.bin.x", {5});
        store.reload();
        prompter.messages.clear();
        const std::size_t index = *store.find("a");
        const auto before = snapshot();

        const ProfileResult result = store.renameProfile(index, c.text);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(messageTexts(),
                  c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
        // The item stays selected, under its old name or its new one.
        const std::string selected = c.outcome == ProfileOutcome::Done ? profileItemText(c.newFile) : "a";
        EXPECT_EQ(store.selection(), store.find(selected));
        if (c.outcome != ProfileOutcome::Done) {
            EXPECT_EQ(snapshot(), before);
            continue;
        }
        EXPECT_FALSE(fs::exists(folder / "a.bin"));
        EXPECT_EQ(contents(c.newFile), a);
        EXPECT_EQ(contents("b.bin"), Bytes{2});
        EXPECT_EQ(contents("e.bin.x"), Bytes{5});
    }
}

// A name the rename accepts must work for every later write of the profile, each of which goes
// through a temporary file with a longer name; one that would not is refused up front, saying why.
TEST_F(ProfileStoreTest, ARenamedProfileIsUsableOrTheNameIsRefusedUpFront) {
    const std::string tooLong(texts::kNameTooLong), invalid(texts::kInvalidName),
        hidesBin(texts::kNameHidesBin);
    struct Case {
        std::string text;
        std::string refusal;  // empty: usable, or refused for its length
    };
    const Case cases[] = {
        {"../x", invalid},
        {"a/b", invalid},
        {"..", invalid},
        {"a.bin.x", hidesBin},
        {"我的 配置 一", ""},
        {std::string(200, 'n'), ""},
        {std::string(240, 'n'), ""},
        {std::string(245, 'n'), ""},
        {std::string(251, 'n'), tooLong},
        {std::string(252, 'n'), tooLong},
        {std::string(84, 'n') + "配置", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size() > 20 ? std::to_string(c.text.size()) + " bytes" : c.text);
        fs::remove_all(folder);
        fs::create_directories(folder);
        put("a.bin", validProfileBytes(1));
        put("b.bin", {2});
        store.reload();
        prompter.messages.clear();
        const auto before = snapshot();

        const ProfileResult result = store.renameProfile(*store.find("a"), c.text);
        if (result.outcome == ProfileOutcome::Refused) {
            ASSERT_EQ(messageTexts().size(), 1u);
            EXPECT_EQ(messageTexts()[0], c.refusal.empty() ? tooLong : c.refusal);
            EXPECT_EQ(snapshot(), before);
            EXPECT_EQ(store.selection(), store.find("a"));
            continue;
        }
        ASSERT_EQ(result.outcome, ProfileOutcome::Done) << result.error;
        EXPECT_TRUE(c.refusal.empty());
        EXPECT_TRUE(messageTexts().empty());
        // Usable: listed under the name, selected, and saved into (the export chooser cancelled).
        EXPECT_EQ(store.selection(), store.find(c.text));
        ASSERT_TRUE(store.selection());
        fillSettings(4);
        const ProfileResult saved = store.saveProfile();
        EXPECT_TRUE(saved.ok()) << (messageTexts().empty() ? "" : messageTexts()[0]);
        EXPECT_EQ(contents(c.text + ".bin"), currentConfiguration());
    }
}

TEST_F(ProfileStoreTest, RenameThatCannotMoveTheFileSaysSo) {
    struct Case {
        Language language;
        const char* text;
    } const cases[] = {
        {Language::Chinese, "配置文件重命名失败\n"},
        {Language::English, "Couldn't rename the profile.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        fs::remove_all(folder);
        fs::create_directories(folder);
        put("a.bin.bin", {1});  // listed as "a", addressed as a.bin, which does not exist
        put("b.bin", {2});
        prompter.messages.clear();
        ProfileStore speaking(program, *settings, prompter, home, c.language);
        speaking.reload();
        const auto before = snapshot();
        const ProfileResult result = speaking.renameProfile(*speaking.find("a"), "z");
        EXPECT_EQ(result.outcome, ProfileOutcome::Failed);
        EXPECT_FALSE(result.error.empty());
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_EQ(prompter.messages[0].text, c.text + result.error);  // with its reason
        EXPECT_EQ(prompter.messages[0].caption, "Tarnholt");
        EXPECT_EQ(snapshot(), before);
    }
}

}  // namespace
}  // namespace tarnholt::testing
