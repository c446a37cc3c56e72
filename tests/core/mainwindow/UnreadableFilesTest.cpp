#include "mainwindow/UnreadableFiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "settings/StateFile.h"
#include "support/TempFolder.h"

namespace tarnholt {
namespace {

using namespace testing;

TEST(UnreadableFiles, ReadableAndMissingFilesAreNotNamed) {
    TempFolder folder;
    folder.write(kStateFileName, std::vector<std::uint8_t>(10, 1));
    const UnreadableDataFiles found = findUnreadableDataFiles(folder.path());
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(found.notice(), "");
}

}  // namespace
}  // namespace tarnholt
