#include "app/CVelmoraApp.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QMessageBox>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTimer>
#include <cstdio>

#include "app/CSplashScreen.h"
#include "app/CVelmoraDlg.h"
#include "common/PosixShellLauncher.h"
#include "controls/QtPrompter.h"
#include "controls/SkinImages.h"
#include "device/emulator/EmulatorFaults.h"
#include "device/emulator/KeyboardEmulator.h"
#ifdef TARNHOLT_HAVE_HIDAPI
#include "hidapi/HidapiBackend.h"
#endif

namespace tarnholt {

SingleInstance::SingleInstance(const QString& lockPath)
    : lock_(lockPath.isEmpty() ? defaultLockPath() : lockPath) {
    lock_.setStaleLockTime(0);  // a lock whose process is gone is taken over at once
}

QString SingleInstance::defaultLockPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    return folder + QStringLiteral("/tarnholt-57D1171D-1a34-0804-8A3A-65ABA2150000.lock");
}

bool SingleInstance::acquire() {
    return lock_.tryLock(0);
}

int CVelmoraApp::run() {
    SingleInstance instance;
    if (!instance.acquire()) {
        if (!options_.screenshot.empty()) {
            std::fprintf(stderr, "Tarnholt: %s\n", kAlreadyRunning);
        } else {
            QMessageBox::information(nullptr, QStringLiteral("Tarnholt"), QString::fromUtf8(kAlreadyRunning));
        }
        return 1;
    }

    const auto folders = prepareProgramFolders(options_.folder);
    if (!folders) {
        std::fprintf(stderr, "Tarnholt: %s\n", folders.error().c_str());
        return 2;
    }
    if (std::error_code error; !std::filesystem::is_directory(folders->data, error)) {
        std::fprintf(stderr, "Tarnholt: no such folder: %s\n", folders->data.c_str());
        return 2;
    }
    std::unique_ptr<HidBackend> backend;
    if (options_.emulate) {
        auto emulator = std::make_unique<KeyboardEmulator>(EmulatorOptions{.stateFile = options_.emulatorState});
        applyEmulatorFaults(*emulator, options_.emulateFaults);
        backend = std::move(emulator);
    } else {
#ifdef TARNHOLT_HAVE_HIDAPI
        backend = std::make_unique<HidapiBackend>();
#else
        std::fprintf(stderr, "Tarnholt: built without hidapi; use --emulate\n");
        return 1;
#endif
    }
    RealPacer pacer;
    PosixShellLauncher shell;
    QtPrompter prompter;
    CachedSkinImages images;
    const bool screenshot = !options_.screenshot.empty();
    AppServices services{.folders = *folders,
                         .backend = *backend,
                         .pacer = pacer,
                         .shell = shell,
                         .prompter = prompter,
                         .images = images,
                         .runSplash =
                             [&] {
                                 CSplashScreen splash(QString::fromStdString(folders->program.string()));
                                 splash.exec();
                             },
                         .trayAvailable = !screenshot && QSystemTrayIcon::isSystemTrayAvailable()};

    QApplication::setQuitOnLastWindowClosed(false);
    CVelmoraDlg dialog(services);
    prompter.setParent(&dialog);
    dialog.initialise();
    if (dialog.shouldShow()) dialog.show();

    int status = 0;
    if (screenshot) {
        // The picture once the settings are loaded, or at once when there is no keyboard to wait for.
        auto save = [&] {
            const QImage picture = dialog.render();
            if (picture.isNull() ||
                !picture.save(QString::fromStdString(options_.screenshot.string()), "PNG")) {
                std::fprintf(stderr, "Tarnholt: cannot save %s\n", options_.screenshot.c_str());
                status = 1;
            }
            dialog.reject();
        };
        QObject::connect(&dialog, &CVelmoraDlg::settingsLoaded, &dialog, save, Qt::QueuedConnection);
        if (!dialog.link().commandChannelOpen()) QTimer::singleShot(0, &dialog, save);
    }
    QEventLoop loop;
    QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    loop.exec();
    return status;
}

}  // namespace tarnholt
