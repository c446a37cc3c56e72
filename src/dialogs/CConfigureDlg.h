#pragma once
// The profile dialog: a frameless window from "Config.png" beside the main window's corner, with
// the profile list (edit mode 3: rename in place), a close button, New and Delete, and a pop-up
// menu over the list. Every operation forwards to ProfileStore; where the dialog opens, what it
// draws and which area runs which command is profiles/ProfileDialog.

#include <QDialog>
#include <QImage>
#include <filesystem>

#include "common/Prompter.h"
#include "controls/CTransparentListBox.h"
#include "controls/QtCanvas.h"
#include "controls/PaintedAreasAccessible.h"
#include "controls/SkinImages.h"
#include "profiles/ProfileDialog.h"
#include "profiles/ProfileStore.h"
#include "settings/ProgramFolder.h"
#include "settings/Settings.h"

class QLabel;
class QMenu;

namespace tarnholt {

class CConfigureDlg : public QDialog, public PaintedAreaSource {
    Q_OBJECT
  public:
    // `mainWindowTopLeft`: the main window's top left corner on the screen, stored before opening.
    CConfigureDlg(const ProgramFolders& folders, Settings& settings, Prompter& prompter, SkinImages& images,
                  QPoint mainWindowTopLeft, QWidget* parent = nullptr);
    ~CConfigureDlg() override;

    ProfileStore& store() { return store_; }
    CTransparentListBox& list() { return *list_; }
    // Where the menu's Export and Import go (the window's configuration); without one they are refused.
    void setTransfer(ConfigurationTransfer* transfer) { transfer_ = transfer; }
    // Says which profile files are not listed; hidden while every one is.
    QLabel& unlistedNotice() { return *notice_; }
    // Runs a command of the menu (or of the New and Delete areas) on the list's selection.
    void runCommand(ProfileCommand command);
    // The menu the next right press over the list shows (for tests); null while none is open.
    QMenu* openMenu() const { return menu_; }
    // The dialog's picture as the next paint shows it (without the list).
    QImage render();
    // The close button and the two buttons, for screen readers.
    std::vector<PaintedArea> paintedAreas() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void showList();
    void takeSelection();
    void showMenu(const QPoint& globalPosition);
    void renamed(int startIndex, int newIndex);

    std::filesystem::path skinFolder_;
    ProfileStore store_;
    QtCanvas canvas_;
    CTransparentListBox* list_;
    QLabel* notice_;
    QMenu* menu_ = nullptr;
    ConfigurationTransfer* transfer_ = nullptr;
};

}  // namespace tarnholt
