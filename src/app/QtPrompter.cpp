/*
 * Carries the program's prompts through Qt: showMessage builds a modal QMessageBox from the
 * caller's icon and button set and maps the clicked button back to a PromptAnswer, and the three
 * chooser methods run Qt's own file and folder dialogs and turn an empty result into no choice.
 * Text goes from UTF-8 string views to QString in toQString, and every window is parented to
 * parent_.
 */
#include "app/QtPrompter.h"

#include <QFileDialog>
#include <QMessageBox>

namespace tarnholt {

namespace {

// Qt's own chooser, so it wears the skin's palette and speaks the window's language like the
// message boxes (a desktop's native chooser would do neither).
constexpr QFileDialog::Options kChooserOptions = QFileDialog::DontUseNativeDialog;

QString toQString(std::string_view text) {
    // The explicit size means the view does not need a terminating null.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::optional<std::string> chosen(const QString& path) {
    // Qt's choosers return an empty string when cancelled, so an empty path means the user chose
    // nothing.
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

}  // namespace

PromptAnswer QtPrompter::showMessage(std::string_view text, std::string_view caption, PromptButtons buttons,
                                     PromptIcon icon) {
    QMessageBox box(parent_);
    box.setText(toQString(text));
    box.setWindowTitle(toQString(caption));
    switch (icon) {
        case PromptIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case PromptIcon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case PromptIcon::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case PromptIcon::Error:
            box.setIcon(QMessageBox::Critical);
            break;
        // PromptIcon::None leaves the box without any icon.
        case PromptIcon::None:
            break;
    }
    switch (buttons) {
        case PromptButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case PromptButtons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case PromptButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        case PromptButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
    }
    // exec blocks in its own event loop until the box closes; Cancel and every result other than
    // Ok, Yes and No become Cancel.
    switch (box.exec()) {
        case QMessageBox::Ok:
            return PromptAnswer::Ok;
        case QMessageBox::Yes:
            return PromptAnswer::Yes;
        case QMessageBox::No:
            return PromptAnswer::No;
        default:
            return PromptAnswer::Cancel;
    }
}

std::optional<std::string> QtPrompter::chooseOpenFile(const FileChooserRequest& request) {
    return chosen(QFileDialog::getOpenFileName(parent_, toQString(request.title), toQString(request.defaultName),
                                               toQString(request.filter), nullptr, kChooserOptions));
}

std::optional<std::string> QtPrompter::chooseSaveFile(const FileChooserRequest& request) {
    return chosen(QFileDialog::getSaveFileName(parent_, toQString(request.title), toQString(request.defaultName),
                                               toQString(request.filter), nullptr, kChooserOptions));
}

std::optional<std::string> QtPrompter::chooseFolder(std::string_view title) {
    // An empty start folder leaves the starting directory to Qt, and ShowDirsOnly hides files from
    // the list.
    return chosen(QFileDialog::getExistingDirectory(parent_, toQString(title), QString(),
                                                    kChooserOptions | QFileDialog::ShowDirsOnly));
}

}  // namespace tarnholt
