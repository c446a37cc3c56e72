/*
 * Exercises the shared file helpers: UTF-8 and UTF-16 conversion, whole-file writes from blocks,
 * block reads, renames that refuse to replace, and deletion. Every call reports through a Status,
 * and a failing call is expected to name the path involved in its error text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "support/TempFolder.h"

#include "common/AtomicFile.h"
#include "common/BlockFile.h"
#include "common/NativeFile.h"
#include "common/PathText.h"
#include "common/RenameNoReplace.h"
#include "common/Utf16.h"

namespace tarnholt {
namespace {

TEST(Utf16, RoundTripsAndReplacesBrokenInput) {
    for (std::string text : {"", "keymap.bin", "宏指令_001", "emoji 🎮 ok"})
        EXPECT_EQ(utf16ToUtf8(utf8ToUtf16(text)), text);
    // The literal is split so the b is not read as part of the \xFF hex escape; the invalid byte
    // alone becomes U+FFFD.
    EXPECT_EQ(utf8ToUtf16("a\xFF"
                          "b"),
              u"a\uFFFDb");
    // Each of the two bytes left of a three-byte sequence gets its own replacement character.
    EXPECT_EQ(utf8ToUtf16("\xE5\xAE"), u"\uFFFD\uFFFD");  // cut sequence
    // A lone high surrogate has no pair to join, so it comes out as U+FFFD in UTF-8.
    EXPECT_EQ(utf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

TEST(AtomicFile, WritesBlocksAndLeavesNoTemporaryFile) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "atomic_file_test";
    // Cleared first so a leftover from an earlier run cannot change the entry count checked below.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto target = dir / "keymap.bin";
    // An existing file with other contents shows that the write replaces it whole.
    std::ofstream(target) << "old contents";

    const std::vector<std::uint8_t> a = {1, 2, 3}, b = {4, 5};
    ASSERT_TRUE(writeFileAtomically(target, {a, b}).ok());
    {
        std::ifstream in(target, std::ios::binary);  // closed again: Windows deletes no open file
        const std::vector<char> data{std::istreambuf_iterator<char>(in), {}};
        EXPECT_EQ(data, (std::vector<char>{1, 2, 3, 4, 5}));
    }
    // Only the target remains in the folder, so no temporary file from the write is left beside
    // it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);

    // The parent folder does not exist, so the write fails and its error names that path.
    const Status failed = writeFileAtomically(dir / "missing" / "x.bin", {a});
    EXPECT_FALSE(failed.ok());
    EXPECT_NE(failed.error().find("missing"), std::string::npos);
    std::filesystem::remove_all(dir);
}

// Names reach the system as what they say in any language, on every platform: a folder and
// files with Chinese names are written, listed, read, renamed and deleted by their UTF-8 names.
TEST(FileNames, ChineseNamesSurviveEveryFileCall) {
    testing::TempFolder temp;
    const std::filesystem::path folder = temp / "程序 文件夹";
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    const std::filesystem::path profile = folder / pathFromUtf8("复制 Profile_1.bin");
    EXPECT_EQ(pathToUtf8(profile.filename()), "复制 Profile_1.bin");

    const std::vector<std::uint8_t> bytes = {7, 8, 9};
    ASSERT_TRUE(writeFileAtomically(profile, {bytes}).ok());
    std::vector<std::string> listed;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        listed.push_back(pathToUtf8(entry.path().filename()));
    EXPECT_EQ(listed, std::vector<std::string>{"复制 Profile_1.bin"});

    std::vector<std::uint8_t> read(3);
    const auto got = readFileBlocks(profile, {read});
    ASSERT_TRUE(got.ok()) << got.error();
    EXPECT_EQ(read, bytes);

    const std::filesystem::path renamed = folder / pathFromUtf8("宏 2.bin");
    ASSERT_TRUE(renameNoReplace(profile, renamed).ok());
    // The old name is gone after the rename, and the failed delete names it in UTF-8.
    const Status gone = deleteFile(profile);
    EXPECT_FALSE(gone.ok());
    EXPECT_NE(gone.error().find("复制 Profile_1.bin"), std::string::npos) << gone.error();
    EXPECT_TRUE(deleteFile(renamed).ok());
    EXPECT_FALSE(deleteFile(folder).ok());  // never a folder, not even an empty one
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

}  // namespace
}  // namespace tarnholt
