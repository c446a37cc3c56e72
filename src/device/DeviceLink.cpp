#include "device/DeviceLink.h"

#include <algorithm>
#include <string_view>

#include "device/DeviceDiscovery.h"
#include "device/DeviceRegions.h"
#include "device/KeyboardCommands.h"

namespace tarnholt {

namespace {
using namespace std::chrono_literals;

Status notConnected() {
    return Status::failure("the keyboard is not connected");
}

}  // namespace

DeviceLink::DeviceLink(HidBackend& backend, Pacer& pacer, Settings& settings, MessageSink& sink,
                       DeviceLinkTimeouts timeouts)
    : backend_(backend),
      pacer_(pacer),
      settings_(settings),
      sink_(sink),
      timeouts_(timeouts),
      ack_(pacer.waitClock()),
      listener_(ack_, sink, pacer.waitClock()) {}

DeviceLink::~DeviceLink() {
    waitForReadAllThread();
    close();
}

std::unique_ptr<HidHandle> DeviceLink::openChannel(std::string_view tag, std::string& openedPath,
                                               HidDeviceInfo* found) {
    if (!findDeviceInterface(backend_, tag, devicePath_, found)) return nullptr;
    auto opened = backend_.open(devicePath_);
    if (!opened) return nullptr;
    openedPath = devicePath_;
    return std::move(*opened);
}

bool DeviceLink::openCommandChannel() {
    std::lock_guard lock(commandMutex_);
    if (!commandChannel_) commandChannel_ = openChannel(kCommandChannelTag, commandPath_);
    commandOpen_.store(commandChannel_ != nullptr);
    return commandOpen_.load();
}

bool DeviceLink::openEventChannel() {
    if (!eventChannel_) {
        HidDeviceInfo info;
        eventChannel_ = openChannel(kEventChannelTag, eventPath_, &info);
        if (eventChannel_) eventReportId_ = info.inputReportId.value_or(kEventReportId);
    }
    return eventChannel_ != nullptr;
}

bool DeviceLink::closeIfRemoved() {
    const auto present = backend_.enumerate();
    const auto listed = [&](const std::string& path) {
        return std::ranges::any_of(present, [&](const HidDeviceInfo& info) { return info.path == path; });
    };
    const bool commandGone = commandChannelOpen() && !listed(commandPath_);
    const bool eventGone = eventChannelOpen() && !listed(eventPath_);
    if (!commandGone && !eventGone) return false;
    close();
    return true;
}

void DeviceLink::close() {
    stopEventListener();
    eventChannel_.reset();
    std::lock_guard lock(commandMutex_);
    commandChannel_.reset();
    commandOpen_.store(false);
    owedThrough_ = 0;  // a new channel starts with no reports queued
    auto writers = settings_.lockWriters();
    // The next keyboard may hold anything until it is read; what this one held tells the read-out
    // after its return which changes it never got.
    if (keyboard_) lastHeld_ = std::move(keyboard_);
    keyboard_.reset();
}

bool DeviceLink::startEventListener() {
    if (!eventChannel_) return false;
    return listener_.start(*eventChannel_, eventReportId_);
}

void DeviceLink::stopEventListener() {
    listener_.stop();
}

template <typename Sequence>
auto DeviceLink::withCommandChannel(Sequence&& sequence)
    -> decltype(sequence(std::declval<CommandChannel&>())) {
    std::lock_guard lock(commandMutex_);
    if (!commandChannel_) return notConnected();
    CommandChannel channel(*commandChannel_, pacer_, timeouts_.dataRead);
    return sequence(channel);
}

bool DeviceLink::startReadAllThread() {
    if (readAllThread_.joinable() || !commandChannelOpen()) return false;
    pacer_.waitClock().threadStarting();
    readAllThread_ = std::thread([this] {
        auto status = readAtStartUp();
        {
            std::lock_guard lock(startUpMutex_);
            startUpStatus_ = std::move(status);
            readAllDone_ = true;
        }
        readAllEnded_.notify_all();
        sink_.post({WM_SETTINGS_LOADED, 0, 0});
        pacer_.waitClock().threadEnded();
    });
    return true;
}

void DeviceLink::waitForReadAllThread() {
    if (!readAllThread_.joinable() || readAllThread_.get_id() == std::this_thread::get_id()) return;
    {
        // On the clock rather than in join(), so a virtual clock lets the read-out's waits run.
        std::unique_lock lock(startUpMutex_);
        pacer_.waitClock().waitUntil(lock, readAllEnded_, WaitClock::kNever, [this] { return readAllDone_; });
    }
    readAllThread_.join();
}

Status DeviceLink::startUpReadStatus() const {
    std::lock_guard lock(startUpMutex_);
    return startUpStatus_;
}

Status DeviceLink::readAtStartUp() {
    return withCommandChannel([this](CommandChannel& channel) -> Status {
        const auto acknowledged = ack_.count();
        if (auto status = sendModeOne(channel); !status) return status;
        oweAcknowledgements(acknowledged, 1);
        auto info = tarnholt::readDeviceInfo(channel);
        if (!info) return info.status();
        SettingsImage read;
        if (auto status = readDeviceRegions(channel, read, true); !status) return status;
        auto writers = settings_.lockWriters();
        settings_.applyDeviceRegions(read);
        keyboard_ = read;
        settings_.deviceVersion = firmwareVersionOf(*info);
        settings_.deviceVersionRead = true;
        settings_.commitImage();
        return Status::success();
    });
}

// Mode one, then every device-held region into `read`.
Status DeviceLink::readKeyboard(CommandChannel& channel, SettingsImage& read) {
    const auto acknowledged = ack_.count();
    if (auto status = sendModeOne(channel); !status) return status;
    oweAcknowledgements(acknowledged, 1);
    pacer_.sleep(10ms);
    return readDeviceRegions(channel, read, false);
}

Status DeviceLink::readAllSettings() {
    return withCommandChannel([this](CommandChannel& channel) -> Status {
        SettingsImage read;
        if (auto status = readKeyboard(channel, read); !status) return status;
        auto writers = settings_.lockWriters();
        settings_.applyDeviceRegions(read);
        keyboard_ = read;
        // The image holds the keyboard's values now: nothing is left to keep for it.
        lastHeld_.reset();
        unsent_ = {};
        return Status::success();
    });
}

Status DeviceLink::readAfterArrival() {
    return withCommandChannel([this](CommandChannel& channel) -> Status {
        SettingsImage read;
        if (auto status = readKeyboard(channel, read); !status) return status;
        auto writers = settings_.lockWriters();
        SettingsImage& image = settings_.image;
        // What the user changed and no save got onto the keyboard: the image, as a save would
        // send it, differs from the last committed state there, or from what the keyboard held
        // when it went away; and what a stopped save did not get confirmed.
        SettingsImage toSend = image;
        applyWinLock(toSend);
        ChangedRegions pending = compareRegions(toSend, settings_.shadowImage);
        if (lastHeld_) includeRegions(pending, compareRegions(toSend, *lastHeld_));
        includeRegions(pending, unsent_);
        lastHeld_.reset();
        unsent_ = {};
        const SettingsImage edited = image;
        settings_.applyDeviceRegions(read);
        copyRegions(edited, image, pending);
        // The shadow describes the keyboard again, so the pending regions differ from it for as
        // long as the keyboard does not hold them.
        copyDeviceHeldRegions(read, settings_.shadowImage);
        keyboard_ = read;
        return Status::success();
    });
}

Status DeviceLink::readDeviceInfo() {
    auto status = withCommandChannel([this](CommandChannel& channel) -> Status {
        auto info = tarnholt::readDeviceInfo(channel);
        if (!info) return info.status();
        auto writers = settings_.lockWriters();
        settings_.deviceVersion = firmwareVersionOf(*info);
        settings_.deviceVersionRead = true;
        return Status::success();
    });
    if (!status) forgetDeviceVersion();
    return status;
}

void DeviceLink::forgetDeviceVersion() {
    auto writers = settings_.lockWriters();
    settings_.deviceVersionRead = false;
}

Status DeviceLink::readLighting() {
    return withCommandChannel([this](CommandChannel& channel) -> Status {
        SettingsImage read = settings_.image;
        if (auto status = tarnholt::readLighting(channel, read); !status) return status;
        auto writers = settings_.lockWriters();
        // A lighting change not yet on the keyboard stays; it goes with the next save.
        const bool pending =
            !std::ranges::equal(settings_.image.lighting(), settings_.shadowImage.lighting());
        if (!pending) std::ranges::copy(read.lighting(), settings_.image.lighting().begin());
        std::ranges::copy(read.lighting(), settings_.shadowImage.lighting().begin());
        if (keyboard_) std::ranges::copy(read.lighting(), keyboard_->lighting().begin());
        return Status::success();
    });
}

Status DeviceLink::factoryReset() {
    return withCommandChannel([this](CommandChannel& channel) {
        {
            // Whatever the outcome, the keyboard may hold its defaults now: unknown until read.
            auto writers = settings_.lockWriters();
            keyboard_.reset();
        }
        const auto acknowledged = ack_.count();
        auto status = tarnholt::factoryReset(channel);
        // The reset and two mode-one reports, each acknowledged; all of them, should only some
        // have gone out, as waiting for one that never comes costs only time.
        oweAcknowledgements(acknowledged, 3);
        return status;
    });
}

void DeviceLink::oweAcknowledgements(std::uint64_t before, std::uint64_t count) {
    owedThrough_ = std::max(owedThrough_, before) + count;
    owedUntil_ = pacer_.waitClock().now() + timeouts_.acknowledgement;
}

void DeviceLink::settleOwedAcknowledgements() {
    if (owedThrough_ > ack_.count()) (void)ack_.waitForCount(owedThrough_, owedUntil_);
    owedThrough_ = 0;
}

ChangedRegions DeviceLink::regionsToSend() const {
    if (!keyboard_) return allRegions();
    ChangedRegions changed = compareRegions(settings_.image, settings_.shadowImage);
    includeRegions(changed, compareRegions(settings_.image, *keyboard_));
    return changed;
}

SyncResult DeviceLink::syncToDevice() {
    std::lock_guard lock(commandMutex_);
    if (!commandChannel_) {
        auto writers = settings_.lockWriters();
        applyWinLock(settings_.image);
        const auto changed = regionsToSend();
        SyncResult result;
        if (!changed.any()) return result;
        // Nothing was sent, so nothing is said about regions: the whole change waits.
        result.outcome = SyncResult::Outcome::NotConnected;
        result.error = notConnected().error();
        return result;
    }
    CommandChannel channel(*commandChannel_, pacer_, timeouts_.dataRead);
    return synchronise(channel);
}

SyncResult DeviceLink::synchronise(CommandChannel& channel) {
    auto writers = settings_.lockWriters();
    SettingsImage& image = settings_.image;
    applyWinLock(image);
    const ChangedRegions changed = regionsToSend();
    SyncResult result;
    if (!changed.any()) return result;

    // What the keyboard has still to confirm.
    ChangedRegions unconfirmed = changed;
    result.unconfirmed = changedRegionNames(changed);  // what the keyboard has still to confirm

    bool opened = false;  // the opening report went out: the keyboard is in its write state
    const auto stop = [&](std::string error) {
        // The opening report turned the lights off; the closing one turns them on again and ends
        // the write state. Best effort: the keyboard may be gone.
        if (opened) {
            const auto acknowledged = ack_.count();
            if (writeLighting(channel, image, LightingMode::End)) oweAcknowledgements(acknowledged, 1);
        }
        // Promised to the user for the next save, even across the keyboard's removal.
        includeRegions(unsent_, unconfirmed);
        result.outcome = SyncResult::Outcome::Stopped;
        result.error = std::move(error);
        return result;
    };
    const auto confirm = [&](const std::string& name) {
        result.confirmed.push_back(name);
        result.unconfirmed.erase(result.unconfirmed.begin());
    };

    settleOwedAcknowledgements();
    auto acknowledged = ack_.clear();
    if (auto sent = writeLighting(channel, image, LightingMode::Begin); !sent) return stop(sent.error());
    opened = true;
    pacer_.sleep(10ms);
    if (!ack_.waitFor(timeouts_.acknowledgement)) {
        oweAcknowledgements(acknowledged, 1);  // it may still come
        return stop("the keyboard did not acknowledge the start of the save");
    }

    // Each changed region between the opening and the closing report, in table order; a
    // confirmed write puts the region's bytes on the keyboard.
    for (const DeviceRegion& region : kDeviceRegions) {
        if (region.framesSave) continue;
        for (std::size_t index = 0; index < region.count; ++index) {
            acknowledged = ack_.clear();
            if (!region.changedIn(changed, index)) continue;
            const std::string name = region.nameOf(index);
            if (auto sent = region.write(channel, image, index); !sent) return stop(sent.error());
            if (!ack_.waitFor(timeouts_.acknowledgement)) {
                oweAcknowledgements(acknowledged, 1);
                return stop("the keyboard did not acknowledge the " + name);
            }
            confirm(name);
            region.changed(unconfirmed, index) = false;
            if (keyboard_)
                std::ranges::copy(region.bytes(image, index), region.bytes(*keyboard_, index).begin());
        }
    }

    acknowledged = ack_.clear();
    opened = false;  // a closing report that failed is not sent twice
    if (auto sent = writeLighting(channel, image, LightingMode::End); !sent) return stop(sent.error());
    oweAcknowledgements(acknowledged, 1);
    for (const DeviceRegion& region : kDeviceRegions)
        if (region.framesSave && region.changedIn(changed, 0)) confirm(region.name);
    // Every region that differed from the keyboard (all of them, when that was unknown) is on it.
    keyboard_ = image;
    unsent_ = {};
    settings_.commitImage();
    result.outcome = SyncResult::Outcome::Written;
    return result;
}

}  // namespace tarnholt
