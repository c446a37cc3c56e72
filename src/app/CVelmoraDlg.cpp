#include "app/CVelmoraDlg.h"

#include <QApplication>
#include <QDebug>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWindow>

#include "common/DebugTrace.h"
#include "common/UserMessages.h"
#include "controls/UserMessageEvent.h"
#include "device/DeviceDiscovery.h"
#include "dialogs/CConfigureDlg.h"
#include "dialogs/CMacroRecordDlg.h"
#include "keys/HostAction.h"
#include "keys/KeyCodeTable.h"
#include "mainwindow/KeyRects.h"
#include "mainwindow/MacroManagerLaunch.h"
#include "mainwindow/MainWindowPainter.h"
#include "settings/MacroLibraryFile.h"
#include "settings/StateFile.h"
#include "settings/VersionFile.h"
#include "update/VersionCheck.h"

namespace tarnholt {

namespace {

QString pathText(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// The wait cursor for the duration of a blocking device step.
class WaitCursor {
  public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

CVelmoraDlg::CVelmoraDlg(AppServices& services, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint),
      services_(services),
      folders_(SkinFolders::beside(services.folders.program)),
      settings_(std::make_unique<Settings>()),
      sink_(this),
      link_(std::make_unique<DeviceLink>(services.backend, services.pacer, *settings_, sink_)),
      router_(state_, settings_->image, *this, services.shell, updaterPath(services.folders.program)),
      footer_{*settings_,
              *link_,
              *this,
              state_,
              services.prompter,
              services.folders.data,
              [](bool busy) {
                  if (busy) {
                      QApplication::setOverrideCursor(Qt::WaitCursor);
                  } else {
                      QApplication::restoreOverrideCursor();
                  }
              }},
      canvas_(services.images),
      speed_(this, kSpeedSlider, this),
      reportRate_(this, kReportRateSlider, this),
      brightness_(this, kBrightnessSlider, this),
      macroLibrary_(std::make_unique<MacroLibrary>()) {
    setWindowTitle(QStringLiteral("Tarnholt"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // The panel shows the sliders of its open sections; until the first paint none is shown, so
    // no slider reports a position before the settings are there.
    for (CBitSlider* s : {&speed_, &reportRate_, &brightness_})
        s->hide();
    connect(&udev_, &UdevMonitor::deviceArrived, this, &CVelmoraDlg::deviceArrived);
    connect(&udev_, &UdevMonitor::deviceRemoved, this, &CVelmoraDlg::deviceRemoved);
}

CVelmoraDlg::~CVelmoraDlg() {
    shutDown();
}

void CVelmoraDlg::initialise() {
    setWindowIcon(QIcon(pathText(folders_.resources / "icon128.png")));
    brightness_.setGeometry(28, 230, 30, 10);
    speed_.setGeometry(28, 278, 30, 10);
    reportRate_.setGeometry(28, 530, 30, 10);

    if (auto version = loadVersionFile(services_.folders.program)) fileVersion_ = *version;
    // The window takes the size of its background picture (nothing visible without one).
    const Size size = canvas_.imageSize(folders_.image("main.png"));
    setFixedSize(size.width, size.height);
    settings_->keyMarks.fill(0);

    state_.currentKey = kNoKey;
    if (!udev_.start()) {
        services_.prompter.showMessage(kNotificationFailed, "Tarnholt", PromptButtons::Ok,
                                       PromptIcon::Warning);
    }
    state_.lightingCollapsed = state_.gameCollapsed = state_.responseCollapsed = state_.reportCollapsed =
        true;

    speed_.loadSkin(folders_);
    speed_.setRange(0, 9);
    brightness_.loadSkin(folders_);
    brightness_.setRange(0, 50);
    brightness_.setValue(1);
    if (services_.runSplash) services_.runSplash();
    reportRate_.loadSkin(folders_);
    reportRate_.setRange(0, 3);
    reportRate_.setValue(1);

    if (!loadMacroLibraryFile(services_.folders.data, macroLibrary_->bytes())) {
        qWarning("Tarnholt: cannot read or create %s", kMacroLibraryFileName);
    }
    (void)keyCodeTable();

    shouldShow_ = true;
    if (!link_->openCommandChannel()) {
        shouldShow_ = false;
    } else {
        link_->startReadAllThread();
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
        notice_ = new QMessageBox(QMessageBox::Warning, QStringLiteral("Warning"), keyboardMissingText(),
                                  QMessageBox::Ok, this);
        notice_->setAttribute(Qt::WA_DeleteOnClose);
        notice_->setModal(false);
        QTimer::singleShot(0, notice_, &QWidget::show);
    }
}

void CVelmoraDlg::addTrayIcon() {
    if (!services_.trayAvailable || tray_ != nullptr) return;
    tray_ = new QSystemTrayIcon(windowIcon(), this);
    tray_->setToolTip(QStringLiteral("Tarnholt"));
    auto* menu = new QMenu(this);
    menu->addAction(QStringLiteral("退出"), this, [this] { accept(); });
    tray_->setContextMenu(menu);
    connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick) trayDoubleClicked();
    });
    tray_->show();
}

void CVelmoraDlg::trayDoubleClicked() {
    if (link_->commandChannelOpen()) {
        showNormal();
        raise();
        activateWindow();
    } else {
        sendUserMessage(this, WM_TRAY_BALLOON, 15, 0);
    }
}

void CVelmoraDlg::onTrayBalloon(std::uintptr_t wParam) {
    if (wParam != 15) return;
    if (tray_ != nullptr) {
        tray_->showMessage(QStringLiteral("Warning"), keyboardMissingText(), QSystemTrayIcon::Information,
                           100);
    }
}

QString CVelmoraDlg::keyboardMissingText() const {
    return QString::fromUtf8(keyboardAccessDenied(services_.backend) ? kNoAccessNotice : kNoKeyboardNotice);
}

CBitSlider& CVelmoraDlg::slider(int id) {
    if (id == kSpeedSlider) return speed_;
    if (id == kBrightnessSlider) return brightness_;
    return reportRate_;
}

SliderPlacement CVelmoraDlg::placement(int id) {
    CBitSlider& s = slider(id);
    s.placeThumb();
    const QRect r = s.geometry();
    return {s.value(), s.thumbX(), s.thumbY(), r.left(), r.top(), r.width(), r.height()};
}

void CVelmoraDlg::setPosition(int id, int position) {
    slider(id).setValue(position);
}

void CVelmoraDlg::setVisible(int id, bool visible) {
    slider(id).setVisible(visible);
}

void CVelmoraDlg::move(int id, int x, int y) {
    CBitSlider& s = slider(id);
    s.setGeometry(x, y, 30, 10);
    s.loadSkin(folders_);
}

QImage CVelmoraDlg::render() {
    paintMainWindow(canvas_, folders_, state_, *settings_, *this);
    return canvas_.finish();
}

void CVelmoraDlg::paintEvent(QPaintEvent*) {
    const QImage& surface = render();
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (!surface.isNull()) painter.drawImage(0, 0, surface);
}

bool CVelmoraDlg::event(QEvent* event) {
    const auto type = static_cast<std::uint32_t>(event->type());
    if (type == WM_SLIDER_CHANGED || type == WM_SETTINGS_LOADED || type == WM_DEVICE_EVENT ||
        type == WM_TRAY_BALLOON) {
        const UserMessage& message = static_cast<UserMessageEvent*>(event)->message();
        if (type == WM_SLIDER_CHANGED) onSliderChanged(static_cast<int>(message.wParam));
        if (type == WM_SETTINGS_LOADED) onSettingsLoaded(message.lParam);
        if (type == WM_DEVICE_EVENT) onDeviceEvent(static_cast<std::uint8_t>(message.wParam & 0xFF));
        if (type == WM_TRAY_BALLOON) onTrayBalloon(message.wParam);
        return true;
    }
    return QDialog::event(event);
}

void CVelmoraDlg::onSliderChanged(int id) {
    const std::size_t slot = id == kSpeedSlider ? 0 : id == kBrightnessSlider ? 1 : 2;
    const int position = slider(id).value();
    if (position == cachedPositions_[slot]) return;
    cachedPositions_[slot] = position;
    // The value is stored now; track and thumb are drawn by the repaint this schedules.
    const auto value = static_cast<std::uint8_t>(position);
    if (id == kSpeedSlider) {
        settings_->image.lightSpeed() = value;
    } else if (id == kBrightnessSlider) {
        settings_->image.lightBrightness() = value;
    } else {
        settings_->image.reportRate() = value;
    }
    update();
}

void CVelmoraDlg::onSettingsLoaded(std::intptr_t mode) {
    setSlidersFromImage(settings_->image, *this);
    settings_->computeKeyMarks();
    if (mode == 0 && !link_->readLighting()) qWarning("Tarnholt: the lighting could not be read");
    setSlidersFromImage(settings_->image, *this);
    if (!saveStateFile(services_.folders.data, *settings_, StateBlocks::Current)) {
        qWarning("Tarnholt: cannot write %s", kStateFileName);
    }
    update();
    // A keyboard whose version is unknown (its read-out failed) is never offered an update.
    if (mode == 0 && settings_->deviceVersion != DeviceVersion{}) {
        (void)checkFirmwareVersion(fileVersion_, settings_->deviceVersion, services_.folders.program,
                                   services_.prompter, services_.shell);
    }
    ++settingsLoaded_[mode == 0 ? 0 : 1];
    emit settingsLoaded(static_cast<int>(mode));
}

void CVelmoraDlg::onDeviceEvent(std::uint8_t code) {
    const Status started = runHostAction(settings_->keyFunctionTable, code, services_.shell);
    if (!started) qDebug("Tarnholt: key 0x%02X: %s", code, started.error().c_str());
}

void CVelmoraDlg::deviceArrived() {
    // Let the device settle without freezing the window; several arrivals share one wait.
    if (arrivalPending_) return;
    arrivalPending_ = true;
    QTimer::singleShot(services_.arrivalSettle, this, &CVelmoraDlg::settleArrival);
}

void CVelmoraDlg::settleArrival() {
    arrivalPending_ = false;
    if (shutDown_) return;
    if (!link_->commandChannelOpen() && link_->openCommandChannel()) {
        WaitCursor wait;
        (void)link_->readAllSettings();
        (void)link_->readDeviceInfo();
        setSlidersFromImage(settings_->image, *this);
    }
    if (!link_->eventChannelOpen() && link_->openEventChannel()) {
        if (!link_->eventListenerRunning()) link_->startEventListener();
        sendUserMessage(this, WM_SETTINGS_LOADED, 0, 0);
    }
}

void CVelmoraDlg::deviceRemoved() {
    link_->close();
    debugTrace("DBT_DEVICEREMOVECOMPLETE\n");
}

void CVelmoraDlg::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) router_.press();
    QDialog::mousePressEvent(event);
}

void CVelmoraDlg::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) router_.buttonReleasedElsewhere();
    const QPoint p = event->position().toPoint();
    router_.move(p.x(), p.y());
}

void CVelmoraDlg::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint p = event->position().toPoint();
    router_.release(p.x(), p.y());
}

void CVelmoraDlg::keyPressEvent(QKeyEvent* event) {
    // Enter, Escape and F1 neither close the window nor reach the dialog's own handling.
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_F1:
            event->accept();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

void CVelmoraDlg::focusOutEvent(QFocusEvent* event) {
    QDialog::focusOutEvent(event);
    update();
}

void CVelmoraDlg::done(int result) {
    shutDown();
    QDialog::done(result);
}

void CVelmoraDlg::shutDown() {
    if (shutDown_) return;
    shutDown_ = true;
    if (tray_ != nullptr) tray_->hide();
    udev_.disconnect(this);
    link_->close();
    link_->waitForReadAllThread();
}

void CVelmoraDlg::startWindowMove() {
    if (QWindow* window = windowHandle()) window->startSystemMove();
}

void CVelmoraDlg::closeWindow() {
    // Edits not saved are dropped: the state file keeps the last committed configuration.
    if (!saveStateFile(services_.folders.data, *settings_, StateBlocks::Shadow)) {
        qWarning("Tarnholt: cannot write %s", kStateFileName);
    }
    accept();
}

void CVelmoraDlg::restoreFactorySettings() {
    tarnholt::restoreFactorySettings(footer_);
}

void CVelmoraDlg::cancelChanges() {
    hideWindow();
    tarnholt::cancelChanges(footer_);
}

void CVelmoraDlg::saveChanges() {
    tarnholt::saveChanges(footer_);
}

void CVelmoraDlg::hideWindow() {
    // Only a tray icon can bring a hidden window back; without one the window is minimised.
    if (tray_ != nullptr) {
        hide();
    } else {
        showMinimized();
    }
}

// The key assignment dialog is not part of this build yet: its clicks do nothing.
void CVelmoraDlg::openKeyDialog(std::uint8_t) {}

void CVelmoraDlg::openMacroManager() {
    CMacroRecordDlg dialog(folders_, services_.images, services_.prompter, this);
    if (dialog.run(*macroLibrary_) != QDialog::Accepted) return;
    // A file that was not saved has been named to the user; memory keeps every change.
    if (const Status done = finishMacroManager(*macroLibrary_, dialog.macroMoves(), *settings_,
                                               services_.folders.data, services_.prompter);
        !done) {
        qWarning("Tarnholt: %s", done.error().c_str());
    }
}

void CVelmoraDlg::openProfiles() {
    {
        CConfigureDlg dialog(services_.folders, *settings_, services_.prompter, services_.images,
                             geometry().topLeft(), this);
        dialog.exec();
    }
    // However the dialog closed, the window shows the configuration as it now is.
    services_.pacer.sleep(std::chrono::milliseconds(50));
    sendUserMessage(this, WM_SETTINGS_LOADED, 0, 1);
}

}  // namespace tarnholt
