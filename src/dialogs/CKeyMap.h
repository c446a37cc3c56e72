#pragma once
// The key assignment dialog: frameless, drawn from "自定义底.png" with the key's current name,
// four tabs, the single-key and combination fields, the macro list, the catalogue tree and the
// host-action panel. One instance lives as long as the main window and is run again for every
// key; its logic is KeyMapLogic, its picture paintKeyMap.

#include <QDialog>
#include <QPoint>
#include <filesystem>
#include <optional>

#include "controls/PaintedAreasAccessible.h"
#include "controls/QtCanvas.h"
#include "controls/QtPrompter.h"
#include "hook/WindowKeyboardHook.h"
#include "keys/KeyMapLogic.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QTreeWidgetItem;

namespace tarnholt {

class VividTree;

class CKeyMap : public QDialog, public PaintedAreaSource {
    Q_OBJECT
  public:
    CKeyMap(KeyAssignmentResult& result, SkinImages& images, const std::filesystem::path& programFolder,
            QWidget* parent = nullptr);
    ~CKeyMap() override;

    // Initialisation from the key's record (result.currentKey and currentKeyCode set), ready to be
    // shown; run() also runs the modal loop and returns QDialog::Accepted on OK.
    void initialise(const KeyFunctionRecord& record, bool keyEnabled, const MacroLibrary& library);
    int run(const KeyFunctionRecord& record, bool keyEnabled, const MacroLibrary& library);

    KeyMapLogic& logic() { return logic_; }
    QLineEdit* singleKeyField() const { return singleKey_; }
    QLineEdit* combinationField() const { return combination_; }
    QListWidget* macroList() const { return macroList_; }
    QComboBox* otherKeys() const { return otherKeys_; }
    VividTree* tree() const { return tree_; }
    // The close button, the tabs, the disable box, the three buttons and, on the last tab, the
    // host-action rows, for screen readers.
    std::vector<PaintedArea> paintedAreas() const override;

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

  private:
    void fillTree();
    void fillMacroList();
    // Shows what the logic holds: the tab's controls, the fields' texts, a focus it asks for.
    void sync();
    void showText(QLineEdit* field, const std::string& text);

    std::filesystem::path imageFolder_;
    std::filesystem::path resourceFolder_;
    QtPrompter prompter_;
    WindowKeyboardHook hook_;
    KeyMapLogic logic_;
    QtCanvas canvas_;
    QLineEdit* singleKey_;
    QLineEdit* combination_;
    QListWidget* macroList_;
    QComboBox* otherKeys_;
    VividTree* tree_;
    std::optional<QPoint> pressPoint_;  // a left press on no button: a drag may start
    bool dragging_ = false;
    QPoint dragOffset_;
    bool filling_ = false;
};

}  // namespace tarnholt
