#pragma once
// Arrival and removal of any USB device, from a libudev monitor read in the event loop.

#include <QObject>
#include <QSocketNotifier>
#include <memory>

struct udev;
struct udev_monitor;

namespace tarnholt {

class UdevMonitor : public QObject {
    Q_OBJECT
  public:
    explicit UdevMonitor(QObject* parent = nullptr);
    ~UdevMonitor() override;
    // Starts listening; false when the system offers no device events.
    bool start();

  signals:
    void deviceArrived();
    void deviceRemoved();

  private:
    void readEvents();

    udev* udev_ = nullptr;
    udev_monitor* monitor_ = nullptr;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace tarnholt
