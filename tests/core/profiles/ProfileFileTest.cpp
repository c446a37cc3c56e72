#include <gtest/gtest.h>

#include <algorithm>

#include "ProfileStoreFixture.h"

namespace tarnholt::testing {
namespace {

// A file overwrites as many bytes of the configuration as it holds, in file order.
TEST(ProfileFile, ReadOverwritesOnlyTheBytesTheFileHas) {
    const fs::path path = fs::path(::testing::TempDir()) / "profile_file_test.bin";
    for (const std::size_t size : {std::size_t{0}, std::size_t{10}, image_layout::kSize,
                                   image_layout::kSize + 5, kProfileFileSize, kProfileFileSize + 100}) {
        SCOPED_TRACE(size);
        putFile(path, Bytes(size, 0xAB));
        auto image = std::make_unique<SettingsImage>();
        auto table = std::make_unique<KeyFunctionTable>();
        ASSERT_TRUE(readProfileFile(path, *image, *table).ok());
        const std::size_t imageBytes = std::min(size, image_layout::kSize);
        const std::size_t tableBytes = std::min(size - imageBytes, KeyFunctionTable::kSize);
        EXPECT_EQ(std::count(image->bytes.begin(), image->bytes.end(), 0xAB), imageBytes);
        EXPECT_EQ(std::count(table->bytes().begin(), table->bytes().end(), 0xAB), tableBytes);
        EXPECT_TRUE(std::all_of(image->bytes.begin(), image->bytes.begin() + imageBytes,
                                [](auto b) { return b == 0xAB; }));
    }
    fs::remove(path);
}

}  // namespace
}  // namespace tarnholt::testing
