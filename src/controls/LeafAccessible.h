#pragma once
// An accessible object painted inside a widget, with no children of its own (a key of the
// keyboard picture, a skinned button): where it lives in the tree is the same for all of them;
// what it is and does, its subclass says.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>
#include <QWindow>

namespace tarnholt {

template <class Widget>
class LeafAccessible : public QAccessibleInterface {
  public:
    explicit LeafAccessible(Widget* widget) : widget_(widget) {}

    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return widget_ ? widget_->windowHandle() : nullptr; }
    QVector<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation) const override {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(widget_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  protected:
    QPointer<Widget> widget_;  // gone with the window: the object then answers as invalid
};

}  // namespace tarnholt
