/*
 * Tests that renameNoReplace refuses a target that already exists, file or folder, with an error
 * saying so and both sides left untouched, and otherwise moves the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/RenameNoReplace.h"

namespace tarnholt {
namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(RenameNoReplace, MovesToAFreeNameAndNeverOverAnExistingOne) {
    const auto dir = fs::path(::testing::TempDir()) / "rename_no_replace_test";
    fs::remove_all(dir);
    fs::create_directories(dir / "folder");
    std::ofstream(dir / "from") << "from";
    std::ofstream(dir / "taken") << "taken";

    // An existing empty folder is refused just as a file is.
    for (const char* target : {"taken", "folder"}) {
        const Status refused = renameNoReplace(dir / "from", dir / target);
        EXPECT_FALSE(refused.ok()) << target;
        EXPECT_NE(refused.error().find("exists"), std::string::npos) << refused.error();
    }
    EXPECT_EQ(read(dir / "from"), "from");
    EXPECT_EQ(read(dir / "taken"), "taken");
    // The refused rename did not put anything into the folder.
    EXPECT_TRUE(fs::is_empty(dir / "folder"));

    ASSERT_TRUE(renameNoReplace(dir / "from", dir / "free").ok());
    EXPECT_FALSE(fs::exists(dir / "from"));
    EXPECT_EQ(read(dir / "free"), "from");
    // With the source already moved away, a further rename fails.
    EXPECT_FALSE(renameNoReplace(dir / "from", dir / "other").ok());  // source gone
    fs::remove_all(dir);
}

}  // namespace
}  // namespace tarnholt
