/*
 * Builds the paths of the four window pictures for one language and tries to load each; it returns
 * those that give a null image, so an empty list means every picture loaded.
 */
#include "app/SkinCheck.h"

#include "app/CSplashScreen.h"
#include "controls/SkinImages.h"
#include "macros/MacroManagerPainter.h"
#include "mainwindow/SkinFolders.h"
#include "profiles/ProfileDialog.h"

namespace tarnholt {

QStringList unusableWindowPictures(const std::filesystem::path& programFolder, Language language) {
    const SkinFolders folders = SkinFolders::beside(programFolder, language);
    const std::filesystem::path pictures[] = {
        folders.image(kMainWindowPicture),
        folders.image(kSplashPicture),
        folders.skin / kMacroManagerSkinFolder / kMacroManagerBackground,
        folders.skin / kProfileSkinFolder / kProfileBackground,
    };
    QStringList unusable;
    for (const auto& picture : pictures) {
        const QString path = QString::fromStdString(picture.string());
        // A missing file and one that cannot be decoded both give a null image, so the two are
        // reported alike.
        if (loadSkinImage(path).isNull()) unusable << path;
    }
    return unusable;
}

}  // namespace tarnholt
