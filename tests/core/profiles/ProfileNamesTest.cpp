#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "profiles/ProfileNames.h"

namespace tarnholt {
namespace {

TEST(ProfileNames, ListTextAndFileNames) {
    struct Case {
        std::string fileName, itemText;
    };
    for (const Case& c : {Case{"Profile_1.bin", "Profile_1"}, Case{"a.bin.bin", "a"},
                          Case{"x.binx.bin", "xx"}, Case{".bin", ""}, Case{"复制 a 1.bin", "复制 a 1"}}) {
        EXPECT_TRUE(isProfileFileName(c.fileName)) << c.fileName;
        EXPECT_EQ(profileItemText(c.fileName), c.itemText) << c.fileName;
    }
    for (const char* other : {"a.bin.x", "a.BIN", "a.bin.tmp-Ab12Cd", "bin"})
        EXPECT_FALSE(isProfileFileName(other));

    struct Rename {
        std::string text, fileName;
    };
    for (const Rename& r : {Rename{"b", "b.bin"}, Rename{"b.bin", "b.bin"}, Rename{"a.bin.x", "a.bin.x"},
                            Rename{"..x", "..x.bin"}})
        EXPECT_EQ(renamedFileName(r.text), r.fileName) << r.text;
}

TEST(ProfileNames, OnlyPlainFileNamesAreSafe) {
    for (std::string good : {"Profile_1", "复制 Profile_1 1", "a.bin.x", "...", "..x", "a b"})
        EXPECT_TRUE(isSafeProfileName(good)) << good;
    for (std::string bad :
         {std::string(""), std::string("."), std::string(".."), std::string("../x"),
          std::string("/etc/passwd"), std::string("a/b"), std::string("..\\x"), std::string("x.bin/.."),
          std::string("a\0b", 3), std::string(".bin"), std::string(".bin.bin")})
        EXPECT_FALSE(isSafeProfileName(bad)) << bad;
}

TEST(ProfileNames, NewNameTakesTheFirstFreeCandidate) {
    std::set<std::string> taken = {"Profile_1", "Profile_3"};
    EXPECT_EQ(newProfileName([&](const std::string& name) { return taken.count(name) > 0; }), "Profile_2");

    // Every candidate taken up to the 100th: the spelling of the sequence as older versions made it.
    std::vector<std::string> candidates;
    const std::string last = newProfileName([&](const std::string& name) {
        candidates.push_back(name);
        return candidates.size() < 100;
    });
    ASSERT_EQ(candidates.size(), 100u);
    EXPECT_EQ(last, "Profile100");
    struct Case {
        std::size_t index;
        std::string name;
    };
    for (const Case& c : {Case{0, "Profile_1"}, Case{8, "Profile_9"}, Case{9, "Profile010"},
                          Case{97, "Profile098"}, Case{98, "Profile99"}, Case{99, "Profile100"}})
        EXPECT_EQ(candidates[c.index], c.name);
}

TEST(ProfileNames, CopyNameCountsUpWhenTaken) {
    struct Case {
        Language language;
        const char* name;
    } const cases[] = {{Language::Chinese, "复制 Profile_1"}, {Language::English, "Copy of Profile_1"}};
    for (const Case& c : cases) {
        const std::string name = c.name;
        std::set<std::string> taken;
        auto isTaken = [&](const std::string& n) { return taken.count(n) > 0; };
        EXPECT_EQ(copyProfileName("Profile_1", isTaken, c.language), name);
        taken = {name};
        EXPECT_EQ(copyProfileName("Profile_1", isTaken, c.language), name + " 1");
        taken = {name, name + " 1"};
        EXPECT_EQ(copyProfileName("Profile_1", isTaken, c.language), name + " 2");
    }
}

}  // namespace
}  // namespace tarnholt
