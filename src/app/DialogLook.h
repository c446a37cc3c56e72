#pragma once
// The windows Qt draws for the program (message boxes, file and folder choosers) speak the
// window's language and wear its skin: Qt's own Chinese translation of their buttons and labels,
// and the skin's dark palette. The windows the program draws itself are not touched.

class QApplication;
class QTranslator;

namespace tarnholt {

// Loads Qt's Chinese translation (the system's Qt translations folder) and installs it on the
// application, which owns it. Null when the translation is not installed: Qt's English remains.
QTranslator* installQtTranslation(QApplication& app);

// Gives every message box and file dialog of the application the skin's dark palette.
void applyDialogPalette();

}  // namespace tarnholt
