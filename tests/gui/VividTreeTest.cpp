// The owner-drawn tree's picture: background modes, the selection bar and the expand glyphs.

#include "controls/VividTree.h"

#include <gtest/gtest.h>

#include "GuiTestSupport.h"

#include <QMouseEvent>

namespace tarnholt {
namespace {

struct TreeRig {
    VividTree tree;
    QTreeWidgetItem* folder;
    QTreeWidgetItem* child;
    QTreeWidgetItem* leaf;
    TreeRig() {
        tree.resize(200, 120);
        tree.loadPictures(std::filesystem::path(TARNHOLT_PROGRAM_FOLDER) / "resources");
        folder = new QTreeWidgetItem(&tree, QStringList{"快捷键"});
        child = new QTreeWidgetItem(folder, QStringList{"复制"});
        leaf = new QTreeWidgetItem(&tree, QStringList{"搜索"});
        tree.show();
        QCoreApplication::processEvents();
    }
    QRect textRect(QTreeWidgetItem* item) { return tree.visualRect(tree.indexFromItem(item)); }
};

TEST(VividTree, BackgroundModes) {
    struct Case {
        int mode;
        bool horizontal;
        QRgb topLeft, farCorner;  // far: top right for a horizontal gradient, bottom left otherwise
    };
    const Case cases[] = {
        {VividTree::Solid, true, VividTree::kSolidColour, VividTree::kSolidColour},
        {VividTree::Gradient, true, qRgb(255, 255, 255), qRgb(213, 213, 224)},
        {VividTree::Gradient, false, qRgb(255, 255, 255), qRgb(213, 213, 224)},
    };
    for (const auto& c : cases) {
        TreeRig rig;
        rig.tree.backgroundMode = c.mode;
        rig.tree.horizontalGradient = c.horizontal;
        const QImage image = rig.tree.render();
        const QPoint far = c.horizontal ? QPoint(image.width() - 1, 0) : QPoint(0, image.height() - 1);
        EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, c.topLeft & 0xFFFFFF) << c.mode;
        const QColor got(image.pixel(far));
        const QColor want(c.farCorner);
        EXPECT_NEAR(got.red(), want.red(), 3) << c.mode;
        EXPECT_NEAR(got.blue(), want.blue(), 3) << c.mode;
    }
}

TEST(VividTree, SelectionBarAndGlyphs) {
    TreeRig rig;
    rig.tree.backgroundMode = VividTree::Solid;
    rig.tree.setCurrentItem(rig.leaf);
    const QRect leaf = rig.textRect(rig.leaf);
    // Without the focus the selection shows only when the owner asks for it.
    rig.tree.clearFocus();
    ASSERT_FALSE(rig.tree.hasFocus());
    EXPECT_EQ(rig.tree.render().pixel(rig.tree.viewport()->width() - 2, leaf.center().y()) & 0xFFFFFF,
              VividTree::kSolidColour & 0xFFFFFF);
    rig.tree.showSelectionAlways = true;
    const QImage selected = rig.tree.render();
    EXPECT_EQ(selected.pixel(0, leaf.center().y()) & 0xFFFFFF, VividTree::kSelectionColour & 0xFFFFFF);
    EXPECT_EQ(selected.pixel(rig.tree.viewport()->width() - 2, leaf.center().y()) & 0xFFFFFF,
              VividTree::kSelectionColour & 0xFFFFFF);

    // The folder's glyph: 9×9, left of its text; plus while collapsed, minus while expanded.
    const QRect folder = rig.textRect(rig.folder);
    const int gx = folder.left() + VividTree::kTextShift - 9 - 2;
    const int gy = folder.top() + 4;
    auto glyph = [&] { return rig.tree.render().copy(gx, gy, 9, 9); };
    const QImage collapsed = glyph();
    const QImage plus(QString(TARNHOLT_PROGRAM_FOLDER) + "/resources/133.png");
    EXPECT_EQ(collapsed.convertToFormat(QImage::Format_RGB32), plus.convertToFormat(QImage::Format_RGB32));
    rig.folder->setExpanded(true);
    const QImage minus(QString(TARNHOLT_PROGRAM_FOLDER) + "/resources/134.png");
    EXPECT_EQ(glyph().convertToFormat(QImage::Format_RGB32), minus.convertToFormat(QImage::Format_RGB32));
    // A leaf has no glyph: its glyph place keeps the background.
    const QRect leafNow = rig.textRect(rig.leaf);
    EXPECT_EQ(
        rig.tree.render().pixel(leafNow.left() + VividTree::kTextShift - 7, leafNow.top() + 8) & 0xFFFFFF,
        VividTree::kSelectionColour & 0xFFFFFF);
}

// A click on the plus glyph's centre expands its folder; on the minus glyph it collapses it.
TEST(VividTree, ClickOnTheGlyphExpandsAndCollapses) {
    TreeRig rig;
    auto clickAt = [&](QPoint at) {
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, QPointF(at), QPointF(rig.tree.viewport()->mapToGlobal(at)), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(rig.tree.viewport(), &event);
        }
        QCoreApplication::processEvents();
    };
    const QModelIndex folder = rig.tree.indexFromItem(rig.folder);
    ASSERT_FALSE(rig.folder->isExpanded());
    clickAt(rig.tree.glyphRect(folder).center());
    EXPECT_TRUE(rig.folder->isExpanded());
    clickAt(rig.tree.glyphRect(folder).center());
    EXPECT_FALSE(rig.folder->isExpanded());
    clickAt(rig.textRect(rig.leaf).center());  // an item without children: selected, nothing expands
    EXPECT_EQ(rig.tree.currentItem(), rig.leaf);
}

}  // namespace
}  // namespace tarnholt
