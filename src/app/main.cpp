#include <QApplication>
#include <cstdio>

#include "app/AppOptions.h"
#include "app/CVelmoraApp.h"
#include "controls/SkinFonts.h"

int main(int argc, char** argv) {
    const auto options = tarnholt::parseAppOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!options) {
        std::fprintf(stderr, "Tarnholt: %s\n%s", options.error().c_str(), tarnholt::kAppUsage);
        return 2;
    }
    QApplication app(argc, argv);
    tarnholt::registerSkinFonts();
    return tarnholt::CVelmoraApp(*options).run();
}
