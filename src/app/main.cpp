#include <QApplication>
#include <cstdio>

#include "app/AppIdentity.h"
#include "app/AppOptions.h"
#include "app/CVelmoraApp.h"
#include "app/DialogLook.h"
#include "common/ProgramVersion.h"
#include "controls/SkinFonts.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto options = tarnholt::parseAppOptions(arguments);
    if (!options) {
        std::fprintf(stderr, "Tarnholt: %s\n%s", options.error().c_str(), tarnholt::kAppUsage);
        return 2;
    }
    // Answered before Qt starts, so they work without a display.
    if (options->help) {
        std::fputs(tarnholt::kAppUsage, stdout);
        return 0;
    }
    if (options->version) {
        std::printf("tarnholt %s\n", tarnholt::kProgramVersion);
        return 0;
    }
    QApplication app(argc, argv);
    // The X11 window class is the application's name, whatever the executable is called.
    QApplication::setApplicationName(QString::fromUtf8(tarnholt::kWindowClass));
    QApplication::setDesktopFileName(QString::fromUtf8(tarnholt::kDesktopFileName));
    tarnholt::registerSkinFonts();
    tarnholt::applyDialogPalette();
    return tarnholt::CVelmoraApp(*options, arguments).run();
}
