// Applying a profile in one step: a whole profile replaces the configuration; one that would
// switch every key off, or cannot be read, leaves it exactly as it was.
#include "profiles/ProfileApply.h"

#include "ProfileStoreFixture.h"

namespace tarnholt::testing {
namespace {

using ProfileApplyTest = ProfileStoreTest;

TEST_F(ProfileApplyTest, AWholeProfileReplacesTheConfigurationOneThatSwitchesKeysOffChangesNothing) {
    fillSettings(3);
    const Bytes saved = currentConfiguration();
    put("whole.bin", saved);
    put("Profile_1.bin", Bytes(image_layout::kSize, 0));  // as 新建 leaves it
    Bytes keysOff = patternBytes(saved.size(), 9);         // settings whose enable bits are all 0
    std::fill_n(keysOff.begin() + image_layout::kKeyEnableBits, image_layout::kKeyEnableBitsSize, 0);
    put("keys-off.bin", keysOff);
    fillSettings(5);
    const Bytes before = currentConfiguration();
    store.reload();

    for (const char* name : {"Profile_1", "keys-off"}) {
        const ProfileResult refused = loadProfileToApply(store, *settings, name);
        EXPECT_EQ(refused.outcome, ProfileOutcome::Refused) << name;
        EXPECT_EQ(refused.error, kProfileSwitchesKeyboardOff) << name;
        EXPECT_EQ(currentConfiguration(), before) << name;
    }
    const ProfileResult missing = loadProfileToApply(store, *settings, "absent");
    EXPECT_FALSE(missing.ok());
    EXPECT_EQ(currentConfiguration(), before);

    const ProfileResult applied = loadProfileToApply(store, *settings, "whole");
    ASSERT_TRUE(applied.ok());
    EXPECT_EQ(currentConfiguration(), saved);
}

}  // namespace
}  // namespace tarnholt::testing
