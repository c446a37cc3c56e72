#include <QApplication>
#include <cstdio>

#include "app/AppOptions.h"
#include "app/CVelmoraApp.h"
#include "app/DialogLook.h"
#include "controls/SkinFonts.h"

int main(int argc, char** argv) {
    const auto options = tarnholt::parseAppOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!options) {
        std::fprintf(stderr, "Tarnholt: %s\n%s", options.error().c_str(), tarnholt::kAppUsage);
        return 2;
    }
    QApplication app(argc, argv);
    tarnholt::registerSkinFonts();
    if (tarnholt::installQtTranslation(app) == nullptr)
        std::fprintf(stderr, "Tarnholt: Qt's Chinese translation is not installed (qt6-translations-l10n)\n");
    tarnholt::applyDialogPalette();
    return tarnholt::CVelmoraApp(*options).run();
}
