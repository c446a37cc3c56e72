// The main window itself: construction, painting, pointer and keys, the footer's actions, shutdown.
#include "app/CVelmoraDlg.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSystemTrayIcon>
#include <QWindow>

#include "app/MainWindowAccessible.h"
#include "dialogs/CKeyMap.h"
#include "mainwindow/EmulatorNote.h"
#include "mainwindow/MainWindowPainter.h"
#include "settings/StateFile.h"
#include "update/VersionCheck.h"

namespace tarnholt {

CVelmoraDlg::CVelmoraDlg(AppServices& services, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint),
      services_(services),
      folders_(SkinFolders::beside(services.folders.program)),
      settings_(std::make_unique<Settings>()),
      sink_(this),
      link_(std::make_unique<DeviceLink>(services.backend, services.pacer, *settings_, sink_)),
      router_(state_, settings_->image, *this, services.shell),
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
              },
              nullptr,  // the macro library, set below once it exists
              [this] { return keyboardMissingText().toStdString(); }},
      canvas_(services.images),
      speed_(this, kSpeedSlider, this),
      reportRate_(this, kReportRateSlider, this),
      brightness_(this, kBrightnessSlider, this),
      macroLibrary_(std::make_unique<MacroLibrary>()) {
    footer_.macroLibrary = macroLibrary_.get();
    setWindowTitle(QStringLiteral("Tarnholt"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // The panel shows the sliders of its open sections; until the first paint none is shown, so
    // no slider reports a position before the settings are there.
    for (CBitSlider* s : {&speed_, &reportRate_, &brightness_}) {
        s->hide();
        // The window takes the keyboard and moves a slider itself when its area has the focus.
        s->setFocusPolicy(Qt::NoFocus);
    }
    setFocusPolicy(Qt::StrongFocus);
    installMainWindowAccessible();
    connect(&udev_, &UdevMonitor::deviceArrived, this, &CVelmoraDlg::deviceArrived);
    connect(&udev_, &UdevMonitor::deviceRemoved, this, &CVelmoraDlg::deviceRemoved);
}

CVelmoraDlg::~CVelmoraDlg() {
    shutDown();
}

QImage CVelmoraDlg::render() {
    canvas_.followScreenOf(*this);
    {
        // Painting stores the shown sliders' positions in the image: a writer like any other.
        const auto writers = settings_->lockWriters();
        paintMainWindow(canvas_, folders_, state_, *settings_, *this);
    }
    if (services_.emulated) paintEmulatorNote(canvas_);
    return canvas_.finish();
}

void CVelmoraDlg::paintEvent(QPaintEvent*) {
    const QImage& surface = render();
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (!surface.isNull()) painter.drawImage(0, 0, surface);
}

void CVelmoraDlg::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // The pointer takes over from the keyboard: no focus frame until Tab is pressed again.
        if (state_.focus) setFocusArea(std::nullopt);
        router_.press();
    }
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
    if (handleAreaKey(event)) {
        event->accept();
        return;
    }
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

void CVelmoraDlg::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Repaint when the window loses (or regains) the activation: a window without a focusable
    // widget never sees a focus-out of its own.
    if (event->type() == QEvent::ActivationChange) update();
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
    bool saved = false;
    {
        // The start-up read-out may still be committing the shadow.
        const auto writers = settings_->lockWriters();
        saved = saveStateFile(services_.folders.data, *settings_, StateBlocks::Shadow).ok();
    }
    if (!saved) {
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

void CVelmoraDlg::startFirmwareUpdater() {
    (void)startUpdater(services_.folders.program, services_.prompter, services_.shell);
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

}  // namespace tarnholt
