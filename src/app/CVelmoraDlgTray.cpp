// The tray icon: its menu, the double-click that brings the window back (as a later start of the
// program does), the missing-keyboard balloon.
#include "app/CVelmoraDlg.h"

#include <QActionGroup>
#include <QMenu>
#include <QSystemTrayIcon>

#include "common/UserMessages.h"
#include "controls/UserMessageEvent.h"
#include "device/DeviceDiscovery.h"
#include "mainwindow/LanguageSwitch.h"
#include "profiles/ProfileStore.h"
#include "profiles/ProfileTexts.h"
#include "settings/InterfaceLanguage.h"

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
    auto* profiles = trayMenu_->addMenu(QString::fromUtf8(area_text::kProfiles.c_str()));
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
    // Each language under its own name; the one the window speaks is checked.
    auto* languages = trayMenu_->addMenu(QString::fromUtf8(kLanguageMenu.c_str()));
    languages->setObjectName(QStringLiteral("languages"));
    auto* group = new QActionGroup(languages);
    for (Language language : {Language::Chinese, Language::English}) {
        const std::string_view name = ownName(language);
        QAction* action =
            languages->addAction(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        action->setCheckable(true);
        action->setChecked(language == interfaceLanguage());
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, language] { chooseLanguage(language); });
    }
    trayMenu_->addAction(QString::fromUtf8(kQuit.c_str()), this, [this] { accept(); });
    return trayMenu_;
}

void CVelmoraDlg::chooseLanguage(Language language) {
    if (switchLanguage(services_.folders.data, language, services_.prompter) != LanguageSwitch::Restart)
        return;
    restartWanted_ = true;
    accept();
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
        tray_->showMessage(QString::fromUtf8(area_text::kProfiles.c_str()),
                           QString::fromUtf8(kProfileApplied.c_str()) + name, QSystemTrayIcon::Information,
                           3000);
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
        tray_->showMessage(QString::fromUtf8(kWarningCaption.c_str()), keyboardMissingText(),
                           QSystemTrayIcon::Information, 100);
    }
}

QString CVelmoraDlg::keyboardMissingText() const {
    return QString::fromUtf8(keyboardAccessDenied(services_.backend) ? kNoAccessNotice.c_str()
                                                                     : kNoKeyboardNotice.c_str());
}

}  // namespace tarnholt
