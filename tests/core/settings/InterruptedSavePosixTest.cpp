/*
 * Checks that a save cut short by a lowered file size limit returns a failed Status whose message
 * names keymap.bin, while the existing keymap.bin keeps every byte and no second file is left in
 * the folder.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include "settings/StateFile.h"
#include "settings/StateFileFixture.h"

namespace tarnholt {
namespace {

TEST_F(StateFileTest, InterruptedSaveLeavesTheOldFileAndReportsTheFailure) {
    const auto old = patternedStateFile(204340);
    folder.write("keymap.bin", old);
    // A file size limit makes the write fail part-way, as a full disk would.
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going past RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process; ignoring it
    // makes the write fail with an error instead. Both the limit and the handler are put back
    // before the expectations run.
    const auto previousHandler = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 50000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const Status saved_ = saveStateFile(folder.path(), *settings, StateBlocks::Current);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved_.ok());
    EXPECT_NE(saved_.error().find("keymap.bin"), std::string::npos) << saved_.error();
    EXPECT_EQ(folder.read("keymap.bin"), old);
    // A count of 1 means that nothing else is left beside keymap.bin, such as a partly written
    // file.
    EXPECT_EQ(folder.fileCount(), 1u);
}

}  // namespace
}  // namespace tarnholt
