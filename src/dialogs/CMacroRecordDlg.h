#pragma once
// The macro manager: a borderless, skinned dialog with the macro list, the selected macro's event
// list, the recording button and options, the loop count box and 新建/删除/确定/取消. It is
// thin: zones, hover and painting come from MacroManagerWindow, every edit from MacroManager, and
// after each event the lists and the box are brought in line with the manager. Key strokes for
// recording arrive from the hook library as message 0x6F3.

#include <QDialog>
#include <QImage>
#include <QTimer>
#include <vector>

#include "common/Prompter.h"
#include "controls/QtCanvas.h"
#include "controls/PaintedAreasAccessible.h"
#include "controls/SkinImages.h"
#include "hook/WindowKeyboardHook.h"
#include "macros/MacroLibrary.h"
#include "macros/MacroManager.h"
#include "macros/MacroManagerWindow.h"
#include "macros/PerformanceCounter.h"
#include "mainwindow/SkinFolders.h"

class QLineEdit;
class QMenu;

namespace tarnholt {

class CTransparentListBox;

class CMacroRecordDlg : public QDialog, public PaintedAreaSource {
    Q_OBJECT
  public:
    CMacroRecordDlg(const SkinFolders& folders, SkinImages& images, Prompter& prompter,
                    QWidget* parent = nullptr);
    ~CMacroRecordDlg() override;

    // Shows the manager modally on a fresh copy of `library`; OK leaves the working library in it.
    int run(MacroLibrary& library, MacroKeyUse keyUse = {});
    // The opening steps without the modal loop (run calls it; tests drive the window from here).
    void load(MacroLibrary& library, MacroKeyUse keyUse = {});
    // After OK: what changed for the keys, taken with the library copy.
    const MacroManagerResult& managerResult() const { return window_.result(); }

    MacroManager& manager() { return manager_; }
    CTransparentListBox& macroList() { return *macroList_; }
    CTransparentListBox& eventList() { return *eventList_; }
    QLineEdit& loopCountBox() { return *loopBox_; }
    // The event list's or the macro list's context menu while it is open, else null.
    QMenu* eventMenu() const { return menu_; }
    // The window's surface as the next paint shows it (lists and box not included).
    QImage render();
    // The record button, the two option boxes and the four buttons, for screen readers.
    std::vector<PaintedArea> paintedAreas() const override;

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

  private:
    // An in-place edit still open is committed, as losing the focus would: every command and
    // every click on the window acts on what the user typed.
    void endOpenEdits();
    void refresh();
    void showEventMenu(const QPoint& globalPosition);
    void showMacroListMenu(const QPoint& globalPosition);
    void onMacroSelected(int row);
    void onMacroRenamed(int newIndex);

    SkinFolders folders_;
    Prompter& prompter_;
    QtCanvas canvas_;
    SteadyPerformanceCounter counter_;
    WindowKeyboardHook hook_{this};
    MacroManager manager_;
    MacroManagerWindow window_{manager_};
    CTransparentListBox* macroList_ = nullptr;
    CTransparentListBox* eventList_ = nullptr;
    QLineEdit* loopBox_ = nullptr;
    QMenu* menu_ = nullptr;
    QTimer namesTimer_;
    int renameStart_ = -1;  // the macro list's row whose name is being edited
    bool refreshing_ = false;
};

}  // namespace tarnholt
