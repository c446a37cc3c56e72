#pragma once
// A list box for the skinned dialogs: it draws its items itself over a background picture (the
// list's bitmap, or in edit mode 3 the parent's pixels behind it), in a bold font with an
// optional shadow, with icons on the lines of a macro's event list, and lets the user edit the
// selected item in place by double-clicking it. Its rules live in common/TransparentListRules.h;
// this class keeps the items, draws, and turns the rules' notifications into signals.
//
// Use: construct it over its place in the dialog with the style the dialog wants (mode, sorted,
// notifies), call SetTextStyle, fill it with addText/insertText, and connect the signals.

#include <QHash>
#include <QImage>
#include <QListWidget>
#include <QPointer>
#include <memory>

#include "common/Canvas.h"
#include "common/TransparentListRules.h"
#include "controls/CEditHelper.h"
#include "mainwindow/SkinFolders.h"

namespace tarnholt {

class CTransparentListBox : public QListWidget {
    Q_OBJECT
  public:
    CTransparentListBox(QWidget* parent, const SkinFolders& folders, ListBoxStyle style = {});
    ~CTransparentListBox() override;

    // The item font (bold, `fontHeight` the character cell in pixels) and the text colours
    // (0xBBGGRR); until it is called the widget's own font is used.
    void SetTextStyle(int shadowOffset, Colour shadowColour, int fontHeight, const QString& face,
                      Colour normalColour, Colour selectedColour, bool shadowEnabled);
    void setEditMode(ListEditMode mode);
    ListEditMode editMode() const { return editing_.style().mode; }
    const ListBoxStyle& listStyle() const { return editing_.style(); }

    // Adds an item (in sorted place when the list is sorted, else at the end) or inserts it at
    // an index; both return the item's index.
    int addText(const QString& text);
    int insertText(int index, const QString& text);
    QString textAt(int index) const;
    // A dimmed item is drawn in a muted colour (an item kept but not in effect).
    void setItemDimmed(int index, bool dimmed);
    QStringList texts() const;

    QFont itemFont() const;
    int itemHeight() const { return itemHeight_; }
    // Where item `index` is drawn: the full width of the list, one item high.
    QRect itemRect(int index) const;

    // m_iItemBeingEdited: the item being edited in place, -1 none; its editor while open.
    int itemBeingEdited() const { return editing_.itemBeingEdited(); }
    CEditHelper* editor() const { return editor_; }
    // Ends an open edit as Enter (commit) or Escape would.
    void endEdit(bool commit);

  signals:
    // A double-click opens an editor (0x6F4); sent before the editor shows.
    void editBegun();
    // Edit mode 1: every committed edit of a delay line, with the value kept (0x6F5).
    void delayCommitted(int item, int milliseconds);
    // Edit mode 3: a committed edit changed the text of the item at `startIndex`, now at
    // `newIndex` (0x6F5).
    void itemRenamed(int startIndex, int newIndex);
    // A committed edit changed an item's text, when the list notifies its parent (0x8840).
    void itemTextChanged(int newIndex, const QString& oldText);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

  private:
    class Items;
    const QImage& bitmap(int resource);  // decoded once
    void captureBackground();
    void recaptureBackground();
    void drawListItem(QPainter& painter, int index, const QRect& rect, bool selected);
    void notify(const ListNotification& notification);
    void updateItemHeights();

    SkinFolders folders_;
    InPlaceEditing editing_;
    std::unique_ptr<Items> items_;
    QPointer<CEditHelper> editor_;
    QHash<int, QImage> bitmaps_;
    QImage background_;
    bool backgroundCaptured_ = false;
    QFont font_;
    bool fontSet_ = false;
    int itemHeight_ = 1;
    QColor normalColour_;
    QColor selectedColour_;
    QColor shadowColour_ = Qt::black;
    int shadowOffset_ = 3;
    bool shadowEnabled_ = false;
};

}  // namespace tarnholt
