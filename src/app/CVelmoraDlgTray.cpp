// The tray icon: its menu, the double-click that brings the window back (as a later start of the
// program does), the missing-keyboard balloon.
#include "app/CVelmoraDlg.h"

#include <QMenu>
#include <QSystemTrayIcon>

#include "common/UserMessages.h"
#include "controls/UserMessageEvent.h"
#include "device/DeviceDiscovery.h"
#include "profiles/ProfileStore.h"
#include "profiles/ProfileTexts.h"

namespace tarnholt {

void CVelmoraDlg::addTrayIcon() {
    if (!services_.trayAvailable || tray_ != nullptr) return;
    tray_ = new QSystemTrayIcon(windowIcon(), this);
    tray_->setToolTip(QStringLiteral("Tarnholt"));
    tray_->setContextMenu(trayMenu());
    connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick) trayDoubleClicked();
    });
    tray_->show();
}

QMenu* CVelmoraDlg::trayMenu() {
    if (trayMenu_ != nullptr) return trayMenu_;
    trayMenu_ = new QMenu(this);
    auto* profiles = trayMenu_->addMenu(QString::fromUtf8(area_text::kProfiles.data(),
                                                          static_cast<qsizetype>(area_text::kProfiles.size())));
    profiles->setObjectName(QStringLiteral("profiles"));
    // The profiles as the folder holds them when the menu opens.
    connect(trayMenu_, &QMenu::aboutToShow, this, [this, profiles] {
        profiles->clear();
        ProfileStore store(services_.folders.data, *settings_, services_.prompter);
        store.reload();
        for (const std::string& item : store.items()) {
            const QString name = QString::fromStdString(item);
            profiles->addAction(name, this, [this, name] { applyProfile(name); });
        }
        profiles->setEnabled(!store.items().empty());
    });
    trayMenu_->addAction(QStringLiteral("退出"), this, [this] { accept(); });
    return trayMenu_;
}

bool CVelmoraDlg::applyProfile(const QString& name) {
    ProfileStore store(services_.folders.data, *settings_, services_.prompter);
    store.reload();
    // The store refuses a profile that would switch the keyboard off, and tells the user why;
    // the configuration then stays as it was.
    if (!store.loadNamed(name.toStdString()).ok()) return false;
    // As the profile dialog's 加载 and then 保存: the window shows the configuration, which then
    // goes to the keyboard.
    onSettingsLoaded(1);
    saveChanges();
    if (tray_ != nullptr)
        tray_->showMessage(QStringLiteral("Tarnholt"), QString::fromUtf8(kProfileApplied) + name,
                           QSystemTrayIcon::Information, 3000);
    return true;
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
