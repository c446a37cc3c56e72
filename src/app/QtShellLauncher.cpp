/*
 * Launches things through Qt: open hands a path or web address to the desktop's default handler,
 * startProgram runs a program detached with its own argument list, and each reports failure as a
 * Status with a message.
 */
#include "app/QtShellLauncher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QUrl>

namespace tarnholt {

Status QtShellLauncher::open(const std::string& target) {
    const QString text = QString::fromStdString(target);
    // Text containing "://" is taken as a URL and anything else as a local path, so "/tmp/a.txt"
    // becomes a file URL that is checked for existence first.
    const QUrl url = text.contains(QLatin1String("://")) ? QUrl(text) : QUrl::fromLocalFile(text);
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile()))
        return Status::failure("no such file: " + target);
    if (!QDesktopServices::openUrl(url)) return Status::failure("nothing opens " + target);
    return Status::success();
}

Status QtShellLauncher::startProgram(const std::string& program, const std::vector<std::string>& arguments) {
    QStringList list;
    for (const auto& argument : arguments)
        list << QString::fromStdString(argument);
    if (!QProcess::startDetached(QString::fromStdString(program), list)) {
        return Status::failure("cannot start " + program);
    }
    return Status::success();
}

}  // namespace tarnholt
