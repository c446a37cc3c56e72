#include "app/DialogLook.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

namespace tarnholt {
namespace {

// Message boxes and choosers read in Chinese and are dark like the skin; the translation is
// removed again so the other tests see Qt as it was.
TEST(DialogLook, MessageBoxesAndChoosersSpeakChineseAndWearTheSkin) {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    QTranslator* translator = installQtTranslation(*app);
    ASSERT_NE(translator, nullptr) << "Qt's Chinese translation is missing (qt6-translations-l10n)";
    applyDialogPalette();

    QMessageBox box(QMessageBox::Question, "保存", "?", QMessageBox::Ok | QMessageBox::Cancel);
    box.ensurePolished();  // as showing it does
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QString::fromUtf8("确定"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QString::fromUtf8("取消"));
    EXPECT_LT(box.palette().color(QPalette::Window).lightness(), 64);
    EXPECT_GT(box.palette().color(QPalette::WindowText).lightness(), 192);

    QFileDialog chooser(nullptr, "x");
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.ensurePolished();
    EXPECT_NE(chooser.labelText(QFileDialog::Accept), "&Open");
    EXPECT_NE(chooser.labelText(QFileDialog::Reject), "Cancel");
    EXPECT_LT(chooser.palette().color(QPalette::Window).lightness(), 64);
    const auto* name = chooser.findChild<QLineEdit*>();
    ASSERT_NE(name, nullptr);
    EXPECT_LT(name->palette().color(QPalette::Base).lightness(), 64);  // its widgets too

    QCoreApplication::removeTranslator(translator);
    delete translator;
}

// The chosen language reaches Qt's own dialogs: Qt's Chinese for the Chinese interface, Qt's
// English (no translation) for the English one, and the default locale with it.
TEST(DialogLook, QtsDialogsFollowTheInterfacesLanguage) {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    InterfaceLanguageScope restore(interfaceLanguage());
    const QLocale previousLocale;
    const struct {
        Language language;
        const char* ok;
        const char* cancel;
        QLocale::Language locale;
    } cases[] = {{Language::English, "OK", "Cancel", QLocale::English},
                 {Language::Chinese, "确定", "取消", QLocale::Chinese}};
    for (const auto& c : cases) {
        ASSERT_TRUE(applyInterfaceLanguage(*app, c.language));
        EXPECT_EQ(interfaceLanguage(), c.language);
        EXPECT_EQ(QLocale().language(), c.locale);
        QMessageBox box(QMessageBox::Question, "?", "?", QMessageBox::Ok | QMessageBox::Cancel);
        box.ensurePolished();
        EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QString::fromUtf8(c.ok));
        EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QString::fromUtf8(c.cancel));
    }
    for (QTranslator* translator : app->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QLocale::setDefault(previousLocale);
}

}  // namespace
}  // namespace tarnholt
