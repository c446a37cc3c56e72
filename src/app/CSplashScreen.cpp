#include "app/CSplashScreen.h"

#include <QPainter>
#include <QTimerEvent>

#include "controls/SkinImages.h"
#include "mainwindow/SkinFolders.h"

namespace tarnholt {

int CSplashScreen::ticks_ = 0;

CSplashScreen::CSplashScreen(const QString& programFolder, QWidget* parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      imagePath_(QString::fromStdString(
          SkinFolders::beside(programFolder.toStdString()).image(kSplashPicture).string())) {
    // Sized to the picture; a missing picture leaves nothing visible, and the timer still ends it.
    const QImage image = loadSkinImage(imagePath_);
    setFixedSize(image.size());
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CSplashScreen::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (timer_ == 0) timer_ = startTimer(20, Qt::PreciseTimer);
}

void CSplashScreen::timerEvent(QTimerEvent* event) {
    if (event->timerId() != timer_) return;
    if (ticks_ > 50) {
        killTimer(timer_);
        timer_ = 0;
        accept();
    }
    ++ticks_;
}

void CSplashScreen::paintEvent(QPaintEvent*) {
    // At the screen's density; the picture carries it, so it covers the window's logical size.
    const QImage image = loadSkinImage(imagePath_, devicePixelRatioF());
    QPainter painter(this);
    if (!image.isNull()) painter.drawImage(0, 0, image);
}

}  // namespace tarnholt
