#pragma once
// What a command that talks to the keyboard needs: the device (a keyboard through hidapi, or the
// built-in emulator with --emulate), the trace of --trace, the shared Settings and the device link
// with both channels open and the listener running. Other command files reuse it:
//
//   int run(CliContext& context) {
//       auto session = CliSession::open(context);        // prints why on failure
//       if (!session) return session.exitCode;
//       ... session->settings().image ... session->sync() ...
//   }

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "CliRegistry.h"
#include "common/Result.h"
#include "device/DeviceLink.h"
#include "device/HidBackend.h"
#include "device/HidTrace.h"
#include "device/Pacer.h"
#include "settings/ProgramFolder.h"
#include "settings/Settings.h"

namespace tarnholt::cli {

// The keyboard is there but this user may not open it: the message, with the fix.
extern const char* const kNoAccessMessage;

// The device the options name: the emulator (--emulate, with its faults) or the keyboard through
// hidapi; nothing when this build has no hidapi.
std::unique_ptr<HidBackend> openDevice(CliContext& context, Pacer& pacer);

class CliSession {
  public:
    struct Opened;
    // Opens the device the options name and reads everything from it (the start-up read-out:
    // the image is the keyboard's and committed, the firmware version known). On failure the
    // reason is printed to context.err and Opened::exitCode tells the exit status.
    static Opened open(CliContext& context);
    ~CliSession();

    Settings& settings() { return *settings_; }
    DeviceLink& link() { return *link_; }
    // The program and data folders: --folder for both, or the executable's (prepareProgramFolders).
    const ProgramFolders& folders() const { return folders_; }

    // Loads "keymap.bin" from the data folder the way the window does at start-up: the key
    // function table and the reserved bytes come from it, the keyboard's values win. Creates it
    // when missing. Commits both blocks.
    Status loadStateFile();
    Status saveStateFile();

    // Writes the changed regions to the keyboard and prints what happened. On success the key
    // function table is committed too and the state file saved (a failed save is only a warning:
    // the keyboard holds the change). Returns the exit status.
    int sync(CliContext& context);

  private:
    CliSession() = default;

    struct DiscardSink : MessageSink {
        void post(const UserMessage&) override {}
    };

    RealPacer pacer_;
    DiscardSink sink_;
    std::unique_ptr<HidBackend> device_;
    std::ofstream traceFile_;
    std::unique_ptr<HidTrace> trace_;
    std::unique_ptr<Settings> settings_ = std::make_unique<Settings>();
    std::unique_ptr<DeviceLink> link_;
    ProgramFolders folders_;
};

struct CliSession::Opened {
    std::unique_ptr<CliSession> session;
    int exitCode = kExitOk;
    explicit operator bool() const { return session != nullptr; }
    CliSession* operator->() const { return session.get(); }
};

}  // namespace tarnholt::cli
