#include "app/CVelmoraDlg.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "common/UserMessages.h"
#include "controls/UserMessageEvent.h"
#include "mainwindow/MainWindowPainter.h"

namespace tarnholt {

CVelmoraDlg::CVelmoraDlg(Settings& settings, const std::filesystem::path& programFolder, ShellLauncher& shell,
                         SkinImages& images, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint),
      settings_(settings),
      programFolder_(programFolder),
      folders_(SkinFolders::beside(programFolder)),
      router_(state_, settings.image, *this, shell, programFolder / "Tarnholt_Update.exe"),
      images_(images),
      canvas_(images),
      speed_(this, kSpeedSlider, this),
      reportRate_(this, kReportRateSlider, this),
      brightness_(this, kBrightnessSlider, this) {
    setWindowTitle(QStringLiteral("Tarnholt"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

CVelmoraDlg::~CVelmoraDlg() = default;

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
    paintMainWindow(canvas_, folders_, state_, settings_, *this);
    return canvas_.finish();
}

void CVelmoraDlg::paintEvent(QPaintEvent*) {
    const QImage& surface = render();
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (!surface.isNull()) painter.drawImage(0, 0, surface);
}

bool CVelmoraDlg::event(QEvent* event) {
    if (event->type() == static_cast<QEvent::Type>(WM_SLIDER_CHANGED)) {
        onSliderChanged(static_cast<int>(static_cast<UserMessageEvent*>(event)->message().wParam));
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
        settings_.image.lightSpeed() = value;
    } else if (id == kBrightnessSlider) {
        settings_.image.lightBrightness() = value;
    } else {
        settings_.image.reportRate() = value;
    }
    update();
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

void CVelmoraDlg::startWindowMove() {
    if (QWindow* window = windowHandle()) window->startSystemMove();
}

void CVelmoraDlg::closeWindow() {
    accept();
}
void CVelmoraDlg::restoreFactorySettings() {}
void CVelmoraDlg::cancelChanges() {}
void CVelmoraDlg::saveChanges() {}
void CVelmoraDlg::openMacroManager() {}
void CVelmoraDlg::openProfiles() {}
void CVelmoraDlg::openKeyDialog(std::uint8_t) {}

}  // namespace tarnholt
