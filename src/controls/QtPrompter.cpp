/*
 * Maps the Prompter calls onto modal Qt dialogs opened over parent_. showMessage translates the
 * icon and button enums into a QMessageBox and maps its result back. The open and save choosers
 * share runFileDialog, which differs only in accept mode and file mode, while the folder chooser
 * uses Qt's static directory dialog. Every chooser uses Qt's own dialog rather than the native one
 * and returns the path as a UTF-8 string, or nullopt when nothing is chosen.
 */
#include "controls/QtPrompter.h"

#include <QFileDialog>
#include <QMessageBox>

namespace tarnholt {

namespace {

// Qt's own chooser, so it wears the skin's palette and speaks the window's language like the
// message boxes (a desktop's native chooser would do neither).
constexpr QFileDialog::Options kChooserOptions = QFileDialog::DontUseNativeDialog;

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// An empty path, which the dialogs give on cancel, becomes nullopt.
std::optional<std::string> chosen(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

}  // namespace

PromptAnswer QtPrompter::showMessage(std::string_view text, std::string_view caption, PromptButtons buttons,
                                     PromptIcon icon) {
    // exec below runs a local event loop and blocks until the box closes; the box is destroyed on
    // return.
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
        // No icon is set, so the box keeps its default.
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
    // Cancel and any other result outside Ok, Yes and No come back as Cancel.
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

namespace {

// The request's filter first, every file second.
std::optional<std::string> runFileDialog(QWidget* parent, const FileChooserRequest& request, bool save) {
    QFileDialog dialog(parent, toQString(request.title), toQString(request.defaultName));
    dialog.setOptions(kChooserOptions);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Save accepts a name that does not exist yet; open accepts only an existing file.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QStringList filters;
    if (!request.filter.empty()) filters << toQString(request.filter);
    // The all-files filter is added after the request's, so the request's filter comes first in
    // the list.
    filters << toQString(kAllFilesFilter);
    dialog.setNameFilters(filters);
    // Qt appends the default suffix when the typed name has none.
    if (!request.defaultSuffix.empty()) dialog.setDefaultSuffix(toQString(request.defaultSuffix));
    // A rejected dialog or an empty selection gives nullopt; otherwise the first selected file is
    // returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return chosen(dialog.selectedFiles().front());
}

}  // namespace

std::optional<std::string> QtPrompter::chooseOpenFile(const FileChooserRequest& request) {
    return runFileDialog(parent_, request, false);
}

std::optional<std::string> QtPrompter::chooseSaveFile(const FileChooserRequest& request) {
    return runFileDialog(parent_, request, true);
}

std::optional<std::string> QtPrompter::chooseFolder(std::string_view title, std::string_view startFolder) {
    // ShowDirsOnly hides files, and kChooserOptions keeps Qt's own dialog, as in the file
    // choosers.
    return chosen(QFileDialog::getExistingDirectory(parent_, toQString(title), toQString(startFolder),
                                                    kChooserOptions | QFileDialog::ShowDirsOnly));
}

}  // namespace tarnholt
