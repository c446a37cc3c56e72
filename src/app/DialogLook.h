#pragma once
// The windows Qt draws for the program (message boxes, file and folder choosers) speak the
// window's language and wear its skin: Qt's own Chinese translation of their buttons and labels
// in the Chinese interface, Qt's English in the English one, and the skin's dark palette. The
// windows the program draws itself are not touched.

#include "common/InterfaceText.h"

class QApplication;
class QTranslator;

namespace tarnholt {

// Makes `language` the interface's, Qt's dialogs and number formats included. False when the
// Chinese interface lacks Qt's translation (its dialogs then read in English).
bool applyInterfaceLanguage(QApplication& app, Language language);

// Loads Qt's Chinese translation (the system's Qt translations folder) and installs it on the
// application, which owns it. Null when the translation is not installed: Qt's English remains.
QTranslator* installQtTranslation(QApplication& app);

// Gives every message box and file dialog of the application the skin's dark palette.
void applyDialogPalette();

}  // namespace tarnholt
