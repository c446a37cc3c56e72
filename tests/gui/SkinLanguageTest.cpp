// The windows load the skin pictures of the interface's language: the start-up check and the
// splash screen look in png/ for Chinese and in png-en/ for English, never in the other set.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <filesystem>

#include "app/CSplashScreen.h"
#include "app/SkinCheck.h"
#include "controls/SkinImages.h"
#include "macros/MacroManagerPainter.h"
#include "mainwindow/SkinFolders.h"
#include "profiles/ProfileDialog.h"

namespace tarnholt {
namespace {

namespace fs = std::filesystem;

// A program folder holding the window pictures of one language only, copied from the build.
class OneLanguageFolder {
  public:
    // Copies from the build only the four pictures the start-up check examines into a subfolder
    // named for the language, creating subfolders as needed; the other language's folder is never
    // created, so any lookup there finds nothing.
    explicit OneLanguageFolder(Language language) {
        const fs::path built = fs::path(TARNHOLT_PROGRAM_FOLDER) / skinFolderName(language);
        for (const fs::path& picture : {fs::path(kMainWindowPicture), fs::path(kSplashPicture),
                                       fs::path(kMacroManagerSkinFolder) / kMacroManagerBackground,
                                       fs::path(kProfileSkinFolder) / kProfileBackground}) {
            const fs::path target = path() / skinFolderName(language) / picture;
            fs::create_directories(target.parent_path());
            fs::copy_file(built / picture, target);
        }
    }
    // The temporary directory serves as the program folder and is removed together with this
    // object.
    fs::path path() const { return dir_.path().toStdString(); }

  private:
    QTemporaryDir dir_;
};

// For each language the test makes a folder holding that language's set only; looking up the same
// language must find nothing wrong, and looking up the other must fail.
TEST(SkinLanguage, TheStartCheckLooksAtTheLanguagesOwnSet) {
    for (Language present : {Language::Chinese, Language::English}) {
        const OneLanguageFolder folder(present);
        EXPECT_TRUE(unusableWindowPictures(folder.path(), present).isEmpty());
        const Language other = present == Language::Chinese ? Language::English : Language::Chinese;
        const QStringList missing = unusableWindowPictures(folder.path(), other);
        // Four is the number of pictures the folder was given, each of which must be reported, and
        // every reported path must lie under the other language's folder.
        ASSERT_EQ(missing.size(), 4);
        for (const QString& path : missing) {
            EXPECT_TRUE(path.startsWith(QString::fromStdString((folder.path() / skinFolderName(other)).string())))
                << path.toStdString();
        }
        // By default, the interface's language.
        const InterfaceLanguageScope scope(other);
        EXPECT_EQ(unusableWindowPictures(folder.path()), missing);
    }
}

// The splash file keeps its name and still exists, but its content is replaced with bytes that do
// not decode as a picture; only that path must come back, so the check decodes each picture rather
// than just testing that it exists.
TEST(SkinLanguage, ADamagedPictureOfTheSetIsReported) {
    const OneLanguageFolder folder(Language::English);
    const fs::path splash = folder.path() / skinFolderName(Language::English) / kSplashPicture;
    QFile file(QString::fromStdString(splash.string()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("\x89PNG\r\n\x1a\n not a picture");
    file.close();
    EXPECT_EQ(unusableWindowPictures(folder.path(), Language::English),
              QStringList{QString::fromStdString(splash.string())});
}

// The expected size is read from the English splash picture itself, so the test does not depend on
// its actual dimensions.
TEST(SkinLanguage, TheSplashScreenShowsTheLanguagesPicture) {
    const OneLanguageFolder folder(Language::English);
    const QString program = QString::fromStdString(folder.path().string());
    const QSize size = loadSkinImage(QString::fromStdString(
                                         (folder.path() / skinFolderName(Language::English) / kSplashPicture).string()))
                           .size();
    ASSERT_FALSE(size.isEmpty());
    {
        const InterfaceLanguageScope scope(Language::English);
        EXPECT_EQ(CSplashScreen(program).size(), size);
    }
    const InterfaceLanguageScope scope(Language::Chinese);
    // The folder has no Chinese set, so under Chinese the splash gets no size instead of borrowing
    // the English picture.
    EXPECT_EQ(CSplashScreen(program).size(), QSize(0, 0));
}

}  // namespace
}  // namespace tarnholt
