/*
 * Builds the session the keyboard commands share. It picks the emulator or the hidapi backend,
 * puts a HidTrace in front of it when --trace is given, then builds a DeviceLink over whichever is
 * outermost, opens both channels, starts the listener and runs the start-up read. Each failure on
 * the way prints one line and comes back as an Opened with no session and an exit code. Once a
 * session is open, sync and the state-file helpers keep the keyboard, the committed Settings and
 * the state file in step.
 */
#include "CliSession.h"

#include "EmulatorFaults.h"

#include <ostream>

#include "common/PathText.h"
#include "device/DeviceDiscovery.h"
#include "device/emulator/KeyboardEmulator.h"
#include "settings/StateFile.h"
#ifdef TARNHOLT_HAVE_HIDAPI
#include "hidapi/HidapiBackend.h"
#endif

namespace tarnholt::cli {

const char* const kNoAccessMessage =
    "the keyboard is connected, but this user may not open it (permission denied).\n"
    "Install the tarnholt package (or put its udev rule 70-tarnholt.rules into /etc/udev/rules.d/), "
    "then unplug the keyboard and plug it in again.";

namespace {

// Returns an Opened with no session, so open can `return failed(...)` in one step; any half-built
// session is destroyed by the caller's unique_ptr.
CliSession::Opened failed(CliContext& context, int exitCode, const std::string& message) {
    context.err << "tarnholt-cli: " << message << "\n";
    return {nullptr, exitCode};
}

// Writes the label and then the regions on one line: {"a","b"} gives "written: a, b", and an empty
// list gives "written: none".
void printRegions(std::ostream& out, const char* label, const std::vector<std::string>& regions) {
    out << label;
    if (regions.empty()) out << " none";
    for (std::size_t i = 0; i < regions.size(); ++i)
        out << (i == 0 ? " " : ", ") << regions[i];
    out << "\n";
}
}  // namespace

std::unique_ptr<HidBackend> openDevice(CliContext& context, Pacer& pacer) {
    const auto& options = context.options;
    if (options.emulate) {
        auto emulator = std::make_unique<KeyboardEmulator>(
            EmulatorOptions{.pacer = &pacer, .stateFile = pathFromUtf8(*options.emulate)});
        // A problem with the emulator's state file is only a warning, and the emulator is still
        // returned.
        if (auto status = emulator->stateFileStatus(); !status)
            context.err << "tarnholt-cli: emulator state file: " << status.error() << "\n";
        // Faults are applied after construction, before any channel is opened, so the emulator
        // shows them from the first report.
        applyEmulatorFaults(*emulator, options.emulateFaults);
        return emulator;
    }
#ifdef TARNHOLT_HAVE_HIDAPI
    return std::make_unique<HidapiBackend>();
#else
    // Without hidapi and without --emulate there is no device, and open reports that as no
    // keyboard.
    return nullptr;
#endif
}

CliSession::~CliSession() {
    link_.reset();  // stops the listener and closes the channels before the device goes
}

CliSession::Opened CliSession::open(CliContext& context) {
    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<CliSession> session(new CliSession());
    const auto& options = context.options;

    const auto folders = resolveFolders(context);
    if (!folders) return {nullptr, kExitUsage};
    session->folders_ = *folders;

    // pacer_ is a member, so it outlives the emulator that keeps a pointer to it.
    session->device_ = openDevice(context, session->pacer_);
    if (!session->device_) return failed(context, kExitNoKeyboard, "built without hidapi: only --emulate is available");

    HidBackend* backend = session->device_.get();
    if (!options.trace.empty()) {
        // Binary: the same bytes, "\n" line ends included, on every platform.
        session->traceFile_.open(pathFromUtf8(options.trace), std::ios::app | std::ios::binary);
        if (!session->traceFile_)
            return failed(context, kExitUsage, "cannot open the trace file " + options.trace);
        session->trace_ = std::make_unique<HidTrace>(*backend, session->traceFile_, session->pacer_);
        // From here on the link talks to the trace, which passes each report on to the device, so
        // every report sent or received is written to the file.
        backend = session->trace_.get();
    }

    session->link_ =
        std::make_unique<DeviceLink>(*backend, session->pacer_, *session->settings_, session->sink_);
    auto& link = *session->link_;
    // If the command channel fails, the event channel is not tried.
    if (!link.openCommandChannel() || !link.openEventChannel()) {
        // Access is checked only after opening fails, so a keyboard that is listed but denied gets
        // the message with the fix instead of "no keyboard found".
        if (keyboardAccessDenied(*backend)) return failed(context, kExitNoKeyboard, kNoAccessMessage);
        return failed(context, kExitNoKeyboard, "no keyboard found");
    }
    link.startEventListener();
    // If the read fails, the session is dropped with the returned Opened, and its destructor stops
    // the listener before the device is released.
    if (auto read = link.readAtStartUp(); !read)
        return failed(context, kExitNoAnswer,
                      "the keyboard stopped answering while being read: " + read.error());
    return {std::move(session), kExitOk};
}

Status CliSession::loadStateFile() {
    auto loaded = tarnholt::loadStateFile(folders_.data, *settings_, false);
    if (!loaded) return loaded.status();
    // Settings are committed only after a successful load; on failure they are left uncommitted
    // and the status is returned.
    settings_->commit();
    return Status::success();
}

Status CliSession::saveStateFile() {
    return tarnholt::saveStateFile(folders_.data, *settings_, StateBlocks::Current);
}

int CliSession::sync(CliContext& context) {
    // NothingChanged and Written both go on to commit and save; only Stopped returns early,
    // leaving the key function table uncommitted and the state file untouched.
    const auto result = link_->syncToDevice();
    switch (result.outcome) {
        case SyncResult::Outcome::NothingChanged:
            context.out << "nothing changed: nothing was sent\n";
            break;
        case SyncResult::Outcome::Written:
            printRegions(context.out, "written:", result.confirmed);
            break;
        case SyncResult::Outcome::Stopped:
            context.err << "tarnholt-cli: " << result.error << "\n";
            printRegions(context.err, "written:", result.confirmed);
            printRegions(context.err, "not written:", result.unconfirmed);
            return kExitNoAnswer;
    }
    settings_->commitKeyFunctions();
    // The keyboard holds the change either way; the state file only keeps the window in step.
    if (auto saved = saveStateFile(); !saved)
        context.err << "tarnholt-cli: warning: " << kStateFileName << " was not saved: " << saved.error()
                    << "\n";
    return kExitOk;
}

}  // namespace tarnholt::cli
