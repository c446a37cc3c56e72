#pragma once
// A tree that paints itself completely: a background (picture, gradient or solid colour), a bar
// under the selected item, its own 9×9 expand glyphs and white item text. Insertion, selection,
// expansion, scrolling and keys are the standard tree's. Painting goes to an image that is copied
// to the screen in one step, and the background is never erased on its own, so it does not flicker.

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QTreeWidget>
#include <filesystem>

namespace tarnholt {

class VividTree : public QTreeWidget {
    Q_OBJECT
  public:
    enum BackgroundMode { Picture = 0, Gradient = 1, Solid = 2 };  // any other value: none
    static constexpr QRgb kSolidColour = qRgb(30, 30, 30);
    static constexpr QRgb kSelectionColour = qRgb(102, 46, 47);
    static constexpr int kTextShift = 7;

    explicit VividTree(QWidget* parent = nullptr);

    // Loads bitmaps 131 (background), 133 (collapsed glyph) and 134 (expanded glyph) from the
    // resource folder, dropping those loaded before.
    void loadPictures(const std::filesystem::path& resourceFolder);

    // Set by the owner directly.
    int backgroundMode = Gradient;
    QColor gradientStart = QColor(255, 255, 255);
    QColor gradientEnd = QColor(213, 213, 224);
    bool horizontalGradient = true;
    bool tileBackground = false;
    // The selection shows while the tree has the focus, or always with this set.
    bool showSelectionAlways = false;

    // An icon the owner hands over; only kept.
    virtual void setStoredIcon(const QIcon& icon) { storedIcon_ = icon; }
    virtual QIcon storedIcon() const { return storedIcon_; }

    // The tree as the next paint shows it.
    QImage render();
    // Where the item's expand glyph is drawn, in viewport pixels; a click on it expands or
    // collapses the folder.
    QRect glyphRect(const QModelIndex& index) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    struct PaintedArea {
        int left, top, width, height;
    };
    PaintedArea paintedArea() const;
    void paintBackground(QPainter& painter, const PaintedArea& area);
    void paintGradient(QPainter& painter, const PaintedArea& area);
    void paintItems(QPainter& painter, const PaintedArea& area);
    // Toggles the folder whose glyph is under the point; whether there was one.
    bool toggleGlyphAt(const QPoint& point);

    QImage background_;
    QImage collapsedGlyph_;
    QImage expandedGlyph_;
    QIcon storedIcon_;
};

}  // namespace tarnholt
