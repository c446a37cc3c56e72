#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "common/AtomicFile.h"
#include "common/Utf16.h"

namespace tarnholt {
namespace {

TEST(Utf16, RoundTripsAndReplacesBrokenInput) {
    for (std::string text : {"", "keymap.bin", "宏指令_001", "emoji 🎮 ok"})
        EXPECT_EQ(utf16ToUtf8(utf8ToUtf16(text)), text);
    EXPECT_EQ(utf8ToUtf16("a\xFF"
                          "b"),
              u"a\uFFFDb");
    EXPECT_EQ(utf8ToUtf16("\xE5\xAE"), u"\uFFFD\uFFFD");  // cut sequence
    EXPECT_EQ(utf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

TEST(AtomicFile, WritesBlocksAndLeavesNoTemporaryFile) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "atomic_file_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto target = dir / "keymap.bin";
    std::ofstream(target) << "old contents";

    const std::vector<std::uint8_t> a = {1, 2, 3}, b = {4, 5};
    ASSERT_TRUE(writeFileAtomically(target, {a, b}).ok());
    std::ifstream in(target, std::ios::binary);
    const std::vector<char> data{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(data, (std::vector<char>{1, 2, 3, 4, 5}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);

    const Status failed = writeFileAtomically(dir / "missing" / "x.bin", {a});
    EXPECT_FALSE(failed.ok());
    EXPECT_NE(failed.error().find("missing"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tarnholt
