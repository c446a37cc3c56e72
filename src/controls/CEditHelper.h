#pragma once
// The in-place editor of CTransparentListBox: a line edit that tells its list box when the edit
// ends (message 0x8841): Enter or losing the focus commits (wParam 1), Escape cancels (wParam 0).
// Enter and Escape stop here, so they never close the dialog around the list.

#include <QLineEdit>

namespace tarnholt {

class CEditHelper : public QLineEdit {
    Q_OBJECT
  public:
    // The editor is drawn inside `parent` and reports to `listBox`.
    CEditHelper(QWidget* parent, QObject* listBox);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void tellListBox(bool commit);
    QObject* listBox_;
};

}  // namespace tarnholt
