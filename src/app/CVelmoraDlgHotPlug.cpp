// USB arrival and removal: the keyboard read again when it comes back, the link closed when it goes.
#include "app/CVelmoraDlg.h"

#include <QApplication>
#include <QTimer>

#include "common/DebugTrace.h"
#include "common/UserMessages.h"
#include "controls/UserMessageEvent.h"

namespace tarnholt {

namespace {

// The wait cursor for the duration of a blocking device step.
class WaitCursor {
  public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

void CVelmoraDlg::deviceArrived() {
    // Let the device settle without freezing the window; several arrivals share one wait.
    if (arrivalPending_) return;
    arrivalPending_ = true;
    QTimer::singleShot(services_.arrivalSettle, this, &CVelmoraDlg::settleArrival);
}

void CVelmoraDlg::settleArrival() {
    arrivalPending_ = false;
    if (shutDown_) return;
    if (!link_->commandChannelOpen() && link_->openCommandChannel()) {
        WaitCursor wait;
        if (link_->readAfterArrival()) {
            (void)link_->readDeviceInfo();
        } else {
            link_->forgetDeviceVersion();
        }
        setSlidersFromImage(settings_->image, *this);
    }
    if (!link_->eventChannelOpen() && link_->openEventChannel()) {
        if (!link_->eventListenerRunning()) link_->startEventListener();
        sendUserMessage(this, WM_SETTINGS_LOADED, 0, 0);
    }
}

void CVelmoraDlg::deviceRemoved() {
    // Any USB device may have gone: only the keyboard's own leaving closes the link.
    (void)link_->closeIfRemoved();
    debugTrace("DBT_DEVICEREMOVECOMPLETE\n");
}

}  // namespace tarnholt
