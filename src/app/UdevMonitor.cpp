/*
 * Turns a libudev netlink monitor into Qt signals. start() makes the udev context and monitor,
 * keeps whole USB devices only, and hands the monitor's descriptor to a QSocketNotifier. Each time
 * the descriptor becomes readable, readEvents maps add and remove actions to the two signals.
 */
#include "app/UdevMonitor.h"

#include <libudev.h>

#include <cstring>

namespace tarnholt {

UdevMonitor::UdevMonitor(QObject* parent) : QObject(parent) {}

UdevMonitor::~UdevMonitor() {
    // The notifier goes first, so nothing watches the descriptor after the monitor that owns it is
    // freed.
    notifier_.reset();
    if (monitor_ != nullptr) udev_monitor_unref(monitor_);
    if (udev_ != nullptr) udev_unref(udev_);
}

bool UdevMonitor::start() {
    // A second call keeps the monitor already running.
    if (monitor_ != nullptr) return true;
    udev_ = udev_new();
    if (udev_ == nullptr) return false;
    monitor_ = udev_monitor_new_from_netlink(udev_, "udev");
    // Whole devices only: one event per plugged device, not one per interface.
    if (monitor_ == nullptr ||
        udev_monitor_filter_add_match_subsystem_devtype(monitor_, "usb", "usb_device") < 0 ||
        udev_monitor_enable_receiving(monitor_) < 0) {
        return false;
    }
    const int fd = udev_monitor_get_fd(monitor_);
    if (fd < 0) return false;
    notifier_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &UdevMonitor::readEvents);
    return true;
}

void UdevMonitor::readEvents() {
    // Receives until it returns null, so events that arrived together are all read in one
    // activation.
    while (udev_device* device = udev_monitor_receive_device(monitor_)) {
        const char* action = udev_device_get_action(device);
        // Other actions, such as change, emit nothing; each device is unreferenced either way.
        if (action != nullptr && std::strcmp(action, "add") == 0) emit deviceArrived();
        if (action != nullptr && std::strcmp(action, "remove") == 0) emit deviceRemoved();
        udev_device_unref(device);
    }
}

}  // namespace tarnholt
