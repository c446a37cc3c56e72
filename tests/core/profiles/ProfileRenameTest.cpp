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
    const std::string invalid(texts::kInvalidName), exists(texts::kNameExists);
    const Case cases[] = {
        {"a", ProfileOutcome::Refused, "", ""},  // unchanged
        {"b", ProfileOutcome::Refused, "", ""},  // another listed profile
        {"c", ProfileOutcome::Done, "", "c.bin"},
        {"c.bin", ProfileOutcome::Done, "", "c.bin"},
        {"a.bin.x", ProfileOutcome::Done, "", "a.bin.x"},  // kept as typed, and so no longer listed
        {"e.bin.x", ProfileOutcome::Refused, exists, ""},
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
        EXPECT_FALSE(store.selection());
        if (c.outcome != ProfileOutcome::Done) {
            EXPECT_EQ(snapshot(), before);
            continue;
        }
        EXPECT_FALSE(fs::exists(folder / "a.bin"));
        EXPECT_EQ(contents(c.newFile), a);
        EXPECT_EQ(contents("b.bin"), Bytes{2});
        EXPECT_EQ(contents("e.bin.x"), Bytes{5});
        EXPECT_EQ(store.find(profileItemText(c.newFile)).has_value(), c.newFile.ends_with(".bin"));
    }
}

TEST_F(ProfileStoreTest, RenameThatCannotMoveTheFileSaysFail) {
    put("a.bin.bin", {1});  // listed as "a", addressed as a.bin, which does not exist
    put("b.bin", {2});
    store.reload();
    const auto before = snapshot();
    const ProfileResult result = store.renameProfile(*store.find("a"), "z");
    EXPECT_EQ(result.outcome, ProfileOutcome::Failed);
    EXPECT_FALSE(result.error.empty());
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, "Fail");
    EXPECT_EQ(prompter.messages[0].caption, "Tarnholt");
    EXPECT_EQ(snapshot(), before);
}

}  // namespace
}  // namespace tarnholt::testing
