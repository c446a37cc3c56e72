/*
 * Exposes the main window to Qt accessibility: a factory installed once gives each CVelmoraDlg a
 * WindowAccessible, whose children are the areas that accessibleAreas() lists at the moment of
 * each query. Each child is an AreaAccessible made on the first request for its (kind, id) key,
 * registered with QAccessible and cached in children_, so one key always yields the same
 * interface; the window's object unregisters them when it is destroyed. An AreaAccessible keeps
 * only its key and the window pointer and looks its area up on every call, so an area that is gone
 * reports itself invalid. Sliders expose a value, every other area a press action.
 */
#include "app/MainWindowAccessible.h"

#include <QPointer>
#include <QWindow>
#include <map>

#include "app/CVelmoraDlg.h"
#include "controls/LeafAccessible.h"

namespace tarnholt {

namespace {

// Section headers, buttons and keys all read as buttons to a screen reader.
QAccessible::Role roleOf(AreaRole role) {
    switch (role) {
        case AreaRole::SectionHeader:
        case AreaRole::Button:
        case AreaRole::Key: return QAccessible::Button;
        case AreaRole::RadioButton: return QAccessible::RadioButton;
        case AreaRole::Slider: return QAccessible::Slider;
        case AreaRole::DropDown: return QAccessible::ComboBox;
        case AreaRole::ListLine: return QAccessible::ListItem;
    }
    // Reached only for a value outside the listed enumerators, which then also reads as a button.
    return QAccessible::Button;
}

// One area, found again by its key on every question, so it always tells the present state.
class AreaAccessible : public LeafAccessible<CVelmoraDlg>,
                       public QAccessibleActionInterface,
                       public QAccessibleValueInterface {
  public:
    AreaAccessible(CVelmoraDlg* window, AreaKey key) : LeafAccessible(window), key_(key) {}

    // Empty when the window is gone or has no area for key_; every other method treats that as the
    // area being absent.
    std::optional<AccessibleArea> area() const {
        if (widget_.isNull()) return std::nullopt;
        return widget_->accessibleArea(key_);
    }
    bool isValid() const override { return area().has_value(); }

    QString text(QAccessible::Text t) const override {
        const auto a = area();
        if (!a) return {};
        if (t == QAccessible::Name) return QString::fromStdString(a->name);
        if (t == QAccessible::Value && a->role == AreaRole::Slider) return currentValue().toString();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const auto a = area();
        if (!a || !a->shown || widget_.isNull()) return {};
        // Area edges are inclusive, hence the +1: left 10 and right 19 give a width of 10; the
        // top-left corner is mapped to screen coordinates.
        return QRect(widget_->mapToGlobal(QPoint(a->left, a->top)), QSize(a->right - a->left + 1, a->bottom - a->top + 1));
    }
    QAccessible::Role role() const override {
        const auto a = area();
        return a ? roleOf(a->role) : QAccessible::NoRole;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        const auto a = area();
        if (!a) {
            s.invalid = true;
            return s;
        }
        s.invisible = !a->shown;
        s.disabled = !a->enabled;
        s.focusable = a->shown && a->enabled;
        // Focused only when the window's own focus key is this area and the window itself has
        // keyboard focus.
        s.focused = widget_->state().focus == key_ && widget_->hasFocus();
        s.checkable = a->role == AreaRole::RadioButton;
        s.checked = a->checked;
        s.expandable = a->role == AreaRole::SectionHeader;
        s.expanded = a->expanded;
        // Collapsed is set only for section headers that are not expanded, so other roles never
        // report it.
        s.collapsed = s.expandable && !a->expanded;
        s.selectable = a->role == AreaRole::ListLine;
        s.selected = a->selected;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        const auto a = area();
        if (!a) return nullptr;
        const bool slider = a->role == AreaRole::Slider;
        // A slider offers only the value interface and any other area only the action interface;
        // without an area neither is offered.
        if (type == QAccessible::ActionInterface && !slider) return static_cast<QAccessibleActionInterface*>(this);
        if (type == QAccessible::ValueInterface && slider) return static_cast<QAccessibleValueInterface*>(this);
        return nullptr;
    }

    // QAccessibleActionInterface: the default action is the click, run once the caller got its
    // answer (a dialog it opens runs modally, and a screen reader must not wait for it).
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name != pressAction() || widget_.isNull()) return;
        // The call is queued so doAction returns first; it captures a copy of the guarded window
        // pointer and the key, so a window destroyed in between makes it do nothing.
        QMetaObject::invokeMethod(
            widget_.data(), [w = widget_, key = key_] { if (w) w->activateArea(key); }, Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // QAccessibleValueInterface, for the sliders.
    QVariant currentValue() const override { return widget_ ? widget_->slider(key_.id).value() : 0; }
    void setCurrentValue(const QVariant& value) override {
        // QVariant::toInt gives 0 for a value that is not a number, and that 0 is passed on.
        if (widget_) widget_->setSliderValue(key_.id, value.toInt());
    }
    QVariant maximumValue() const override { return widget_ ? widget_->slider(key_.id).maximum() : 0; }
    QVariant minimumValue() const override { return widget_ ? widget_->slider(key_.id).minimum() : 0; }
    QVariant minimumStepSize() const override { return 1; }

  private:
    AreaKey key_;
};

class WindowAccessible : public QAccessibleWidget {
  public:
    explicit WindowAccessible(CVelmoraDlg* window) : QAccessibleWidget(window, QAccessible::Dialog), window_(window) {}
    ~WindowAccessible() override {
        // The children were registered by interfaceOf; deleting them through QAccessible here ends
        // them together with the window's object.
        for (const auto& [key, id] : children_)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return static_cast<int>(window_->accessibleAreas().size()); }
    QAccessibleInterface* child(int index) const override {
        const auto areas = window_->accessibleAreas();
        if (index < 0 || index >= static_cast<int>(areas.size())) return nullptr;
        // A child's index is its position in the list accessibleAreas() returns now, the same
        // order indexOfChild searches.
        return interfaceOf(areas[static_cast<std::size_t>(index)].key);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto areas = window_->accessibleAreas();
        for (std::size_t i = 0; i < areas.size(); ++i)
            if (interfaceOf(areas[i].key) == child) return static_cast<int>(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The screen point is mapped into window coordinates and tested against inclusive edges;
        // where shown areas overlap, the first in list order wins.
        const QPoint p = window_->mapFromGlobal(QPoint(x, y));
        for (const AccessibleArea& a : window_->accessibleAreas())
            if (a.shown && p.x() >= a.left && p.x() <= a.right && p.y() >= a.top && p.y() <= a.bottom)
                return interfaceOf(a.key);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const auto focus = window_->state().focus;
        // With no focused area there is no focus child.
        return focus ? interfaceOf(*focus) : nullptr;
    }

  private:
    QAccessibleInterface* interfaceOf(AreaKey key) const {
        // The cache key is the kind as an int plus the id, so two kinds sharing an id are separate
        // children.
        const auto index = std::pair{static_cast<int>(key.kind), key.id};
        auto it = children_.find(index);
        if (it == children_.end()) {
            auto* child = new AreaAccessible(window_, key);
            it = children_.emplace(index, QAccessible::registerAccessibleInterface(child)).first;
        }
        // The interface is fetched by its registered Id on every call rather than held as a
        // pointer.
        return QAccessible::accessibleInterface(it->second);
    }

    CVelmoraDlg* window_;
    mutable std::map<std::pair<int, int>, QAccessible::Id> children_;
};

QAccessibleInterface* mainWindowFactory(const QString&, QObject* object) {
    if (auto* window = qobject_cast<CVelmoraDlg*>(object)) return new WindowAccessible(window);
    return nullptr;
}

}  // namespace

// Repeat calls return at once, so the factory is installed only once per process.
void installMainWindowAccessible() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(mainWindowFactory);
}

}  // namespace tarnholt
