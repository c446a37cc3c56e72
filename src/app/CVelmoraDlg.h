#pragma once
// The main window: a borderless, skinned dialog. It starts the device link and the data files in
// a fixed order, forwards pointer events to the ClickRouter, paints through paintMainWindow on a
// QtCanvas, handles the program's messages (0x778 key event, 0x779 slider moved, 0x77B settings
// loaded), follows USB arrival and removal, and lives on in the tray when hidden.

#include <QDialog>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <array>
#include <memory>

#include "app/AppServices.h"
#include "app/QtMessageSink.h"
#include "app/UdevMonitor.h"
#include "controls/CBitSlider.h"
#include "controls/QtCanvas.h"
#include "device/DeviceLink.h"
#include "keys/KeyAssignment.h"
#include "macros/MacroLibrary.h"
#include "mainwindow/AccessibleAreas.h"
#include "mainwindow/ClickRouter.h"
#include "mainwindow/FooterActions.h"
#include "mainwindow/MainWindowHost.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/SkinFolders.h"
#include "mainwindow/SkinSlider.h"
#include "settings/Settings.h"

class QMenu;
class QSystemTrayIcon;

namespace tarnholt {

class CKeyMap;

inline constexpr Text kNoKeyboardNotice{"系统没有检测到游戏键盘！", "No gaming keyboard was found."};
// The keyboard is there but this user may not open it: say so, with the fix.
inline constexpr Text kNoAccessNotice{
    "系统检测到游戏键盘，但当前用户没有访问它的权限。\n"
    "请安装 tarnholt 软件包（或把 udev 规则 70-tarnholt.rules 放入 /etc/udev/rules.d/），"
    "然后拔下键盘并重新插入。",
    "The gaming keyboard is connected, but you don't have permission to use it.\n"
    "Install the tarnholt package (or copy the udev rule 70-tarnholt.rules to /etc/udev/rules.d/), "
    "then unplug the keyboard and plug it in again."};
// The caption of warnings: the missing keyboard's notice and balloon, a failed start-up step.
inline constexpr Text kWarningCaption{"警告", "Warning"};
// The tray's notice after a profile chosen from its menu went onto the keyboard; the name follows.
inline constexpr Text kProfileApplied{"已应用配置文件：", "Profile applied: "};
inline constexpr Text kNotificationFailed{"无法注册设备插拔通知",
                                          "Couldn't register for device notifications"};
inline constexpr Text kQuit{"退出", "Quit"};

class CVelmoraDlg : public QDialog, private MainWindowHost, public SkinSliders {
    Q_OBJECT
  public:
    explicit CVelmoraDlg(AppServices& services, QWidget* parent = nullptr);
    ~CVelmoraDlg() override;

    // The start-up order of the window; afterwards it is shown unless the keyboard was not found
    // and a tray can bring it back (`shouldShow`).
    void initialise();
    bool shouldShow() const { return shouldShow_; }

    Settings& settings() { return *settings_; }
    DeviceLink& link() { return *link_; }
    MainWindowState& state() { return state_; }
    ClickRouter& router() { return router_; }
    CBitSlider& slider(int id);
    QSystemTrayIcon* tray() const { return tray_; }
    // The tray's menu: the profiles (listed when it opens), the languages, then 退出.
    QMenu* trayMenu();
    // A language chosen from the tray: remembered, and the program offers to start again in it.
    void chooseLanguage(Language language);
    // The user chose to start again in another language: the window closed for it.
    bool restartWanted() const { return restartWanted_; }
    // A profile chosen from the tray: loaded and saved to the keyboard as 加载 then 保存 would;
    // false when it was not found, not readable or refused.
    bool applyProfile(const QString& name);
    // The notice shown in the window when no keyboard is found and no tray exists.
    QMessageBox* noKeyboardNotice() const { return notice_; }
    // Why no keyboard can be used, as the notice and the tray balloon say it: none found, or one
    // this user may not open.
    QString keyboardMissingText() const;
    // Settings-loaded messages handled so far, by mode (0 full, 1 refresh).
    int settingsLoadedCount(int mode) const { return settingsLoaded_[mode == 0 ? 0 : 1]; }
    // The key assignment dialog once a key was clicked (it is kept for the next key).
    CKeyMap* keyDialog() const { return keyDialog_.get(); }
    // The window's picture as the next paint shows it.
    QImage render();

    // The clickable areas for screen readers and the keyboard (CVelmoraDlgKeyboard.cpp).
    std::vector<AccessibleArea> accessibleAreas() const;
    std::optional<AccessibleArea> accessibleArea(AreaKey key) const;
    // The area's default action, the click on it; the keyboard focus stays on it or near it.
    void activateArea(AreaKey key);
    // A slider moved from the keyboard or a screen reader: the value is stored at once.
    void setSliderValue(int id, int value);

    // SkinSliders
    SliderPlacement placement(int id) override;
    void setPosition(int id, int position) override;
    void setVisible(int id, bool visible) override;
    void move(int id, int x, int y) override;

  signals:
    // A settings-loaded message (0x77B) was handled.
    void settingsLoaded(int mode);

  public slots:
    // Any USB device came or went.
    void deviceArrived();
    void deviceRemoved();
    // The tray icon was double-clicked.
    void trayDoubleClicked();
    // A later start of the program asked for the window: it comes back as from the tray (or,
    // without a tray, from being minimised).
    void bringToFront();

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent* event) override;
    void done(int result) override;

    // MainWindowHost
    void repaint() override { update(); }
    void hideWindow() override;
    void startWindowMove() override;
    void closeWindow() override;
    void restoreFactorySettings() override;
    void cancelChanges() override;
    void saveChanges() override;
    void openMacroManager() override;
    void openProfiles() override;
    void openKeyDialog(std::uint8_t key) override;
    std::unique_lock<std::mutex> lockSettingsWriters() override { return settings_->lockWriters(); }
    void startFirmwareUpdater() override;

  private:
    // Tab, the arrows, Enter and Space over the areas; false for any other key.
    bool handleAreaKey(QKeyEvent* event);
    void setFocusArea(std::optional<AreaKey> focus);
    void onSliderChanged(int id);
    void onSettingsLoaded(std::intptr_t mode);
    void onDeviceEvent(std::uint8_t code);
    void onTrayBalloon(std::uintptr_t wParam);
    void addTrayIcon();
    void settleArrival();
    void shutDown();

    AppServices& services_;
    SkinFolders folders_;
    std::unique_ptr<Settings> settings_;
    QtMessageSink sink_;
    std::unique_ptr<DeviceLink> link_;
    MainWindowState state_;
    ClickRouter router_;
    FooterContext footer_;
    QtCanvas canvas_;
    CBitSlider speed_;
    CBitSlider reportRate_;
    CBitSlider brightness_;
    std::array<int, 3> cachedPositions_{};  // speed, brightness, report rate at the last 0x779
    std::unique_ptr<MacroLibrary> macroLibrary_;
    bool macroLibraryUnread_ = false;  // "MacroDefine.bin" exists but could not be read
    KeyAssignmentResult keyResult_;
    std::unique_ptr<CKeyMap> keyDialog_;
    DeviceVersion fileVersion_{};
    UdevMonitor udev_;
    QSystemTrayIcon* tray_ = nullptr;
    QMenu* trayMenu_ = nullptr;
    QPointer<QMessageBox> notice_;
    bool shouldShow_ = true;
    bool arrivalPending_ = false;
    bool shutDown_ = false;
    bool restartWanted_ = false;
    std::array<int, 2> settingsLoaded_{};
};

}  // namespace tarnholt
