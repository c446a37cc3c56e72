/*
 * Sets the interface language and Qt's default locale, loads Qt's own Chinese translation of its
 * dialogs when Chinese is chosen, and gives Qt's message boxes and file dialogs the skin palette.
 * applyInterfaceLanguage relies on installQtTranslation, which keeps a translator only when it
 * both loads and installs.
 */
#include "app/DialogLook.h"

#include <QApplication>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

#include "controls/SkinPalette.h"

namespace tarnholt {

QTranslator* installQtTranslation(QApplication& app) {
    auto* translator = new QTranslator(&app);
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    if (!translator->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        // The translator is deleted on either failure, so no unused translator stays parented to
        // the application, and the caller gets null.
        delete translator;
        return nullptr;
    }
    return translator;
}

bool applyInterfaceLanguage(QApplication& app, Language language) {
    setInterfaceLanguage(language);
    QLocale::setDefault(language == Language::Chinese ? QLocale(QLocale::Chinese, QLocale::China)
                                                      : QLocale(QLocale::English, QLocale::UnitedStates));
    // English always reports success; Chinese reports failure only when the translation could not
    // be installed, and the language and locale stay set either way.
    return language != Language::Chinese || installQtTranslation(app) != nullptr;
}

void applyDialogPalette() {
    const QPalette palette = skin::dialogPalette();
    // By class, so the skinned windows keep drawing exactly what they draw; the dialogs' own
    // child widgets take the palette from them.
    QApplication::setPalette(palette, QMessageBox::staticMetaObject.className());
    QApplication::setPalette(palette, QFileDialog::staticMetaObject.className());
}

}  // namespace tarnholt
