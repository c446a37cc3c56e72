#include <QApplication>
#include <QCoreApplication>
#include <cstdio>
#include <memory>

#include "app/AppOptions.h"
#include "app/CVelmoraDlg.h"
#include "app/QtShellLauncher.h"
#include "controls/SkinFonts.h"
#include "controls/SkinImages.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto options = tarnholt::parseAppOptions(arguments);
    if (!options) {
        std::fprintf(stderr, "Tarnholt: %s\n%s", options.error().c_str(), tarnholt::kAppUsage);
        return 2;
    }
    QApplication app(argc, argv);
    tarnholt::registerSkinFonts();
    const std::filesystem::path folder =
        options->folder.empty() ? std::filesystem::path(QCoreApplication::applicationDirPath().toStdString())
                                : options->folder;
    auto settings = std::make_unique<tarnholt::Settings>();
    tarnholt::QtShellLauncher shell;
    tarnholt::CachedSkinImages images;
    tarnholt::CVelmoraDlg dialog(*settings, folder, shell, images);
    if (!options->screenshot.empty()) {
        const QImage picture = dialog.render();
        if (picture.isNull() || !picture.save(QString::fromStdString(options->screenshot.string()), "PNG")) {
            std::fprintf(stderr, "Tarnholt: cannot save %s\n", options->screenshot.c_str());
            return 1;
        }
        return 0;
    }
    return dialog.exec();
}
