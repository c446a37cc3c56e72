/*
 * Emulates the keyboard as a HidBackend. enumerate and open hand out EmulatorHandle objects that
 * share one State behind one mutex. A set-feature report goes to State::command, which picks a
 * DeviceRegion and reads or writes it by its transfer kind. A bulk read queues data reports with
 * due times, and the handle's read hands them out. A bulk write stages output reports in data
 * until the last one arrives, then stores, saves and acknowledges on the event queue. Removal
 * raises a generation number so older handles fail. The fault-injection setters set counters that
 * acknowledge, queueInput and countHostReport consult.
 */
#include "device/emulator/KeyboardEmulator.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>

#include "common/PathText.h"
#include "common/RenameNoReplace.h"
#include "device/CommandReport.h"
#include "device/DeviceDiscovery.h"
#include "device/DeviceRegions.h"
#include "device/EventListener.h"
#include "device/emulator/EmulatorStateFile.h"
#include "keycodes/KeyLayout.h"

namespace tarnholt {

namespace {

// Only Foreign lies outside the keyboard, so removal and denied access leave it alone.
enum class Interface { Command, Event, Typing, Foreign };

// This is the first byte of a key table entry that pressKey reports on the event channel.
constexpr std::uint8_t kHostActionKind = 0x0A;
// 0x09's parameter in the report that starts every read-out and follows a factory reset.
constexpr std::uint8_t kModeOne = 1;

bool onKeyboard(Interface interface) {
    return interface != Interface::Foreign;
}

}  // namespace

// Holds all of the emulator's state. It is owned jointly by the emulator and every open handle.
struct KeyboardEmulator::State {
    mutable std::mutex mutex;
    std::condition_variable changed;  // a report was queued, or the keyboard went away

    RealPacer realPacer;
    Pacer* pacer = nullptr;
    WaitClock* clock = nullptr;  // reads wait, and late acknowledgements fall due, on it
    std::uint8_t eventReportId = kEventReportId;
    std::filesystem::path stateFile;
    Status fileStatus;
    KeyboardMemory fileMemory;  // what the state file holds (a fresh memory when there is none)

    KeyboardMemory memory;
    bool present = true;
    bool accessDenied = false;
    bool otherDevicePresent = true;
    unsigned generation = 0;  // raised by every removal: handles of an older generation are dead
    // This counts the open event-channel handles of the current generation. pushEvent discards
    // events while it is zero.
    int openEventHandles = 0;

    // getFeature returns this. reject and pullOut zero it.
    CommandReport reply{};
    // This queue moves in step with inputDue: every push and pop touches both, so inputDue.front()
    // is the due time of inputReports.front().
    std::deque<DataReport> inputReports;
    const DeviceRegion* writeRegion = nullptr;  // the bulk write whose data reports are due
    bool writeSession = false;                  // between lighting mode 1 and mode 2
    // This is the slot the running bulk write goes to, and it is 0 for single-slot regions.
    std::size_t writeIndex = 0;
    // When each queued input report may be read: a slow keyboard hands them out one by one.
    std::deque<WaitClock::Clock::time_point> inputDue;
    std::size_t writeReportsExpected = 0;
    std::size_t writeReportsReceived = 0;
    // Payloads collect here until writeReportsReceived reaches writeReportsExpected. Only then is
    // memory touched.
    std::vector<std::uint8_t> staged;

    std::deque<EventReport> events;
    // Delayed acknowledgements are keyed by due time, so begin() is always the earliest.
    std::multimap<WaitClock::Clock::time_point, EventReport> lateEvents;

    // This counts acknowledgements that still go out as usual before a pending drop or delay
    // applies.
    unsigned acksBeforeFault = 0;
    unsigned acksToDrop = 0;
    unsigned acksToDelay = 0;
    std::chrono::milliseconds ackDelay{0};
    std::size_t dataPhasesBeforeWithholding = 0;
    // When set, data phases are withheld and only this many reports of each phase are delivered.
    std::optional<std::size_t> dataReportsDelivered;
    std::chrono::milliseconds dataReportDelay{0};
    std::optional<unsigned> reportsBeforeRemoval;

    std::size_t badChecksums = 0;
    std::size_t rejected = 0;
    std::vector<ReportLogEntry> log;
    std::function<void(const ReportLogEntry&)> observer;

    // Everything below runs with the mutex held.

    bool alive(Interface interface, unsigned handleGeneration) const {
        // Take a handle opened at generation 0. remove raises the generation to 1 and reinsert
        // makes the keyboard present again, but 0 != 1, so the handle stays dead.
        return !onKeyboard(interface) || (present && handleGeneration == generation);
    }

    void record(ReportChannel channel, ReportDirection direction, std::span<const std::uint8_t> bytes) {
        // The log is stamped with the pacer's time. The observer runs here with the mutex held.
        log.push_back({pacer->now(), channel, direction, {bytes.begin(), bytes.end()}});
        if (observer) observer(log.back());
    }

    // Writes the file only when the memory differs from what it holds: a write that stores
    // nothing (mode one, the opening lighting report) must not put back an older memory over what
    // another process using the same file saved meanwhile.
    void save() {
        if (stateFile.empty() || memory == fileMemory) return;
        // On failure fileMemory keeps its old value, so the next change tries again. An empty
        // stateFile, which is none given or cleared at construction, turns saving off.
        fileStatus = saveEmulatorState(stateFile, memory);
        if (fileStatus) fileMemory = memory;
    }

    void pushEvent(const EventReport& event) {
        if (openEventHandles == 0) return;
        // Dropping the oldest keeps the newest kEventQueueLimit events.
        if (events.size() == kEventQueueLimit) events.pop_front();
        events.push_back(event);
        changed.notify_all();
    }

    void promoteLateEvents() {
        const auto now = clock->now();
        // This moves every event whose time has come. pushEvent still discards them if no event
        // handle is open by then.
        while (!lateEvents.empty() && lateEvents.begin()->first <= now) {
            pushEvent(lateEvents.begin()->second);
            lateEvents.erase(lateEvents.begin());
        }
    }

    void acknowledge() {
        const EventReport ack = {eventReportId, kAckEventType, 0, 0};
        // Suppose dropAcks(2, 1) was called. The first acknowledgement goes out and
        // acksBeforeFault falls from 1 to 0. The next two are dropped as acksToDrop falls 2, 1, 0.
        // After that they go out normally. acksBeforeFault only counts down while some fault is
        // pending.
        if (acksBeforeFault > 0 && (acksToDrop > 0 || acksToDelay > 0)) {
            --acksBeforeFault;
            pushEvent(ack);
            return;
        }
        if (acksToDrop > 0) {
            // kUntilCleared is never decremented, so the fault lasts until clearFaults.
            if (acksToDrop != kUntilCleared) --acksToDrop;
            return;
        }
        if (acksToDelay > 0) {
            if (acksToDelay != kUntilCleared) --acksToDelay;
            // The notify lets a waiting read recompute its wake time with the new late event.
            if (openEventHandles > 0) lateEvents.emplace(clock->now() + ackDelay, ack);
            changed.notify_all();
            return;
        }
        pushEvent(ack);
    }

    void pullOut() {
        // A second removal does nothing.
        if (!present) return;
        present = false;
        writeSession = false;
        // Raising the generation kills every handle opened so far. Their destructors then see them
        // as dead and do not decrement openEventHandles, which is why it is reset here.
        ++generation;
        openEventHandles = 0;
        endWritePhase();
        inputReports.clear();
        inputDue.clear();
        reply = {};
        events.clear();
        lateEvents.clear();
        // Clearing this means a later reinsert is not pulled out again by an old countdown.
        reportsBeforeRemoval.reset();
        changed.notify_all();
    }

    // A host report was taken in: the keyboard may be due to be pulled out.
    void countHostReport() {
        // After removeAfterReports(2), the first handled report leaves 1 and the second reaches 0
        // and pulls the keyboard out.
        if (reportsBeforeRemoval && --*reportsBeforeRemoval == 0) pullOut();
    }

    void endWritePhase() {
        writeRegion = nullptr;
        staged.clear();
    }

    void queueInput(std::span<const std::uint8_t> data) {
        // Withholding is decided once per phase. After withholdDataReports(1, 2), the first two
        // phases deliver everything (2 to 1 to 0), and each later phase delivers only report 0.
        const bool withheld = dataReportsDelivered && dataPhasesBeforeWithholding == 0;
        if (dataReportsDelivered && dataPhasesBeforeWithholding > 0) --dataPhasesBeforeWithholding;
        // The data is cut into payload-sized pieces. Byte 0 stays zero as the report id, and a
        // short last piece leaves the rest of its report zero.
        for (std::size_t offset = 0; offset < data.size(); offset += kDataReportPayload) {
            DataReport report{};
            const std::size_t n = std::min(kDataReportPayload, data.size() - offset);
            std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(offset), n, report.begin() + 1);
            if (withheld && offset / kDataReportPayload >= *dataReportsDelivered) break;
            if (inputReports.size() >= kInputQueueLimit) break;  // a full node drops new reports
            // Due times chain after the last queued report. With a 100 ms delay, a phase of 8
            // reports set at t falls due at t+100 ms, t+200 ms, and so on up to t+800 ms. With no
            // delay all are due at once.
            const auto after = inputDue.empty() ? clock->now() : std::max(clock->now(), inputDue.back());
            inputReports.push_back(report);
            inputDue.push_back(after + dataReportDelay);
        }
        changed.notify_all();
    }

    void startWritePhase(const DeviceRegion& region, std::size_t index) {
        writeRegion = &region;
        writeIndex = index;
        writeReportsExpected = region.dataReports;
        writeReportsReceived = 0;
        // staged is sized to the whole region and zeroed before any data report arrives.
        staged.assign(region.size, 0);
    }

    void reject() {
        ++rejected;
        // A zeroed reply makes a get-feature after a rejected command return all zero.
        reply = {};
    }

    void command(const CommandReport& report) {
        // Any accepted command ends a running bulk write, so its staged data is discarded and
        // memory is left untouched.
        endWritePhase();
        // Writes and bulk reads reply with an echo of their own report.
        reply = report;
        const std::uint8_t code = report[1];
        if (code == command::kReadDeviceInfo) {
            reply = makeCommandReport(code, {{2, memory.firmware.major}, {3, memory.firmware.minor}});
            return;
        }
        if (code == command::kFactoryReset) {
            if (report[2] != 0xFF) return reject();
            // The reset keeps the firmware version.
            memory = factoryMemory(memory.firmware);
            writeSession = false;
            return done();
        }
        const DeviceRegion* region = regionOfCommand(code);
        if (region == nullptr) return reject();
        // The macro slot's commands name the slot in byte 3.
        const std::size_t index = region->count > 1 ? report[3] : 0;
        // For single-slot regions the index is 0, which is always below the count.
        if (index >= region->count) return reject();
        // regionOfCommand matched this code, so any code other than the read code is taken as that
        // region's write.
        if (code == region->readCode) {
            read(*region, index, report);
        } else {
            write(*region, index, report);
        }
    }

    void read(const DeviceRegion& region, std::size_t index, const CommandReport& report) {
        const auto held = memory.region(region.id, index);
        switch (region.transfer) {
            case RegionTransfer::Value:
                reply = makeCommandReport(region.readCode, {{2, held[0]}});
                return;
            case RegionTransfer::Lighting:
                reply = makeCommandReport(
                    region.readCode, {{3, held[0]}, {4, held[1]}, {5, held[2]}, {6, held[3]}, {7, held[4]}});
                return;
            case RegionTransfer::Bulk:
                // Byte 4 announces the length where the read carries one.
                if (region.readLength != 0 && report[4] != region.readLength) return reject();
                // queueInput copies the bytes now, so the host reads a snapshot taken at the
                // set-feature even if memory changes before the reads.
                queueInput(held);
                return;
        }
    }

    void write(const DeviceRegion& region, std::size_t index, const CommandReport& report) {
        const auto held = memory.region(region.id, index);
        switch (region.transfer) {
            case RegionTransfer::Value:
                // Mode one, outside a save, does not turn game mode on.
                if (region.id != RegionId::GameMode || writeSession || report[2] != kModeOne)
                    held[0] = report[2];
                return done();
            case RegionTransfer::Lighting:
                if (report[2] == 2) {
                    // Bytes 3 onwards carry the stored lighting bytes.
                    std::copy_n(report.begin() + 3, held.size(), held.begin());
                    writeSession = false;
                } else if (report[2] == 1) {
                    // Mode 1 stores nothing, so save in done finds the memory unchanged and leaves
                    // the file alone.
                    writeSession = true;
                } else {
                    return reject();
                }
                return done();
            case RegionTransfer::Bulk:
                if (report[4] != region.writeLength) return reject();
                // No acknowledgement goes out here. It follows the last data report.
                startWritePhase(region, index);
                return;
        }
    }

    // A single write command: stored and acknowledged.
    void done() {
        // The file is written before the acknowledgement is queued.
        save();
        acknowledge();
    }

    void data(std::span<const std::uint8_t> report) {
        if (writeRegion == nullptr) {
            ++rejected;
            return;
        }
        // For the 21-byte enable bitmap carried in one report, offset is 0 and n is 21. The rest
        // of the payload is ignored.
        const std::size_t offset = kDataReportPayload * writeReportsReceived;
        const std::size_t n = std::min(kDataReportPayload, staged.size() - offset);
        std::copy_n(report.begin() + 1, n, staged.begin() + static_cast<std::ptrdiff_t>(offset));
        if (++writeReportsReceived < writeReportsExpected) return;
        // The region is stored in one step, so a write cut short changes nothing.
        std::ranges::copy(staged, memory.region(writeRegion->id, writeIndex).begin());
        // The phase ends before done, so the next output report counts as rejected.
        endWritePhase();
        done();
    }
};

namespace {

HidIoResult removedFailure() {
    return HidIoResult::failure("the keyboard was removed");
}

// One opened interface. It remembers the generation it was opened in, so a removal kills it.
class EmulatorHandle : public HidHandle {
  public:
    EmulatorHandle(std::shared_ptr<KeyboardEmulator::State> state, Interface interface, unsigned generation)
        : state_(std::move(state)), interface_(interface), generation_(generation) {}

    ~EmulatorHandle() override {
        if (interface_ != Interface::Event) return;
        std::lock_guard lock(state_->mutex);
        if (!state_->alive(interface_, generation_)) return;  // removal already forgot this handle
        // When the last listener closes, pending and late events are dropped, as a report nobody
        // listens for is lost.
        if (--state_->openEventHandles == 0) {
            state_->events.clear();
            state_->lateEvents.clear();
        }
    }

    HidIoResult setFeature(std::span<const std::uint8_t> report) override {
        std::lock_guard lock(state_->mutex);
        if (!state_->alive(interface_, generation_)) return removedFailure();
        // This is declared after the lock, so it is destroyed first and pullOut runs with the
        // mutex held. A report on a dead handle is not counted, while an unsupported or malformed
        // one is.
        const HostReportCount counted(*state_);
        if (interface_ != Interface::Command) return unsupported("feature reports");
        if (report.size() != kCommandReportSize) return HidIoResult::failure("a command report has 9 bytes");
        // The report is logged before the id and checksum checks, so ignored reports appear in the
        // log too.
        state_->record(ReportChannel::Command, ReportDirection::Set, report);
        if (report[0] != 0) return unknownReportId(report[0]);
        const auto command = std::span<const std::uint8_t, kCommandReportSize>(report);
        if (!hasValidChecksum(command)) {
            ++state_->badChecksums;
            // The host sees success for a bad checksum, and the reply stays as it was.
            return HidIoResult::success(report.size());
        }
        CommandReport copy;
        std::copy(command.begin(), command.end(), copy.begin());
        state_->command(copy);
        return HidIoResult::success(report.size());
    }

    HidIoResult getFeature(std::span<std::uint8_t> report) override {
        std::lock_guard lock(state_->mutex);
        if (!state_->alive(interface_, generation_)) return removedFailure();
        const HostReportCount counted(*state_);
        if (interface_ != Interface::Command) return unsupported("feature reports");
        if (report.size() < kCommandReportSize) return HidIoResult::failure("a command reply has 9 bytes");
        if (report[0] != 0) return unknownReportId(report[0]);
        // The reply is not cleared, so repeated gets return the same bytes.
        std::copy(state_->reply.begin(), state_->reply.end(), report.begin());
        state_->record(ReportChannel::Command, ReportDirection::Get, state_->reply);
        return HidIoResult::success(kCommandReportSize);
    }

    HidIoResult write(std::span<const std::uint8_t> report) override {
        std::lock_guard lock(state_->mutex);
        if (!state_->alive(interface_, generation_)) return removedFailure();
        const HostReportCount counted(*state_);
        if (interface_ != Interface::Command) return unsupported("output reports");
        if (report.size() != kDataReportSize) return HidIoResult::failure("a data report has 65 bytes");
        state_->record(ReportChannel::Command, ReportDirection::Write, report);
        if (report[0] != 0) return unknownReportId(report[0]);
        state_->data(report);
        return HidIoResult::success(report.size());
    }

    HidIoResult read(std::span<std::uint8_t> report, std::chrono::milliseconds timeout) override {
        std::unique_lock lock(state_->mutex);
        State& s = *state_;
        // The deadline is fixed once, and each pass of the loop measures against it.
        const auto deadline = s.clock->now() + timeout;
        const std::size_t size = interface_ == Interface::Event ? kEventReportSize : kDataReportSize;
        if (report.size() < size) {
            return HidIoResult::failure("the buffer holds " + std::to_string(report.size()) +
                                        " bytes, the report " + std::to_string(size));
        }
        for (;;) {
            // This is checked on every pass, so a removal during the wait ends the read with a
            // failure.
            if (!s.alive(interface_, generation_)) return removedFailure();
            auto wake = deadline;
            if (interface_ == Interface::Event) {
                s.promoteLateEvents();
                if (!s.events.empty()) {
                    const EventReport event = s.events.front();
                    s.events.pop_front();
                    return deliver(report, event, ReportChannel::Event);
                }
                // The wait is cut short to the next late acknowledgement's due time.
                if (!s.lateEvents.empty()) wake = std::min(wake, s.lateEvents.begin()->first);
            } else if (interface_ == Interface::Command && !s.inputReports.empty()) {
                if (s.inputDue.front() <= s.clock->now()) {
                    const DataReport input = s.inputReports.front();
                    s.inputReports.pop_front();
                    s.inputDue.pop_front();
                    return deliver(report, input, ReportChannel::Command);
                }
                // The first queued report is not due yet, so the read wakes at its due time
                // instead of the deadline.
                wake = std::min(wake, s.inputDue.front());
            }
            // Typing and foreign handles never find a report and always end here once the deadline
            // passes.
            if (s.clock->now() >= deadline) return HidIoResult::timeout();
            // Woken by a queued report, a removal, or a late report due before `wake`.
            s.clock->waitUntil(lock, s.changed, wake, [&] {
                if (!s.alive(interface_, generation_)) return true;
                if (interface_ == Interface::Command)
                    return !s.inputReports.empty() && s.inputDue.front() < wake;
                return interface_ == Interface::Event &&
                       (!s.events.empty() || (!s.lateEvents.empty() && s.lateEvents.begin()->first < wake));
            });
        }
    }

  private:
    using State = KeyboardEmulator::State;

    // Counts a host report once it has been handled, whichever way its handling ends.
    struct HostReportCount {
        State& state;
        explicit HostReportCount(State& s) : state(s) {}
        ~HostReportCount() { state.countHostReport(); }
        HostReportCount(const HostReportCount&) = delete;
        HostReportCount& operator=(const HostReportCount&) = delete;
    };

    HidIoResult deliver(std::span<std::uint8_t> buffer, std::span<const std::uint8_t> report,
                        ReportChannel channel) {
        // The call returns the report's size, not the buffer's.
        std::copy(report.begin(), report.end(), buffer.begin());
        state_->record(channel, ReportDirection::Read, report);
        return HidIoResult::success(report.size());
    }

    static HidIoResult unsupported(const char* what) {
        return HidIoResult::failure(std::string("this interface takes no ") + what);
    }
    HidIoResult unknownReportId(std::uint8_t id) {
        // A wrong report id counts as rejected as well as failing.
        ++state_->rejected;
        return HidIoResult::failure("unknown report id " + std::to_string(id));
    }

    // Shared ownership keeps State alive if the emulator is destroyed before its handles.
    std::shared_ptr<State> state_;
    Interface interface_;
    unsigned generation_;
};

struct InterfaceInfo {
    const char* path;
    std::uint16_t vendorId;
    std::uint16_t productId;
    Interface interface;
};

// The array order is the enumeration order, and open searches it by path.
constexpr InterfaceInfo kInterfaces[] = {
    {KeyboardEmulator::kForeignPath, KeyboardEmulator::kForeignVendorId, KeyboardEmulator::kForeignProductId,
     Interface::Foreign},
    {KeyboardEmulator::kTypingPath, kKeyboardVendorId, kKeyboardProductId, Interface::Typing},
    {KeyboardEmulator::kEventPath, kKeyboardVendorId, kKeyboardProductId, Interface::Event},
    {KeyboardEmulator::kCommandPath, kKeyboardVendorId, kKeyboardProductId, Interface::Command},
};

}  // namespace

KeyboardEmulator::KeyboardEmulator(EmulatorOptions options) : state_(std::make_shared<State>()) {
    State& s = *state_;
    s.pacer = options.pacer ? options.pacer : &s.realPacer;
    s.clock = &s.pacer->waitClock();
    s.eventReportId = options.eventReportId;
    s.stateFile = std::move(options.stateFile);
    // fileMemory starts equal to memory, so nothing is written until a change.
    s.memory = factoryMemory(options.firmware);
    s.fileMemory = s.memory;
    if (s.stateFile.empty()) return;
    std::error_code error;
    // With the error_code overload, a failed check counts as no file, and factory defaults stand.
    if (!std::filesystem::exists(s.stateFile, error)) return;
    auto loaded = loadEmulatorState(s.stateFile);
    if (loaded) {
        s.memory = *loaded;
        s.fileMemory = s.memory;
        return;
    }
    const std::string problem = loaded.error() + "; factory defaults used";
    // Keep the unusable file for inspection under a name no other file has; the next change writes
    // a fresh one. If it cannot be moved, nothing is saved over it.
    for (int attempt = 1; attempt <= 100; ++attempt) {
        std::filesystem::path aside = s.stateFile;
        aside += attempt == 1 ? std::string(".corrupt") : ".corrupt-" + std::to_string(attempt);
        if (renameNoReplace(s.stateFile, aside)) {
            // stateFile is kept, and memory still equals fileMemory, so the next change writes a
            // fresh file at the original path.
            s.fileStatus = Status::failure(problem + ", the file was moved to " + pathToUtf8(aside));
            return;
        }
    }
    s.fileStatus = Status::failure(problem + "; the file could not be moved aside, so changes are not saved");
    // An empty path turns off every later save.
    s.stateFile.clear();
}

KeyboardEmulator::~KeyboardEmulator() = default;

std::vector<HidDeviceInfo> KeyboardEmulator::enumerate() {
    std::lock_guard lock(state_->mutex);
    std::vector<HidDeviceInfo> result;
    for (const auto& info : kInterfaces) {
        if (onKeyboard(info.interface) && !state_->present) continue;
        if (!onKeyboard(info.interface) && !state_->otherDevicePresent) continue;
        result.push_back(
            {info.path, info.vendorId, info.productId, onKeyboard(info.interface) && state_->accessDenied});
        if (info.interface == Interface::Event) result.back().inputReportId = state_->eventReportId;
    }
    return result;
}

Result<std::unique_ptr<HidHandle>> KeyboardEmulator::open(const std::string& path) {
    std::lock_guard lock(state_->mutex);
    const auto it = std::find_if(std::begin(kInterfaces), std::end(kInterfaces),
                                 [&](const InterfaceInfo& info) { return path == info.path; });
    if (it == std::end(kInterfaces) || (onKeyboard(it->interface) && !state_->present) ||
        (!onKeyboard(it->interface) && !state_->otherDevicePresent)) {
        return Result<std::unique_ptr<HidHandle>>::failure("no HID interface at " + path);
    }
    if (onKeyboard(it->interface) && state_->accessDenied)
        return Result<std::unique_ptr<HidHandle>>::failure("permission denied: " + path);
    // The event handle is counted now, and the handle records the current generation.
    if (it->interface == Interface::Event) ++state_->openEventHandles;
    return std::unique_ptr<HidHandle>(
        std::make_unique<EmulatorHandle>(state_, it->interface, state_->generation));
}

KeyboardMemory KeyboardEmulator::memory() const {
    std::lock_guard lock(state_->mutex);
    return state_->memory;
}

void KeyboardEmulator::setMemory(const KeyboardMemory& memory) {
    std::lock_guard lock(state_->mutex);
    state_->memory = memory;
    // The file is written only if the new memory differs from what it holds.
    state_->save();
}

Status KeyboardEmulator::stateFileStatus() const {
    std::lock_guard lock(state_->mutex);
    return state_->fileStatus;
}

bool KeyboardEmulator::pressKey(std::uint8_t code) {
    std::lock_guard lock(state_->mutex);
    State& s = *state_;
    if (!s.present) return false;
    const auto key = std::find(recordKeyCodes.begin(), recordKeyCodes.end(), code);
    if (key == recordKeyCodes.end()) return false;
    // The code's position in recordKeyCodes gives the key, and keySlot maps it to a memory slot.
    const std::size_t slot = keySlot(static_cast<std::size_t>(key - recordKeyCodes.begin()));
    const auto entry = s.memory.keyEntry(slot);
    if (entry[0] != kHostActionKind || !s.memory.keyEnabled(slot)) return false;
    if (s.openEventHandles == 0) return false;
    // The event carries the entry's byte 2, not the pressed key's code.
    s.pushEvent({s.eventReportId, kKeyEventType, entry[2], 0});
    return true;
}

void KeyboardEmulator::dropAcks(unsigned count, unsigned after) {
    std::lock_guard lock(state_->mutex);
    state_->acksToDrop = count;
    // acksBeforeFault is shared with delayAcks, so each call resets it for both. A pending drop is
    // checked before a delay.
    state_->acksBeforeFault = after;
}

void KeyboardEmulator::delayAcks(std::chrono::milliseconds delay, unsigned count, unsigned after) {
    std::lock_guard lock(state_->mutex);
    state_->ackDelay = delay;
    state_->acksToDelay = count;
    state_->acksBeforeFault = after;
}

void KeyboardEmulator::withholdDataReports(std::size_t deliverFirst, std::size_t afterPhases) {
    std::lock_guard lock(state_->mutex);
    state_->dataReportsDelivered = deliverFirst;
    state_->dataPhasesBeforeWithholding = afterPhases;
}

void KeyboardEmulator::slowDataReports(std::chrono::milliseconds perReport) {
    std::lock_guard lock(state_->mutex);
    // The delay applies to reports queued from now on, and already queued ones keep their due
    // times.
    state_->dataReportDelay = perReport;
}

void KeyboardEmulator::denyAccess(bool denied) {
    std::lock_guard lock(state_->mutex);
    state_->accessDenied = denied;
}

void KeyboardEmulator::clearFaults() {
    std::lock_guard lock(state_->mutex);
    state_->accessDenied = false;
    // Presence of either device, the memory and the log are left as they are.
    state_->acksBeforeFault = 0;
    state_->acksToDrop = 0;
    state_->acksToDelay = 0;
    state_->dataPhasesBeforeWithholding = 0;
    state_->dataReportsDelivered.reset();
    state_->dataReportDelay = std::chrono::milliseconds(0);
    state_->reportsBeforeRemoval.reset();
}

void KeyboardEmulator::remove() {
    std::lock_guard lock(state_->mutex);
    state_->pullOut();
}

void KeyboardEmulator::removeAfterReports(unsigned reports) {
    std::lock_guard lock(state_->mutex);
    // 0 pulls the keyboard out at once rather than arming the countdown.
    if (reports == 0) return state_->pullOut();
    state_->reportsBeforeRemoval = reports;
}

void KeyboardEmulator::reinsert() {
    std::lock_guard lock(state_->mutex);
    // The generation raised at removal stays, so handles from before remain dead. Memory and
    // faults carry over.
    state_->present = true;
}

bool KeyboardEmulator::present() const {
    std::lock_guard lock(state_->mutex);
    return state_->present;
}

void KeyboardEmulator::setOtherDevicePresent(bool present) {
    std::lock_guard lock(state_->mutex);
    state_->otherDevicePresent = present;
}

bool KeyboardEmulator::inWriteSession() const {
    std::lock_guard lock(state_->mutex);
    return state_->writeSession;
}

std::vector<ReportLogEntry> KeyboardEmulator::log() const {
    std::lock_guard lock(state_->mutex);
    // The log is returned as a copy taken under the lock.
    return state_->log;
}

void KeyboardEmulator::clearLog() {
    std::lock_guard lock(state_->mutex);
    state_->log.clear();
}

void KeyboardEmulator::setReportObserver(std::function<void(const ReportLogEntry&)> observer) {
    std::lock_guard lock(state_->mutex);
    state_->observer = std::move(observer);
}

std::size_t KeyboardEmulator::badChecksumCount() const {
    std::lock_guard lock(state_->mutex);
    return state_->badChecksums;
}

std::size_t KeyboardEmulator::rejectedReportCount() const {
    std::lock_guard lock(state_->mutex);
    return state_->rejected;
}

}  // namespace tarnholt
