/*
 * Runs the program from the command line's options to its exit status. The steps go in a fixed
 * order: check the folders, choose the interface language, check the skin's pictures, take the
 * one-copy lock, build the keyboard backend and the services the window uses, then run the main
 * window in a local event loop until it finishes. A non-empty screenshot path turns the run into a
 * picture run: it shows no boxes, uses no tray and does not listen for later starts, and it saves
 * the window as a PNG before closing it. run() starts a new copy only after runWindow has returned
 * and all its objects are gone.
 */
#include "app/CVelmoraApp.h"

#include <QApplication>
#include <QEventLoop>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QSystemTrayIcon>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "app/CSplashScreen.h"
#include "app/CVelmoraDlg.h"
#include "app/DialogLook.h"
#include "app/SingleInstance.h"
#include "app/SkinCheck.h"
#include "common/PosixShellLauncher.h"
#include "controls/QtPrompter.h"
#include "controls/SkinImages.h"
#include "device/emulator/EmulatorFaults.h"
#include "device/emulator/KeyboardEmulator.h"
#include "settings/InterfaceLanguage.h"
#ifdef TARNHOLT_HAVE_HIDAPI
#include "hidapi/HidapiBackend.h"
#endif

namespace tarnholt {

namespace {

constexpr Text kStartFailedCaption{"无法启动", "Can't start"};
constexpr Text kAlreadyRunningCaption{"已在运行", "Already running"};
constexpr Text kRestartFailed{"程序未能重新启动，请手动启动它。",
                              "The program couldn't start again. Please start it yourself."};

// An error before any window exists: on the error output, and in a message box unless the run
// only makes a picture.
void reportStartError(bool boxed, const QString& text, const QString& details) {
    // The details always go to the error output, and the box shows only the translated text.
    std::fprintf(stderr, "Tarnholt: %s\n", details.toLocal8Bit().constData());
    if (boxed) QMessageBox::critical(nullptr, QString::fromUtf8(kStartFailedCaption.c_str()), text);
}

}  // namespace

int CVelmoraApp::run() {
    const int status = runWindow();
    // The window, its lock and its socket are gone: the new copy starts as a first start.
    if (restart_) restart();
    // The status is runWindow's own even when the restart fails; restart reports that failure
    // itself.
    return status;
}

void CVelmoraApp::chooseLanguage(const std::filesystem::path& dataFolder) {
    // Windows sets no locale variables; its interface language is Qt's system locale there.
    const QStringList systemLanguages = QLocale::system().uiLanguages();
    // An empty list of system UI languages passes an empty string, not a missing entry.
    const Language language = chooseInterfaceLanguage(
        {.option = options_.language,
         .remembered = rememberedLanguage(dataFolder),
         .messageLocale = messageLocale([](const char* name) { return std::getenv(name); }),
         .systemLanguage =
             systemLanguages.isEmpty() ? std::string() : systemLanguages.front().toStdString()});
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    // Without a QApplication, no translation is applied and nothing is printed; a failed apply
    // only prints a note, and the start goes on.
    if (app != nullptr && !applyInterfaceLanguage(*app, language))
        std::fprintf(stderr, "Tarnholt: Qt's Chinese translation is not installed (qt6-translations-l10n)\n");
}

void CVelmoraApp::restart() const {
    QStringList arguments;
    for (const std::string& argument : restartArguments(arguments_))
        arguments << QString::fromStdString(argument);
    // A detached process outlives this one; on success nothing more happens here.
    if (QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments)) return;
    std::fprintf(stderr, "Tarnholt: cannot start %s again\n",
                 QCoreApplication::applicationFilePath().toLocal8Bit().constData());
    QMessageBox::warning(nullptr, QString::fromUtf8(kStartFailedCaption.c_str()),
                         QString::fromUtf8(kRestartFailed.c_str()));
}

int CVelmoraApp::runWindow() {
    const bool screenshot = !options_.screenshot.empty();
    const auto folders = prepareProgramFolders(options_.folder);
    if (!folders) {
        std::fprintf(stderr, "Tarnholt: %s\n", folders.error().c_str());
        // Exit status 2 marks a setup failure; 1 marks another copy already running, a build
        // without hidapi, or a failed save; 0 marks a normal end or a hand-over to the running
        // copy.
        return 2;
    }
    if (std::error_code error; !std::filesystem::is_directory(folders->data, error)) {
        std::fprintf(stderr, "Tarnholt: no such folder: %s\n", folders->data.c_str());
        return 2;
    }
    // Before the first window: the skin's error box and the splash already speak it.
    chooseLanguage(folders->data);
    // The same names appear one per line in the box and comma-separated on the error output.
    if (const QStringList unusable = unusableWindowPictures(folders->program); !unusable.isEmpty()) {
        reportStartError(!screenshot, QString::fromUtf8(kSkinPictureMissing.c_str()).arg(unusable.join('\n')),
                         QStringLiteral("skin picture missing or damaged: ") + unusable.join(QStringLiteral(", ")));
        return 2;
    }

    SingleInstance instance;
    if (!instance.acquire()) {
        // Error text means the lock could not be checked at all; empty text means another copy
        // holds it.
        if (!instance.error().isEmpty()) {
            std::fprintf(stderr, "Tarnholt: %s\n", instance.error().toLocal8Bit().constData());
            return 2;
        }
        if (screenshot) {
            std::fprintf(stderr, "Tarnholt: %s\n", kAlreadyRunning.c_str());
            return 1;
        }
        // The running copy comes to the front; this one has nothing more to do.
        if (instance.askRunningToShow()) return 0;
        QMessageBox::information(nullptr, QString::fromUtf8(kAlreadyRunningCaption.c_str()),
                                 QString::fromUtf8(kAlreadyRunning.c_str()));
        return 1;
    }

    // The services hold references to the backend and to the locals below; all of them are
    // declared before the dialog, so they are destroyed after it.
    std::unique_ptr<HidBackend> backend;
    if (options_.emulate) {
        auto emulator = std::make_unique<KeyboardEmulator>(EmulatorOptions{.stateFile = options_.emulatorState});
        // Faults are set up before the emulator becomes the backend.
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
    AppServices services{.folders = *folders,
                         .backend = *backend,
                         .pacer = pacer,
                         .shell = shell,
                         .prompter = prompter,
                         .images = images,
                         .runSplash =
                             [&] {
                                 // The splash is built only when the window calls runSplash, and
                                 // exec blocks until the splash's timer accepts it.
                                 CSplashScreen splash(QString::fromStdString(folders->program.string()));
                                 splash.exec();
                             },
                         .trayAvailable = !screenshot && QSystemTrayIcon::isSystemTrayAvailable(),
                         .emulated = options_.emulate};

    // Hiding to the tray must not end the program; the loop below ends only when the dialog
    // finishes.
    QApplication::setQuitOnLastWindowClosed(false);
    CVelmoraDlg dialog(services);
    prompter.setParent(&dialog);
    dialog.initialise();
    // When shouldShow is false, the window starts hidden and the tray brings it back.
    if (dialog.shouldShow()) dialog.show();
    if (!screenshot) {
        QObject::connect(&instance, &SingleInstance::showRequested, &dialog, &CVelmoraDlg::bringToFront);
        // A failed listen is only logged: this copy runs on, but a later start cannot bring it
        // forward.
        if (!instance.listen())
            std::fprintf(stderr, "Tarnholt: a later start cannot reach this window: %s\n",
                         instance.error().toLocal8Bit().constData());
    }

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
            // Rejecting finishes the dialog, which quits the loop below.
            dialog.reject();
        };
        // Queued, so the picture is taken after the settings-loaded handling has returned.
        QObject::connect(&dialog, &CVelmoraDlg::settingsLoaded, &dialog, save, Qt::QueuedConnection);
        if (!dialog.link().commandChannelOpen()) QTimer::singleShot(0, &dialog, save);
    }
    QEventLoop loop;
    QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    loop.exec();
    // Read here, before the dialog is destroyed when runWindow returns.
    restart_ = dialog.restartWanted();
    return status;
}

}  // namespace tarnholt
