// The tray icon: its menu, the double-click that brings the window back (as a later start of the
// program does), the missing-keyboard balloon.
#include "app/CVelmoraDlg.h"

#include <QMenu>
#include <QSystemTrayIcon>

#include "common/UserMessages.h"
#include "controls/UserMessageEvent.h"
#include "device/DeviceDiscovery.h"

namespace tarnholt {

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

void CVelmoraDlg::bringToFront() {
    if (tray_ != nullptr) {
        trayDoubleClicked();
        return;
    }
    showNormal();
    raise();
    activateWindow();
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

}  // namespace tarnholt
