// Whole-file writes on a POSIX system take the mode a new file of this user gets: the umask
// decides who may read an export or a data file, as for any other program.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <vector>

#include "common/AtomicFile.h"
#include "support/TempFolder.h"

namespace tarnholt {
namespace {

TEST(AtomicFile, WrittenFilesFollowTheUmask) {
    testing::TempFolder folder;
    const std::vector<std::uint8_t> bytes(16, 0x5A);
    const mode_t saved = ::umask(022);
    for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{002}}) {
        ::umask(mask);
        const auto target = folder / "export.bin";
        const Status written = writeFileAtomically(target, {bytes});
        ASSERT_TRUE(written.ok()) << written.error();
        struct stat info {};
        ASSERT_EQ(::stat(target.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask) << "umask " << std::oct << mask;
    }
    ::umask(saved);
}

}  // namespace
}  // namespace tarnholt
