#pragma once
// Screen readers for the skinned dialogs: a dialog paints its buttons, tabs and boxes itself, so
// Qt knows nothing of them. A dialog that lists them (PaintedAreaSource) gets an accessible
// object whose children are its real child widgets (lists, fields, tree) followed by one object
// per painted area, with the area's role and name; an area's default action is a left click at
// its centre, delivered to the dialog as the pointer would deliver it, once the caller has its
// answer (the click may open a modal dialog).

#include <QAccessible>
#include <QRect>
#include <QString>
#include <vector>

#include "common/HitRect.h"

namespace tarnholt {

struct PaintedArea {
    QString name;
    QAccessible::Role role = QAccessible::Button;
    QRect rect;  // the widget's own pixels
    bool checkable = false;
    bool checked = false;
};

// A hit rectangle (edges included) as a Qt rectangle.
inline QRect qRectOf(const HitRect& r) {
    return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom));
}

class PaintedAreaSource {
  public:
    virtual ~PaintedAreaSource() = default;
    // The areas the dialog shows now, in the order Tab would visit them.
    virtual std::vector<PaintedArea> paintedAreas() const = 0;
};

// Makes Qt use that accessible object for every widget that is a PaintedAreaSource (once).
void installPaintedAreasAccessible();

}  // namespace tarnholt
