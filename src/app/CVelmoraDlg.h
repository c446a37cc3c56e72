#pragma once
// The main window: a borderless, skinned dialog. It forwards pointer events to the ClickRouter,
// paints through paintMainWindow on a QtCanvas, and carries out what the logic asks.

#include <QDialog>
#include <QImage>
#include <array>
#include <functional>
#include <memory>

#include "controls/CBitSlider.h"
#include "controls/QtCanvas.h"
#include "controls/SkinImages.h"
#include "mainwindow/ClickRouter.h"
#include "mainwindow/MainWindowHost.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/SkinFolders.h"
#include "mainwindow/SkinSlider.h"
#include "settings/Settings.h"

namespace tarnholt {

class CVelmoraDlg : public QDialog, private MainWindowHost, public SkinSliders {
    Q_OBJECT
  public:
    CVelmoraDlg(Settings& settings, const std::filesystem::path& programFolder, ShellLauncher& shell,
                SkinImages& images, QWidget* parent = nullptr);
    ~CVelmoraDlg() override;

    MainWindowState& state() { return state_; }
    ClickRouter& router() { return router_; }
    CBitSlider& slider(int id);
    // The window's picture as the next paint shows it.
    QImage render();

    // SkinSliders
    SliderPlacement placement(int id) override;
    void setPosition(int id, int position) override;
    void setVisible(int id, bool visible) override;
    void move(int id, int x, int y) override;

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    // MainWindowHost
    void repaint() override { update(); }
    void hideWindow() override { hide(); }
    void startWindowMove() override;
    void closeWindow() override;
    void restoreFactorySettings() override;
    void cancelChanges() override;
    void saveChanges() override;
    void openMacroManager() override;
    void openProfiles() override;
    void openKeyDialog(std::uint8_t key) override;

  private:
    void onSliderChanged(int id);

    Settings& settings_;
    std::filesystem::path programFolder_;
    SkinFolders folders_;
    MainWindowState state_;
    ClickRouter router_;
    SkinImages& images_;
    QtCanvas canvas_;
    CBitSlider speed_;
    CBitSlider reportRate_;
    CBitSlider brightness_;
    std::array<int, 3> cachedPositions_{};  // speed, brightness, report rate at the last 0x779
};

}  // namespace tarnholt
