// Unreadable data files as POSIX systems make them: a file without permission, a link to itself.
#include "mainwindow/UnreadableFiles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/AtomicFile.h"
#include "common/PathText.h"
#include "settings/MacroLibraryFile.h"
#include "settings/StateFile.h"
#include "support/TempFolder.h"

namespace tarnholt {
namespace {

using namespace testing;

// Ways a data file exists and cannot be read. Permissions do not stop root, so that way is
// tried only for other users; a link that points at itself stops everyone.
struct Unreadable {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
    Text reason;
    bool needsUser = false;
};

const std::vector<Unreadable>& unreadableWays() {
    static const std::vector<Unreadable> ways = {
        {"no permission",
         [](const std::filesystem::path& p) {
             std::filesystem::permissions(p, std::filesystem::perms::none);
         },
         kReasonNoPermission, true},
        {"a link to itself",
         [](const std::filesystem::path& p) {
             std::filesystem::remove(p);
             std::filesystem::create_symlink(p.filename(), p);
         },
         kReasonCannotOpen},
    };
    return ways;
}

TEST(UnreadableFiles, EachIsNamedWithItsReasonAndNeverReplaced) {
    const std::vector<std::string> files = {kMacroLibraryFileName, kStateFileName, "Configure/mine.bin"};
    for (const Unreadable& way : unreadableWays()) {
        if (way.needsUser && ::geteuid() == 0) continue;
        for (const std::string& name : files) {
            // The notice and its reasons read in the interface's language.
            for (Language language : {Language::Chinese, Language::English}) {
                InterfaceLanguageScope shown(language);
                SCOPED_TRACE(std::string(way.what) + ": " + name +
                             (language == Language::English ? " (English)" : ""));
                TempFolder folder;
                std::filesystem::create_directories(folder / "Configure");
                const std::vector<std::uint8_t> kept(100, 0x5A);
                folder.write(name, kept);
                way.make(folder / name);

                const UnreadableDataFiles found = findUnreadableDataFiles(folder.path());
                ASSERT_EQ(found.files.size(), 1u);
                EXPECT_EQ(found.macroLibrary.has_value(), name == kMacroLibraryFileName);
                const std::string notice = found.notice();
                EXPECT_NE(notice.find(pathToUtf8(folder / name)), std::string::npos) << notice;
                EXPECT_NE(notice.find(way.reason), std::string::npos) << notice;
                EXPECT_EQ(notice.rfind(kUnreadableFilesIntro, 0), 0u) << notice;

                const std::vector<std::uint8_t> other(50, 0x11);
                EXPECT_FALSE(writeFileAtomically(folder / name, {other}).ok());
                if (std::filesystem::is_symlink(folder / name)) {
                    EXPECT_EQ(std::filesystem::read_symlink(folder / name),
                              std::filesystem::path(name).filename());
                } else {
                    std::filesystem::permissions(folder / name, std::filesystem::perms::owner_read);
                    EXPECT_EQ(folder.read(name), kept);
                }
            }
        }
    }
}

}  // namespace
}  // namespace tarnholt
