#pragma once
// One copy of the window per user login (the InstanceLock), and the way a later start reaches it:
// the running copy listens on a local socket beside its lock, and a later start asks it to come
// to the front, then ends quietly.

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <optional>
#include <string>

#include "common/InstanceLock.h"
#include "common/InterfaceText.h"

namespace tarnholt {

// Said by a later start that cannot reach the running copy.
inline constexpr Text kAlreadyRunning{"Tarnholt 已在运行。", "Tarnholt is already running."};

class SingleInstance : public QObject {
    Q_OBJECT
  public:
    // `lockLocation`: where the lock lives (instanceLockLocation()); empty: the user's own.
    explicit SingleInstance(std::string lockLocation = {});

    // True when this process is the only copy; it holds the lock from then on. False when another
    // copy holds it, or when the lock cannot be made (`error` says why).
    bool acquire();
    const QString& error() const { return error_; }
    // The running copy's side: from now on a later start's request emits showRequested.
    bool listen();
    // A later start's side: asks the running copy to come to the front; whether it answered
    // within the bound (it may still be starting, so this waits for it to listen).
    bool askRunningToShow(int boundMs = 5000);

  signals:
    void showRequested();

  private:
    QString serverName() const;

    std::optional<InstanceLock> lock_;
    QLocalServer server_;
    QString error_;
};

}  // namespace tarnholt
