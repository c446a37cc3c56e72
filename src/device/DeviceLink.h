#pragma once
// The link to the keyboard: owns the command and event channels, the event listener with its
// acknowledgement and stop flags, and the read-all thread, and runs the read-out and the
// synchronisation on the shared Settings. The window (or the command-line tool) drives it:
//
//   start-up      openCommandChannel(); startReadAllThread();   (posts 0x77B when done)
//                 openEventChannel();   startEventListener();
//   arrival       openCommandChannel(); readAfterArrival(); readDeviceInfo();
//                 openEventChannel();   startEventListener();   then refresh (0x77B)
//   removal       closeIfRemoved();     (closes only when the keyboard's own interfaces are gone)
//   shutdown      close();              (stops the listener, then closes both channels)
//   save          syncToDevice();       commits the image itself when everything was confirmed
//   factory reset factoryReset(); readAllSettings(); ...
//
// The channel and listener calls (open, close, start, stop) come from one thread, the window's.
// Key events reach the MessageSink as message 0x778 (wParam = key code); the read-all thread
// ends with message 0x77B (0, 0). The sink's post never blocks, so no device thread waits on the
// window. Command sequences are serialised: a save waits for a read-out still running.
//
// Every acknowledgement wait is bounded (`DeviceLinkTimeouts::acknowledgement`). All waits run on
// the pacer's wait clock (the real one, or a VirtualClock for soaks), as do the listener's. A keyboard that
// stops answering ends a save early, without commit, and the result names the regions the
// keyboard did not confirm; as the image still differs from its shadow there, the next save sends
// them again. A save that ends early still sends the closing lighting report (best effort), so
// the keyboard is not left in its write state with its lights off.
//
// Acknowledgements carry nothing that tells them apart. A save therefore starts only once those
// still owed for earlier writes that were not waited for (mode one, the closing report, a write
// whose wait ran out) have arrived, or a bound has passed since the last of those writes; so a
// late one is never taken for the acknowledgement of a write it did not answer.
//
// The link also remembers what the keyboard holds (from read-outs and confirmed writes). A save
// sends a region that differs from the shadow or from what the keyboard holds, and every region
// while that is unknown (before the first read-out, after a factory reset that was not read back,
// after the link was closed): the shadow alone may describe a keyboard that was changed since.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/Result.h"
#include "common/UserMessages.h"
#include "device/AckSignal.h"
#include "device/CommandChannel.h"
#include "device/DeviceRegions.h"
#include "device/EventListener.h"
#include "device/HidBackend.h"
#include "device/Pacer.h"
#include "settings/Settings.h"

namespace tarnholt {

struct DeviceLinkTimeouts {
    // A keyboard acknowledges a write within milliseconds; a full key table within tens of them.
    std::chrono::milliseconds acknowledgement{1000};
    std::chrono::milliseconds dataRead{kDefaultDataReadTimeout};
};

struct SyncResult {
    enum class Outcome {
        NothingChanged,  // nothing sent, nothing committed
        Written,         // every changed region confirmed, the image committed
        Stopped,         // the keyboard stopped answering: not committed
        NotConnected,    // no keyboard: nothing sent, nothing committed, the changes stay pending
    };
    Outcome outcome = Outcome::NothingChanged;
    std::vector<std::string> confirmed;    // regions the keyboard acknowledged, in the order sent
    std::vector<std::string> unconfirmed;  // changed regions it did not confirm (sent or not)
    std::string error;                     // why it stopped

    bool ok() const { return outcome != Outcome::Stopped && outcome != Outcome::NotConnected; }
};

class DeviceLink {
  public:
    // Everything passed in must outlive the link.
    DeviceLink(HidBackend& backend, Pacer& pacer, Settings& settings, MessageSink& sink,
               DeviceLinkTimeouts timeouts = {});
    ~DeviceLink();  // waits for the read-all thread, stops the listener, closes the channels
    DeviceLink(const DeviceLink&) = delete;
    DeviceLink& operator=(const DeviceLink&) = delete;

    // Finds the interface by its path and opens it. A failed search opens nothing (the previous
    // path, which may name the other channel, is not reused). True when the channel is open.
    bool openCommandChannel();
    bool openEventChannel();
    bool commandChannelOpen() const { return commandOpen_.load(); }
    bool eventChannelOpen() const { return eventChannel_ != nullptr; }
    // The path of the last interface a search found (empty at start).
    const std::string& devicePath() const { return devicePath_; }
    // Stops the listener, then closes both channels.
    void close();
    // After some USB device went away: closes the link when an open channel's interface is no
    // longer listed; another device's removal leaves it as it is. True when it closed.
    bool closeIfRemoved();

    // The listener runs while the event channel is open; start() does nothing when one runs.
    bool startEventListener();
    void stopEventListener();
    bool eventListenerRunning() const { return listener_.running(); }

    // The start-up read-out on its own thread, at most once per link: readAtStartUp(), then
    // message 0x77B whatever the outcome (startUpReadStatus() tells it).
    bool startReadAllThread();
    void waitForReadAllThread();
    Status startUpReadStatus() const;

    // The start-up read-out on the calling thread: mode one, device info, every device-held
    // region; the keyboard's values replace the image's (they win over the state file's) and the
    // image is committed. On failure the image is left as it was.
    Status readAtStartUp();
    // The read-out after a factory reset: the keyboard's values replace the device-held regions
    // of the image (not committed). On failure the image is left as it was.
    Status readAllSettings();
    // The read-out after the keyboard came back: regions the user changed and no save got onto
    // the keyboard (a save stopped by the removal, or one made without a keyboard) keep the
    // user's values and stay pending, so the next save sends them; the others take the
    // keyboard's values. The shadow takes what the keyboard holds. On failure nothing changes.
    Status readAfterArrival();
    // Stores the firmware version into Settings::deviceVersion and marks it read; a failed read
    // marks it unknown (forgetDeviceVersion).
    Status readDeviceInfo();
    // The keyboard's version is unknown (a read-out failed): no version check until it is read.
    void forgetDeviceVersion();
    // Reads the five lighting bytes (the refresh after a full read-out) into the shadow, and into
    // the image unless the user changed the lighting there since the last save.
    Status readLighting();
    Status factoryReset();
    // Writes the regions that differ from the shadow, each acknowledged, then commits the image.
    SyncResult syncToDevice();

    AckSignal& acknowledgement() { return ack_; }

  private:
    template <typename Sequence>
    auto withCommandChannel(Sequence&& sequence) -> decltype(sequence(std::declval<CommandChannel&>()));
    std::unique_ptr<HidHandle> openChannel(std::string_view tag, std::string& openedPath,
                                           HidDeviceInfo* found = nullptr);
    SyncResult synchronise(CommandChannel& channel);
    Status readKeyboard(CommandChannel& channel, SettingsImage& read);
    // What a save sends: the regions that differ from the shadow or from the keyboard. Call with
    // the settings' writer lock held.
    ChangedRegions regionsToSend() const;
    // Acknowledgements the keyboard may still send for writes nobody waited for to the end (mode
    // one, the factory reset, a save's closing report, a write whose wait ran out). Nothing tells
    // acknowledgements apart, so a save first lets these arrive, up to a bound after the last
    // such write, rather than take one of them for its own. Call with commandMutex_ held.
    // `count` acknowledgements for writes sent when `before` had arrived.
    void oweAcknowledgements(std::uint64_t before, std::uint64_t count);
    void settleOwedAcknowledgements();

    HidBackend& backend_;
    Pacer& pacer_;
    Settings& settings_;
    MessageSink& sink_;
    DeviceLinkTimeouts timeouts_;

    std::string devicePath_;
    mutable std::mutex commandMutex_;  // one command sequence at a time
    std::unique_ptr<HidHandle> commandChannel_;
    std::string commandPath_;  // the interface each open channel was opened from
    std::atomic<bool> commandOpen_{false};
    std::unique_ptr<HidHandle> eventChannel_;
    std::string eventPath_;
    std::uint8_t eventReportId_ = kEventReportId;  // from the event interface's descriptor
    AckSignal ack_;
    EventListener listener_;
    std::uint64_t owedThrough_ = 0;  // the acknowledgement count that pays what is owed
    WaitClock::Clock::time_point owedUntil_{};

    // The device-held regions as the keyboard holds them; none while that is unknown. Guarded by
    // the settings' writer lock.
    std::optional<SettingsImage> keyboard_;
    // What the keyboard held when the link was last closed while that was known, and the regions
    // stopped saves did not get confirmed since the last whole save: the read-out after the
    // keyboard's return keeps the image there. Guarded by the settings' writer lock.
    std::optional<SettingsImage> lastHeld_;
    ChangedRegions unsent_;

    std::thread readAllThread_;
    mutable std::mutex startUpMutex_;
    std::condition_variable readAllEnded_;
    bool readAllDone_ = false;  // guarded by startUpMutex_
    Status startUpStatus_ = Status::failure("the keyboard has not been read yet");
};

}  // namespace tarnholt
