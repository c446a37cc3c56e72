#include "common/SystemError.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

namespace tarnholt {
namespace {

std::string reasonIn(int error, Language language) { return systemErrorText(error, language); }

bool hasLatinLetter(const std::string& text) {
    for (char c : text)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    return false;
}

// The causes a person can act on read in Chinese in the Chinese interface, and in English exactly
// as the C library says them, so the command line and the log read as they always have.
TEST(SystemError, CommonCausesReadInBothLanguagesAndTheEnglishIsTheSystems) {
    for (int error : {ENOENT, EACCES, EPERM, EROFS, ENOSPC, EDQUOT, EEXIST, EISDIR, ENOTDIR, ENAMETOOLONG, EIO,
                      EBUSY, ENOTEMPTY, EXDEV, ELOOP, EMFILE, ENOEXEC}) {
        EXPECT_EQ(reasonIn(error, Language::English), std::strerror(error)) << error;
        EXPECT_FALSE(hasLatinLetter(reasonIn(error, Language::Chinese))) << reasonIn(error, Language::Chinese);
    }
}

TEST(SystemError, AnyOtherCauseReadsAsTheSystemSaysIt) {
    EXPECT_EQ(reasonIn(EOVERFLOW, Language::Chinese), std::strerror(EOVERFLOW));
}

TEST(SystemError, FailuresNameTheFileAndTheCauseInTheReadersLanguage) {
    const Message rename = systemFailure(system_failure::kCannotRename, "/d/a.bin", EEXIST, "/d/b.bin");
    EXPECT_EQ(rename.in(Language::English), "cannot rename /d/a.bin to /d/b.bin: File exists");
    EXPECT_EQ(rename.in(Language::Chinese), "无法把 /d/a.bin 重命名为 /d/b.bin：文件已存在");
    const Message open = systemFailure(system_failure::kCannotOpen, "/d/keymap.bin", EACCES);
    EXPECT_EQ(open.in(Language::English), "cannot open /d/keymap.bin: Permission denied");
    EXPECT_EQ(open.in(Language::Chinese), "无法打开 /d/keymap.bin：没有权限");
}

}  // namespace
}  // namespace tarnholt
