// The window without a pointer: Tab and Shift+Tab move a focus frame through the clickable
// areas, the arrows move across the keyboard picture, through an open list or a slider's values,
// Enter and Space act as a click; screen readers reach the same areas (MainWindowAccessible).
#include <QAccessible>
#include <QKeyEvent>
#include <algorithm>

#include "app/CVelmoraDlg.h"

namespace tarnholt {

std::vector<AccessibleArea> CVelmoraDlg::accessibleAreas() const {
    return tarnholt::accessibleAreas(state_, *settings_);
}

std::optional<AccessibleArea> CVelmoraDlg::accessibleArea(AreaKey key) const {
    for (AccessibleArea& area : accessibleAreas())
        if (area.key == key) return std::move(area);
    return std::nullopt;
}

void CVelmoraDlg::setFocusArea(std::optional<AreaKey> focus) {
    state_.focus = focus;
    update();
    if (!focus || !QAccessible::isActive()) return;
    if (QAccessibleInterface* window = QAccessible::queryAccessibleInterface(this)) {
        if (QAccessibleInterface* child = window->focusChild()) {
            QAccessibleEvent event(child, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        }
    }
}

void CVelmoraDlg::activateArea(AreaKey key) {
    const auto area = accessibleArea(key);
    if (!area) return;
    tarnholt::activateArea(*area, router_);
    // Only while the keyboard leads: a screen reader's action leaves no frame behind.
    if (state_.focus) setFocusArea(keepFocus(accessibleAreas(), state_.focus));
}

void CVelmoraDlg::setSliderValue(int id, int value) {
    CBitSlider& s = slider(id);
    s.setValue(std::clamp(value, s.minimum(), s.maximum()));
    onSliderChanged(id);
}

bool CVelmoraDlg::focusNextPrevChild(bool next) {
    setFocusArea(nextFocus(accessibleAreas(), state_.focus, next));
    return true;
}

bool CVelmoraDlg::handleAreaKey(QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const int key = event->key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return focusNextPrevChild(key == Qt::Key_Tab);
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    const bool act = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if (!arrow && !act) return false;
    if (!state_.focus) {
        // The first arrow shows where the keyboard is; Enter and Space keep their old nothing.
        if (arrow) setFocusArea(nextFocus(accessibleAreas(), std::nullopt, true));
        return true;
    }
    const auto area = accessibleArea(*state_.focus);
    if (!area) {
        setFocusArea(keepFocus(accessibleAreas(), state_.focus));
        return true;
    }
    if (act) {
        activateArea(area->key);
        return true;
    }
    const int dx = key == Qt::Key_Left ? -1 : key == Qt::Key_Right ? 1 : 0;
    const int dy = key == Qt::Key_Up ? -1 : key == Qt::Key_Down ? 1 : 0;
    if (area->role == AreaRole::Slider) {
        setSliderValue(area->key.id, slider(area->key.id).value() + (dx != 0 ? dx : -dy));
    } else if (area->role == AreaRole::Key) {
        if (const auto next = keyInDirection(static_cast<std::uint8_t>(area->key.id), dx, dy))
            setFocusArea(AreaKey{AreaKind::Key, *next});
    } else {
        setFocusArea(nextFocus(accessibleAreas(), state_.focus, dx + dy > 0));
    }
    return true;
}

}  // namespace tarnholt
