/*
 * Exposes the painted areas of skinned dialogs to screen readers. An installed factory gives each
 * widget that is also a PaintedAreaSource a PaintedWidgetAccessible. Its children are the widget's
 * real child widgets followed by its current painted areas. Each area name gets one
 * AreaAccessible, created on first request, registered and cached by name. That object looks its
 * area up again on every query, so its rectangle and state follow what the dialog shows. It turns
 * invalid once the widget or the name is gone, and its press action posts a left click at the
 * area's centre.
 */
#include "controls/PaintedAreasAccessible.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <map>
#include <optional>

#include "controls/LeafAccessible.h"

namespace tarnholt {

namespace {

// A left press and release at the point, as the pointer would deliver them.
void clickAt(QWidget* widget, QPoint point) {
    // Posted, not sent, so doAction returns before the widget handles the click.
    const QPointF local(point);
    const QPointF global(widget->mapToGlobal(point));
    QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonPress, local, global, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonRelease, local, global, Qt::LeftButton,
                                                        Qt::NoButton, Qt::NoModifier));
}

class AreaAccessible : public LeafAccessible<QWidget>, public QAccessibleActionInterface {
  public:
    AreaAccessible(QWidget* widget, const PaintedAreaSource* source, QString name)
        : LeafAccessible(widget), source_(source), name_(std::move(name)) {}

    // The first area with this name wins; nothing is returned when the widget has gone or no area
    // has the name now.
    std::optional<PaintedArea> area() const {
        if (widget_.isNull()) return std::nullopt;
        for (PaintedArea& a : source_->paintedAreas())
            if (a.name == name_) return std::move(a);
        return std::nullopt;
    }
    bool isValid() const override { return area().has_value(); }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? name_ : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const auto a = area();
        if (!a || widget_.isNull()) return {};
        // Moved into screen coordinates at the same size: an area at (10,20) in a widget at screen
        // (100,200) reports (110,220).
        return QRect(widget_->mapToGlobal(a->rect.topLeft()), a->rect.size());
    }
    QAccessible::Role role() const override {
        const auto a = area();
        return a ? a->role : QAccessible::NoRole;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        const auto a = area();
        if (!a) {
            s.invalid = true;
            return s;
        }
        s.checkable = a->checkable;
        s.checked = a->checked;
        return s;
    }
    // Only the action interface is offered; other interface types get nullptr.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        const auto a = area();
        if (name == pressAction() && a) clickAt(widget_.data(), a->rect.center());
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    const PaintedAreaSource* source_;
    QString name_;
};

class PaintedWidgetAccessible : public QAccessibleWidget {
  public:
    PaintedWidgetAccessible(QWidget* widget, const PaintedAreaSource* source)
        : QAccessibleWidget(widget, QAccessible::Dialog), source_(source) {}
    // Frees the area objects this widget registered.
    ~PaintedWidgetAccessible() override {
        for (const auto& [name, id] : areas_)
            QAccessible::deleteAccessibleInterface(id);
    }
    int childCount() const override {
        return QAccessibleWidget::childCount() + static_cast<int>(source_->paintedAreas().size());
    }
    // Indexes below the widget count go to the base class; with 3 widgets and 2 areas, index 4 is
    // area 1.
    QAccessibleInterface* child(int index) const override {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets) return QAccessibleWidget::child(index);
        const auto areas = source_->paintedAreas();
        const auto i = static_cast<std::size_t>(index - widgets);
        return i < areas.size() ? interfaceOf(areas[i].name) : nullptr;
    }
    // Areas are checked first, then the real child widgets.
    int indexOfChild(const QAccessibleInterface* child) const override {
        const int widgets = QAccessibleWidget::childCount();
        const auto areas = source_->paintedAreas();
        for (std::size_t i = 0; i < areas.size(); ++i)
            if (interfaceOf(areas[i].name) == child) return widgets + static_cast<int>(i);
        return QAccessibleWidget::indexOfChild(child);
    }

  private:
    // One object per name, created on first request and kept through its registered id; the map is
    // mutable because const queries fill it.
    QAccessibleInterface* interfaceOf(const QString& name) const {
        auto it = areas_.find(name);
        if (it == areas_.end()) {
            auto* area = new AreaAccessible(widget(), source_, name);
            it = areas_.emplace(name, QAccessible::registerAccessibleInterface(area)).first;
        }
        return QAccessible::accessibleInterface(it->second);
    }
    const PaintedAreaSource* source_;
    mutable std::map<QString, QAccessible::Id> areas_;
};

QAccessibleInterface* paintedAreasFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    // Both casts must succeed; otherwise nullptr lets Qt use its other factories.
    if (const auto* source = dynamic_cast<const PaintedAreaSource*>(object); widget != nullptr && source != nullptr)
        return new PaintedWidgetAccessible(widget, source);
    return nullptr;
}

}  // namespace

void installPaintedAreasAccessible() {
    // A later call does nothing, so the factory is installed once.
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(paintedAreasFactory);
}

}  // namespace tarnholt
