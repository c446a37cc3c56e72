/*
 * Keeps a single copy of the program running: the copy that takes the lock file listens on a local
 * socket named after it, and a later copy that cannot take the lock connects and asks it to show
 * itself. Each side sends one line: the request, then a reply written after showRequested is
 * emitted. acquire must come before listen, which refuses without the lock, while askRunningToShow
 * needs only the lock location.
 */
#include "app/SingleInstance.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QThread>

namespace tarnholt {

namespace {
constexpr QByteArrayView kShowRequest = "show\n";
constexpr QByteArrayView kShownReply = "shown\n";
}  // namespace

SingleInstance::SingleInstance(std::string lockLocation) {
    // An empty location means the default one; if that cannot be found, error_ is set and lock_
    // stays empty, so every later method returns false.
    if (lockLocation.empty()) {
        auto location = instanceLockLocation();
        if (!location) {
            error_ = QString::fromStdString(location.error());
            return;
        }
        lockLocation = *location;
    }
    lock_.emplace(std::move(lockLocation));
}

QString SingleInstance::serverName() const {
    QString name = QString::fromStdString(lock_->location());
    // "app.lock" gives "app.sock"; a name without ".lock" simply gets ".sock" appended.
    if (name.endsWith(QStringLiteral(".lock"))) name.chop(5);
    return name + QStringLiteral(".sock");
}

bool SingleInstance::acquire() {
    if (!lock_) return false;
    const auto taken = lock_->tryAcquire();
    if (!taken) error_ = QString::fromStdString(taken.error());
    // An error sets error_ and returns false; otherwise the result tells whether the lock was
    // taken.
    return taken && *taken;
}

bool SingleInstance::listen() {
    if (!lock_ || !lock_->held()) return false;
    // Holding the lock, any socket of that name is one a gone copy left behind.
    QLocalServer::removeServer(serverName());
    // UserAccessOption limits connections to the current user.
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(serverName())) {
        error_ = server_.errorString();
        return false;
    }
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* client = server_.nextPendingConnection()) {
            connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
            connect(client, &QLocalSocket::readyRead, this, [this, client] {
                if (!client->canReadLine()) return;
                // readLine keeps the newline, so only the exact line "show\n" is answered; any
                // other line just ends the connection.
                if (client->readLine() == kShowRequest) {
                    emit showRequested();
                    client->write(kShownReply.data(), kShownReply.size());
                    client->flush();
                }
                client->disconnectFromServer();
            });
        }
    });
    return true;
}

bool SingleInstance::askRunningToShow(int boundMs) {
    if (!lock_) return false;
    const QDeadlineTimer deadline(boundMs);
    QLocalSocket socket;
    while (true) {
        socket.connectToServer(serverName());
        // Connecting is retried every 50 ms until it succeeds, the deadline passes, or the lock is
        // no longer held; each wait is clamped to at least 0 ms.
        if (socket.waitForConnected(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0)))) break;
        // Not listening yet (still starting), or gone meanwhile.
        if (deadline.hasExpired() || !InstanceLock::isHeld(lock_->location())) return false;
        QThread::msleep(50);
    }
    socket.write(kShowRequest.data(), kShowRequest.size());
    if (!socket.waitForBytesWritten(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0))))
        return false;
    while (!socket.canReadLine()) {
        if (deadline.hasExpired() ||
            !socket.waitForReadyRead(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0))))
            return false;
    }
    // True only when the reply line matches "shown\n" exactly.
    return socket.readLine() == kShownReply;
}

}  // namespace tarnholt
