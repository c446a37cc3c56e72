// The start-up order of the main window: skin, notifications, sliders, splash, macro library,
// key codes, both channels with their threads, tray, state file.
#include "app/CVelmoraDlg.h"

#include <QIcon>
#include <QMessageBox>
#include <QTimer>

#include "common/Canvas.h"
#include "keycodes/KeyCodeTable.h"
#include "mainwindow/UnreadableFiles.h"
#include "settings/MacroLibraryFile.h"
#include "settings/StateFile.h"
#include "settings/VersionFile.h"

namespace tarnholt {

namespace {

QString pathText(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

}  // namespace

void CVelmoraDlg::initialise() {
    setWindowIcon(QIcon(pathText(folders_.resources / "icon128.png")));
    brightness_.setGeometry(28, 230, 30, 10);
    speed_.setGeometry(28, 278, 30, 10);
    reportRate_.setGeometry(28, 530, 30, 10);

    if (auto version = loadVersionFile(services_.folders.program)) fileVersion_ = *version;
    // The window takes the size of its background picture (nothing visible without one).
    const Size size = canvas_.imageSize(folders_.image(kMainWindowPicture));
    setFixedSize(size.width, size.height);
    settings_->keyMarks.fill(0);

    state_.currentKey = kNoKey;
    if (!udev_.start()) {
        services_.prompter.showMessage(kNotificationFailed, kWarningCaption, PromptButtons::Ok,
                                       PromptIcon::Warning);
    }
    state_.lightingCollapsed = state_.gameCollapsed = state_.responseCollapsed = state_.reportCollapsed =
        true;

    const auto setRange = [this](int id) {
        slider(id).setRange(sliderSetting(id).min, sliderSetting(id).max);
    };
    speed_.loadSkin(folders_);
    setRange(kSpeedSlider);
    brightness_.loadSkin(folders_);
    setRange(kBrightnessSlider);
    brightness_.setValue(1);
    if (services_.runSplash) services_.runSplash();
    reportRate_.loadSkin(folders_);
    setRange(kReportRateSlider);
    reportRate_.setValue(1);

    // Files that exist but cannot be read are named to the user once the window shows; none of
    // them is overwritten, and the macro manager stays shut on a library it could not read.
    const UnreadableDataFiles unreadable = findUnreadableDataFiles(services_.folders.data);
    macroLibraryUnread_ = unreadable.macroLibrary.has_value();
    if (!unreadable.empty()) {
        QTimer::singleShot(0, this, [this, text = unreadable.notice()] {
            services_.prompter.showMessage(text, kUnreadableFilesCaption, PromptButtons::Ok, PromptIcon::Warning);
        });
    }
    if (!loadMacroLibraryFile(services_.folders.data, macroLibrary_->bytes())) {
        qWarning("Tarnholt: cannot read or create %s", kMacroLibraryFileName);
    }
    (void)keyCodeTable();

    shouldShow_ = true;
    if (!link_->openCommandChannel()) {
        shouldShow_ = false;
    } else if (link_->startReadAllThread()) {
        // Until the read-out's message arrives, the window takes no clicks on the settings.
        state_.readOutPending = true;
        setCursor(Qt::BusyCursor);
    }
    if (!link_->openEventChannel()) {
        shouldShow_ = false;
    } else if (!link_->eventListenerRunning()) {
        link_->startEventListener();
    }
    addTrayIcon();

    state_.effectListOpen = state_.responseListOpen = state_.helpShown = false;
    {
        // The keyboard's values win over the file's, whichever lands first.
        if (!loadStateFile(services_.folders.data, *settings_, false)) {
            qWarning("Tarnholt: cannot read or create %s", kStateFileName);
        }
        auto writers = settings_->lockWriters();
        settings_->commit();
    }
    // The sliders carry the loaded values, so a paint before the keyboard answered writes them
    // back unchanged.
    setSlidersFromImage(settings_->image, *this);
    cachedPositions_ = {speed_.value(), brightness_.value(), reportRate_.value()};

    if (!shouldShow_ && !services_.trayAvailable) {
        // Nothing could bring a hidden window back: stay visible and say why nothing works.
        shouldShow_ = true;
        notice_ = new QMessageBox(QMessageBox::Warning, QString::fromUtf8(kWarningCaption.c_str()),
                                  keyboardMissingText(), QMessageBox::Ok, this);
        notice_->setAttribute(Qt::WA_DeleteOnClose);
        notice_->setModal(false);
        QTimer::singleShot(0, notice_, &QWidget::show);
    }
}

}  // namespace tarnholt
