/*
 * Draws a list box itself over a captured background and lets the user edit items in place through
 * shared rules. paintEvent captures the background once, at the screen's density: the parent's own
 * pixels in OverParent mode, otherwise part of bitmap 145. It then copies that image, draws each
 * visible item over the copy and puts the result on screen. The Items adapter is how
 * InPlaceEditing and addListItem read and change the widget's rows. A double-click asks the rules
 * to open an edit and places a CEditHelper over the row. The edit ends on WM_EDIT_HELPER_END, a
 * scroll, a wheel turn or a resize, and the rules' notifications are then emitted as signals.
 */
#include "controls/CTransparentListBox.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <algorithm>

#include "common/UserMessages.h"
#include "controls/QtCanvas.h"
#include "controls/SkinFonts.h"
#include "controls/SkinImages.h"
#include "controls/SkinPalette.h"
#include "controls/UserMessageEvent.h"

namespace tarnholt {

namespace {

// The background of modes 0 and 1 is bitmap 145 from this point.
constexpr int kBackgroundBitmap = 145;
// The bitmap point that lands on the viewport's top-left; a 200x100 viewport takes the bitmap's
// rectangle from (7,22) to (206,121).
constexpr QPoint kBitmapOrigin(7, 22);
// Icons sit this far left of the item's right edge.
constexpr int kIconInset = 20;
// Kept in each item's own data, so the flag stays with its item when rows are inserted or removed
// above it.
constexpr int kDimmedRole = Qt::UserRole + 1;

// The length is passed, so every byte of the string is converted rather than stopping at a zero
// byte.
QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// The rules see the widget's own items through this.
class CTransparentListBox::Items : public ListItems {
  public:
    explicit Items(CTransparentListBox& list) : list_(list) {}
    std::size_t count() const override { return static_cast<std::size_t>(list_.count()); }
    std::string text(std::size_t index) const override {
        return list_.textAt(static_cast<int>(index)).toStdString();
    }
    // Each new row gets the same one-item height that updateItemHeights gives the rest, so the
    // uniform-size layout stays right.
    void insert(std::size_t index, const std::string& text) override {
        auto* item = new QListWidgetItem(fromUtf8(text));
        item->setSizeHint(QSize(1, list_.itemHeight()));
        // A press or release line is drawn as an icon; a screen reader hears it in words.
        const std::string spoken = listItemSpokenText(list_.editMode(), text);
        if (spoken != text) item->setData(Qt::AccessibleTextRole, fromUtf8(spoken));
        list_.QListWidget::insertItem(static_cast<int>(index), item);
    }
    // takeItem detaches the row and hands it over, so deleting it here frees the item.
    void remove(std::size_t index) override { delete list_.takeItem(static_cast<int>(index)); }
    void select(std::size_t index) override { list_.setCurrentRow(static_cast<int>(index)); }

  private:
    CTransparentListBox& list_;
};

CTransparentListBox::CTransparentListBox(QWidget* parent, const SkinFolders& folders, ListBoxStyle style)
    : QListWidget(parent),
      folders_(folders),
      editing_(style),
      items_(std::make_unique<Items>(*this)),
      normalColour_(palette().color(QPalette::WindowText)),
      selectedColour_(palette().color(QPalette::HighlightedText)) {
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Per-item scrolling makes the scroll bar's value the index of the top row, which itemRect and
    // paintEvent rely on.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
    // Every pixel of the list is drawn by paintEvent, over the captured background.
    viewport()->setAutoFillBackground(false);
    // paintEvent covers every pixel, so Qt need not clear the viewport first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // The editor sits at a fixed row position and would not follow a scroll, so any scroll bar
    // action commits the edit. Taking focus first leaves the editor without it, so endEdit keeps
    // focus on the list.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] {
        setFocus();
        endEdit(true);
    });
    // Selected rows are drawn in their own colour by drawListItem, so a selection change needs a
    // repaint.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] { viewport()->update(); });
    updateItemHeights();
}

CTransparentListBox::~CTransparentListBox() = default;

// Setting fontSet_ stops a later FontChange of the widget's own font from resizing the rows.
void CTransparentListBox::SetTextStyle(int shadowOffset, Colour shadowColour, int fontHeight,
                                       const QString& face, Colour normalColour, Colour selectedColour,
                                       bool shadowEnabled) {
    shadowOffset_ = shadowOffset;
    shadowColour_ = toQColor(shadowColour);
    normalColour_ = toQColor(normalColour);
    selectedColour_ = toQColor(selectedColour);
    shadowEnabled_ = shadowEnabled;
    font_ = cellHeightFont(face, fontHeight, QFont::Bold);
    fontSet_ = true;
    updateItemHeights();
}

// The mode chooses where the background comes from, so it is captured again.
void CTransparentListBox::setEditMode(ListEditMode mode) {
    editing_.setMode(mode);
    recaptureBackground();
}

QFont CTransparentListBox::itemFont() const {
    return fontSet_ ? font_ : font();
}

// Item height: the height of "XYZ" in the item font.
void CTransparentListBox::updateItemHeights() {
    // At least 1 pixel, so row positions never collapse; with a 16-pixel "XYZ" every row is 16
    // high.
    itemHeight_ = std::max(1, QFontMetrics(itemFont()).boundingRect(QStringLiteral("XYZ")).height());
    for (int i = 0; i < count(); ++i)
        item(i)->setSizeHint(QSize(1, itemHeight_));
    viewport()->update();
}

int CTransparentListBox::addText(const QString& text) {
    // The rules choose the position, sorted or at the end, and do the insert through items_.
    return static_cast<int>(addListItem(*items_, listStyle().sorted, text.toStdString()));
}

int CTransparentListBox::insertText(int index, const QString& text) {
    // An index that is negative or past the end appends: with 3 items, index 7 or -1 gives 3.
    // Unlike addText, it never sorts.
    const int at = index < 0 || index > count() ? count() : index;
    items_->insert(static_cast<std::size_t>(at), text.toStdString());
    return at;
}

QString CTransparentListBox::textAt(int index) const {
    const QListWidgetItem* it = item(index);
    return it != nullptr ? it->text() : QString();
}

QStringList CTransparentListBox::texts() const {
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << item(i)->text();
    return out;
}

QRect CTransparentListBox::itemRect(int index) const {
    const int top = verticalScrollBar()->value();
    // Rows are counted from the top visible row: scroll value 4, index 6, height 16 gives y 32;
    // rows above the top get negative y.
    return QRect(0, (index - top) * itemHeight(), viewport()->width(), itemHeight());
}

// Each resource is loaded and decoded on first use and then kept in bitmaps_.
const QImage& CTransparentListBox::bitmap(int resource) {
    auto it = bitmaps_.find(resource);
    if (it == bitmaps_.end())
        it = bitmaps_.insert(resource,
                             loadSkinImage(QString::fromStdString(folders_.bitmap(resource).string())));
    return *it;
}

void CTransparentListBox::recaptureBackground() {
    backgroundCaptured_ = false;
    viewport()->update();
}

void CTransparentListBox::captureBackground() {
    const QSize size = viewport()->size();
    // At the screen's density, so the items' text drawn over it stays sharp.
    const qreal density = devicePixelRatioF();
    // Sized in device pixels: a 200x100 viewport at density 2 gives 400x200 pixels, drawn at
    // 200x100 logical.
    background_ = QImage(size * density, QImage::Format_RGB32);
    background_.setDevicePixelRatio(density);
    // Black shows wherever the parent or the bitmap leaves pixels unpainted.
    background_.fill(Qt::black);
    QWidget* parent = parentWidget();
    if (editMode() == ListEditMode::OverParent && parent != nullptr) {
        // The parent's own pixels behind the list, without its children (the list among them).
        const QPoint origin = viewport()->mapTo(parent, QPoint(0, 0));
        // The region is in the parent's coordinates and is drawn at the image's origin; without
        // DrawChildren the list itself stays out of its own background.
        parent->render(&background_, QPoint(), QRegion(QRect(origin, size)), QWidget::DrawWindowBackground);
    } else {
        QPainter painter(&background_);
        painter.drawImage(QPoint(0, 0), bitmap(kBackgroundBitmap), QRect(kBitmapOrigin, size));
    }
    backgroundCaptured_ = true;
}

void CTransparentListBox::setItemDimmed(int index, bool dimmed) {
    // Repaints only when the flag really changes; an index with no item does nothing.
    if (QListWidgetItem* it = item(index); it && it->data(kDimmedRole).toBool() != dimmed) {
        it->setData(kDimmedRole, dimmed);
        viewport()->update();
    }
}

void CTransparentListBox::paintEvent(QPaintEvent*) {
    // The background is captured again when flagged, when the viewport has a new size, or when the
    // density has changed, as on moving to another screen.
    if (!backgroundCaptured_ || background_.deviceIndependentSize().toSize() != viewport()->size() ||
        background_.devicePixelRatio() != devicePixelRatioF())
        captureBackground();
    // Double-buffered: the background, then each visible item, then one copy to the screen.
    QImage frame = background_.copy();
    {
        QPainter painter(&frame);
        const int height = itemHeight();
        // Drawing starts at the top row and stops after the first row that reaches the bottom
        // edge, so a partly visible row is still drawn. With height 100 and rows 16 high, rows 0
        // to 6 are drawn, since row 6 ends at 112.
        for (int i = std::max(0, verticalScrollBar()->value()); i < count(); ++i) {
            const QRect rect = itemRect(i);
            drawListItem(painter, i, rect, item(i)->isSelected());
            if (rect.top() + height > frame.deviceIndependentSize().height()) break;
        }
    }
    // A single copy to the screen, so no half-drawn frame shows.
    QPainter(viewport()).drawImage(0, 0, frame);
}

void CTransparentListBox::drawListItem(QPainter& painter, int index, const QRect& rect, bool selected) {
    if (index < 0 || index >= count()) return;
    painter.setFont(itemFont());
    const qreal density = background_.devicePixelRatio();
    // Each row first repaints its own strip of background. The source rectangle is in device
    // pixels: at density 2, the rect (0,32,200,16) reads (0,64,400,32).
    painter.drawImage(QRectF(rect), background_,
                      QRectF(rect.left() * density, rect.top() * density, rect.width() * density,
                             rect.height() * density));
    // The rules give the shown text and an icon number by mode; icon 0 means none.
    const ListItemLook look = listItemLook(editMode(), textAt(index).toStdString());
    const QString text = fromUtf8(look.text);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextExpandTabs;
    const bool enabled = isEnabled();
    // The shadow is drawn first and offset on both axes, so the main text lies over it; a disabled
    // list shows a white shadow.
    if (shadowEnabled_) {
        painter.setPen(enabled ? shadowColour_ : QColor(Qt::white));
        painter.drawText(rect.translated(shadowOffset_, shadowOffset_), flags, text);
    }
    const bool dimmed = item(index)->data(kDimmedRole).toBool();
    // Disabled wins over everything, then dimmed (accent when selected, otherwise muted), then
    // selected or normal.
    painter.setPen(!enabled  ? QColor(Qt::black)
                   : dimmed  ? (selected ? skin::kAccent : skin::kMuted)
                   : selected ? selectedColour_
                              : normalColour_);
    painter.drawText(rect, flags, text);
    if (look.icon != 0) {
        // The icon's left edge is kIconInset pixels inside the right edge: a 200-wide row puts it
        // at x 180.
        painter.drawImage(QPoint(rect.right() + 1 - kIconInset, rect.top()), bitmap(look.icon));
    }
}

void CTransparentListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // The base handling runs first, so the clicked row is already current and selected when the
    // rules look at it.
    QListWidget::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton) return;
    const int selected = currentRow();
    const bool hasSelection = selected >= 0 && item(selected)->isSelected();
    const bool onItem = hasSelection && itemRect(selected).contains(event->position().toPoint());
    const auto opening = editing_.begin(
        *items_, hasSelection ? std::optional<std::size_t>(static_cast<std::size_t>(selected)) : std::nullopt,
        onItem);
    // Nothing happens when the rules open no edit.
    if (!opening) return;
    for (const auto& notification : opening->notifications)
        notify(notification);

    const auto index = static_cast<int>(opening->index);
    // A child of the viewport, so itemRect's coordinates place it directly; this list receives its
    // end message.
    editor_ = new CEditHelper(viewport(), this);
    editor_->setFont(itemFont());
    if (opening->digitsOnly)
        editor_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), editor_));
    // 2 pixels taller than the row above and below.
    editor_->setGeometry(itemRect(index).adjusted(0, -2, 0, 2));
    editor_->setText(fromUtf8(opening->text));
    editor_->selectAll();
    editor_->show();
    editor_->setFocus();
}

void CTransparentListBox::endEdit(bool commit) {
    // Returns when no edit is open, so the calls from scroll, wheel and resize do nothing between
    // edits.
    if (!editing_.editorOpen()) return;
    const QString text = editor_ ? editor_->text() : QString();
    // The text is read before the rules change the items and the editor goes.
    const std::vector<ListNotification> sent = editing_.end(*items_, commit, text.toStdString());
    if (editor_) {
        // Focus goes back to the list only when the editor had it (Enter or Escape); hiding the
        // editor would otherwise hand it to some other control.
        if (editor_->hasFocus()) setFocus();
        editor_->hide();
        // The event loop deletes the editor; editor_ is cleared now, so no later call uses it.
        editor_->deleteLater();
        editor_ = nullptr;
    }
    viewport()->update();
    // Signals go out only after the editor is gone and the list is repainted.
    for (const auto& notification : sent)
        notify(notification);
}

// A commit becomes delayCommitted in Delay mode, otherwise itemRenamed; ids not listed are
// dropped.
void CTransparentListBox::notify(const ListNotification& n) {
    switch (n.id) {
        case WM_LIST_EDIT_BEGIN:
            emit editBegun();
            break;
        case WM_LIST_EDIT_COMMIT:
            if (editMode() == ListEditMode::Delay) {
                emit delayCommitted(static_cast<int>(n.wParam), static_cast<int>(n.lParam));
            } else {
                emit itemRenamed(static_cast<int>(n.wParam), static_cast<int>(n.lParam));
            }
            break;
        case WM_LIST_ITEM_CHANGED:
            emit itemTextChanged(static_cast<int>(n.wParam), fromUtf8(n.oldText));
            break;
        default:
            break;
    }
}

bool CTransparentListBox::event(QEvent* event) {
    // The editor's end message arrives as an event of this type; a wParam other than 0 commits.
    if (static_cast<std::uint32_t>(event->type()) == WM_EDIT_HELPER_END) {
        endEdit(static_cast<UserMessageEvent*>(event)->message().wParam != 0);
        return true;
    }
    return QListWidget::event(event);
}

// The edit is committed before scrolling, since the editor would not move with the rows; accepting
// keeps the wheel from reaching the parent.
void CTransparentListBox::wheelEvent(QWheelEvent* event) {
    setFocus();
    endEdit(true);
    QListWidget::wheelEvent(event);
    event->accept();
}

// The editor's geometry was fixed for the old size, so the edit is committed first.
void CTransparentListBox::resizeEvent(QResizeEvent* event) {
    endEdit(true);
    QListWidget::resizeEvent(event);
    recaptureBackground();
}

// In OverParent mode the background depends on where the list sits in its parent.
void CTransparentListBox::moveEvent(QMoveEvent* event) {
    QListWidget::moveEvent(event);
    recaptureBackground();
}

void CTransparentListBox::changeEvent(QEvent* event) {
    QListWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) viewport()->update();
    // A font change only matters while SetTextStyle has not set the item font.
    if (event->type() == QEvent::FontChange && !fontSet_) updateItemHeights();
}

// Not calling the base keeps Qt from moving the viewport's pixels; a full repaint redraws the rows
// in their new places.
void CTransparentListBox::scrollContentsBy(int, int) {
    // The background stays where it is: the items are drawn again rather than moved.
    viewport()->update();
}

}  // namespace tarnholt
