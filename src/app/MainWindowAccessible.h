#pragma once
// The main window for screen readers: the window's accessible object has one child per clickable
// area of its present state (mainwindow/AccessibleAreas), each with the area's role, name, state
// and rectangle; buttons, keys, headers, radios and list lines act through their default action,
// the sliders through their value. The areas and their names come from the core; this is only
// Qt's view of them.

#include <QAccessibleWidget>

namespace tarnholt {

// Makes Qt use the window's accessible object for the main window (once per process).
void installMainWindowAccessible();

}  // namespace tarnholt
