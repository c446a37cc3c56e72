/*
 * Implements a QTreeWidget that paints its whole viewport itself. Each paint renders into an
 * offscreen image at the screen density. paintedArea estimates where the scrolled content lies,
 * paintBackground fills that area by backgroundMode, and paintItems draws the selection bar, the
 * expand glyph and the text of each visible row. paintEvent then copies the image to the viewport
 * in one drawImage. The mouse handlers hit-test through glyphRect, so a click and the drawing use
 * the same rectangle.
 */
#include "controls/VividTree.h"

#include <QHeaderView>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace tarnholt {

namespace {
// Pixels between the glyph's right edge and the start of the text.
constexpr int kGlyphGap = 2;
// The glyph's offset down from the top of its row.
constexpr int kGlyphDrop = 4;
constexpr int kIndent = 16;
// The size assumed for a glyph whose picture is missing, so hit testing still works.
constexpr int kGlyphSize = 9;

QImage loadBitmap(const std::filesystem::path& folder, int resource) {
    // A missing or unreadable file yields a null image; the painting code checks isNull before
    // drawing.
    return QImage(QString::fromStdString((folder / (std::to_string(resource) + ".png")).string()));
}
}  // namespace

VividTree::VividTree(QWidget* parent) : QTreeWidget(parent) {
    header()->hide();
    setColumnCount(1);
    // No lines and no buttons of the standard tree: the glyphs are drawn here, in the indentation
    // that every level, the top one included, keeps for them.
    setRootIsDecorated(true);
    setIndentation(kIndent);
    setFrameShape(QFrame::NoFrame);
    // The paint covers the whole viewport, so Qt need not erase it first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    // Expanding moves everything below, and a picture background is laid over the whole content.
    connect(this, &QTreeWidget::itemExpanded, this, [this] { viewport()->update(); });
    connect(this, &QTreeWidget::itemCollapsed, this, [this] { viewport()->update(); });
}

void VividTree::loadPictures(const std::filesystem::path& resourceFolder) {
    background_ = loadBitmap(resourceFolder, 131);
    collapsedGlyph_ = loadBitmap(resourceFolder, 133);
    expandedGlyph_ = loadBitmap(resourceFolder, 134);
    viewport()->update();
}

VividTree::PaintedArea VividTree::paintedArea() const {
    const QRect client = viewport()->rect();
    PaintedArea area{client.left(), client.top(), client.width(), client.height()};
    if (const QScrollBar* bar = horizontalScrollBar(); bar->maximum() > 0) {
        // The content starts left of the viewport by the scroll offset and spans the maximum plus
        // one page width.
        area.left = -bar->value();
        area.width = std::max(bar->maximum() + client.width(), client.width());
    }
    if (const QScrollBar* bar = verticalScrollBar(); bar->maximum() > 0) {
        // The vertical bar counts rows, so the offset is rows times the first row's height; with h
        // 20 and maximum 10, the height is 21 × 12 = 252, or the viewport height if that is
        // larger.
        const int h = std::max(1, sizeHintForRow(0));
        area.top = -(h * bar->value());
        area.height = std::max((h + 1) * (bar->maximum() + 2), client.height());
    }
    return area;
}

void VividTree::paintGradient(QPainter& painter, const PaintedArea& area) {
    const QPointF start(area.left, area.top);
    const QPointF end = horizontalGradient ? QPointF(area.left + area.width, area.top)
                                           : QPointF(area.left, area.top + area.height);
    QLinearGradient gradient(start, end);
    gradient.setColorAt(0, gradientStart);
    gradient.setColorAt(1, gradientEnd);
    painter.fillRect(QRect(area.left, area.top, area.width, area.height), gradient);
}

void VividTree::paintBackground(QPainter& painter, const PaintedArea& area) {
    switch (backgroundMode) {
        case Picture:
            if (background_.isNull()) {
                paintGradient(painter, area);
            } else if (tileBackground) {
                const int w = background_.width(), h = background_.height();
                // Tiles from the area's origin, one more than fits in each direction, so the last
                // partial tile covers the edge: 250 wide with 100-pixel tiles draws i = 0, 1 and
                // 2.
                for (int i = 0; i <= area.width / w; ++i)
                    for (int j = 0; j <= area.height / h; ++j)
                        painter.drawImage(area.left + i * w, area.top + j * h, background_);
            } else {
                // Stretched over the whole content, so it scrolls with the items.
                painter.drawImage(QRect(area.left, area.top, area.width, area.height), background_);
            }
            break;
        case Gradient:
            paintGradient(painter, area);
            break;
        case Solid:
            // Solid fills only the viewport, as a plain colour does not move with scrolling.
            painter.fillRect(viewport()->rect(), QColor(kSolidColour));
            break;
        default:
            break;
    }
}

void VividTree::paintItems(QPainter& painter, const PaintedArea& area) {
    painter.setPen(Qt::white);
    const bool selectionShown = hasFocus() || showSelectionAlways;
    const QFontMetrics metrics(font());
    // Walks from the row at the viewport's top through indexBelow, which skips collapsed children,
    // and stops once a row starts below the bottom edge.
    for (QModelIndex index = indexAt(QPoint(0, 0)); index.isValid(); index = indexBelow(index)) {
        const QRect cell = visualRect(index);
        if (cell.top() > viewport()->height()) break;
        const QString text = index.data().toString();
        // Text starts kTextShift right of the cell's left edge; the 4 extra pixels pad the
        // measured width.
        QRect textRect(cell.left() + kTextShift, cell.top(), metrics.horizontalAdvance(text) + 4,
                       cell.height());
        if (selectionShown && selectionModel()->isSelected(index))
            painter.fillRect(QRect(0, textRect.top(), area.left + area.width, textRect.height()),
                             QColor(kSelectionColour));
        if (model()->hasChildren(index)) {
            const QImage& glyph = isExpanded(index) ? expandedGlyph_ : collapsedGlyph_;
            if (!glyph.isNull()) painter.drawImage(glyphRect(index).topLeft(), glyph);
        }
        // Drawn one pixel in from the top and bottom of the row.
        painter.drawText(textRect.adjusted(0, 1, 0, -1), Qt::AlignLeft | Qt::AlignTop, text);
    }
}

QRect VividTree::glyphRect(const QModelIndex& index) const {
    const QImage& glyph = isExpanded(index) ? expandedGlyph_ : collapsedGlyph_;
    const QSize size = glyph.isNull() ? QSize(kGlyphSize, kGlyphSize) : glyph.size();
    const QRect cell = visualRect(index);
    // A cell at left 16 with a 9-pixel glyph puts it at x = 16 + 7 − 9 − 2 = 12 and y = top + 4.
    return QRect(QPoint(cell.left() + kTextShift - size.width() - kGlyphGap, cell.top() + kGlyphDrop), size);
}

bool VividTree::toggleGlyphAt(const QPoint& point) {
    const QModelIndex index = indexAt(point);
    // A pixel of slack around the 9-pixel glyph, as a hand is not that exact.
    if (!index.isValid() || !model()->hasChildren(index) || !glyphRect(index).adjusted(-1, -1, 1, 1).contains(point))
        return false;
    // The itemExpanded or itemCollapsed signal this emits repaints the viewport through the
    // connections in the constructor.
    setExpanded(index, !isExpanded(index));
    return true;
}

void VividTree::mousePressEvent(QMouseEvent* event) {
    // Only a left click on a glyph is taken here; any other click goes to the standard tree for
    // selection.
    if (event->button() == Qt::LeftButton && toggleGlyphAt(event->position().toPoint())) {
        event->accept();
        return;
    }
    QTreeWidget::mousePressEvent(event);
}

void VividTree::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second click of a quick pair on the glyph toggles again, as the first did.
    if (event->button() == Qt::LeftButton && toggleGlyphAt(event->position().toPoint())) {
        event->accept();
        return;
    }
    QTreeWidget::mouseDoubleClickEvent(event);
}

QImage VividTree::render() {
    // At the screen's density, so the item texts are drawn sharp, not scaled up.
    const qreal density = devicePixelRatioF();
    // The viewport size times the density, so 200 × 100 at 1.5 gives 300 × 150 device pixels; the
    // ratio set next lets the painting use logical coordinates.
    QImage image(viewport()->size() * density, QImage::Format_RGB32);
    image.setDevicePixelRatio(density);
    // Black shows under any backgroundMode that paints nothing.
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setFont(font());
    const PaintedArea area = paintedArea();
    paintBackground(painter, area);
    paintItems(painter, area);
    return image;
}

void VividTree::paintEvent(QPaintEvent*) {
    const QImage image = render();
    QPainter painter(viewport());
    // The image's ratio makes it cover the viewport at its logical size.
    painter.drawImage(0, 0, image);
}

}  // namespace tarnholt
