#pragma once
// The keyboard's side of the protocol, as a HidBackend: the peer of every device test and the
// device of the demo run when no keyboard is attached.
//
// Interfaces, in enumeration order (paths follow the rule of the hidapi backend: "mi_NN" is the
// interface number, "colNN" the top-level collection):
//   kForeignPath   another vendor's device (vendor 0x1209, product 0x0001) whose path also holds
//                  "mi_03": only the vendor and product tell it apart
//   kTypingPath    the keyboard's own typing interface, neither channel
//   kEventPath     the event channel ("col04"): 4-byte input reports, report id 4 unless
//                  EmulatorOptions::eventReportId says otherwise
//   kCommandPath   the command channel ("mi_03"): 9-byte feature reports and 65-byte data reports
// The typing and foreign interfaces open, but refuse feature and output reports and deliver no
// input reports.
//
// Command channel. A set-feature report is checked (9 bytes, report id 0, checksum); a bad checksum
// is counted and the report ignored entirely. A report with a good checksum but an unknown code or
// parameters the keyboard does not take (lighting mode other than 1 or 2, factory reset without
// 0xFF, a slot above 31, a bulk length other than the announced one) is counted as rejected and
// changes nothing. Every set-feature with a good checksum ends any write phase still running. A
// get-feature returns the reply to the last accepted set-feature: the command's code in byte 1, the
// values in the bytes the command table lists, and a valid checksum in byte 8; write and bulk
// commands echo their own report; before any command, and after a rejected one, the reply is all
// zero.
//
// Writing lighting in mode 2 stores all five bytes. Mode 1 opens a write session (the host sends
// it, with brightness 0, before the changed regions): the keyboard stores nothing from it, but
// acknowledges it like any write. Mode 2, a factory reset or a removal closes the session. Game
// mode 0x09 stores byte 2, except 0x09 with 1 outside a write session: that is the "mode one"
// report every read-out and the factory reset start with, acknowledged and storing nothing. The
// two have the same bytes; taking mode one as game mode on would switch game mode on at every
// read-out, and a saved "off" could never be read back.
//
// Data phases. The read commands 0x8D, 0x8E and 0x91 queue their input reports (a snapshot of the
// memory taken at the set-feature) for the next reads of the command channel: 8, 1 and 3 reports
// of 65 bytes, report id 0 in byte 0. The write commands 0x0D, 0x0E and 0x11 expect that many
// output reports of 65 bytes; the data is stored when the last one arrives, so an interrupted
// write changes nothing. An output report outside a write phase is counted as rejected. As a
// hidraw node does, the command channel keeps input reports queued until they are read, whatever
// commands follow: a host that leaves reports unread takes stale ones with its next reads. The
// queue is the kernel's ring of 64 slots, so at most 63 reports wait; further ones are dropped.
//
// Acknowledgements. After every completed write (a single write command, or the last data report
// of a bulk write; never after the announcing report, never after a read) the event report
// {id, 4, 0, 0} is queued on the event channel. Key events are {id, 1, code, 0}. Events are queued
// only while an event channel handle is open (as with hidraw, a report nobody listens for is
// lost); the queue keeps the 64 newest.
//
// Reads wait up to their time-out, and wake as soon as a report is queued. They wait, and late
// acknowledgements fall due, on the wait clock of EmulatorOptions::pacer: real time, unless that
// pacer is a VirtualClock. All state sits behind one mutex: the command and event channels may be
// used from two threads.
//
// Denied access: the keyboard's interfaces are listed with accessDenied set and do not open; a
// handle opened before stays usable, as an open file descriptor does.
// The foreign device can be pulled out and plugged in on its own (setOtherDevicePresent).
//
// Removal: enumerate no longer lists the keyboard's interfaces, opening them fails, and every call
// on a handle opened before fails at once (waiting reads are woken). Re-insertion lists them again;
// old handles stay dead, new ones work. Queued reports and running data phases are lost; the
// memory is kept.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "common/Result.h"
#include "device/CommandReport.h"
#include "device/HidBackend.h"
#include "device/Pacer.h"
#include "device/emulator/EmulatorFirmware.h"
#include "device/emulator/KeyboardMemory.h"
#include "device/emulator/ReportLog.h"

namespace tarnholt {

struct EmulatorOptions {
    // Clock of the report log, and through its wait clock the clock of reads and late
    // acknowledgements; null: the real monotonic clock.
    Pacer* pacer = nullptr;
    // Where the memory is kept across runs (layout in EmulatorStateFile.h); empty: nowhere. It is
    // written when a write changes the memory, never by one that stores nothing, so a process that
    // only reads the keyboard leaves the file as another one saved it.
    std::filesystem::path stateFile;
    // Firmware version of a fresh memory (no state file yet, or an unusable one).
    FirmwareVersion firmware = kEmulatorDefaultFirmware;
    // The report id of the event collection, as its report descriptor declares it (enumerate
    // tells it with the event interface).
    std::uint8_t eventReportId = kEventReportId;
};

class KeyboardEmulator : public HidBackend {
  public:
    static constexpr std::uint16_t kForeignVendorId = 0x1209;
    static constexpr std::uint16_t kForeignProductId = 0x0001;
    static constexpr const char* kForeignPath = "emulator/1209:0001/mi_03&col01";
    static constexpr const char* kTypingPath = "emulator/04d9:a12b/mi_00&col01";
    static constexpr const char* kEventPath = "emulator/04d9:a12b/mi_02&col04";
    static constexpr const char* kCommandPath = "emulator/04d9:a12b/mi_03&col01";
    static constexpr std::size_t kEventQueueLimit = 64;
    static constexpr std::size_t kInputQueueLimit = 63;
    static constexpr std::uint8_t kKeyEventType = 1;
    static constexpr unsigned kUntilCleared = std::numeric_limits<unsigned>::max();

    explicit KeyboardEmulator(EmulatorOptions options = {});
    ~KeyboardEmulator() override;
    KeyboardEmulator(const KeyboardEmulator&) = delete;
    KeyboardEmulator& operator=(const KeyboardEmulator&) = delete;

    std::vector<HidDeviceInfo> enumerate() override;
    Result<std::unique_ptr<HidHandle>> open(const std::string& path) override;

    // The keyboard's memory. setMemory replaces it (and saves the state file), for tests and demos
    // that need a keyboard configured in a particular way.
    KeyboardMemory memory() const;
    void setMemory(const KeyboardMemory& memory);
    // The outcome of loading the state file at construction, then of the last save. A state file
    // that cannot be used is moved aside to "<file>.corrupt" and factory defaults are used.
    Status stateFileStatus() const;

    // The user presses the key whose own code is `code`. When the key's table entry is a host
    // action entry (0A 00 code 00) and the key is enabled, the keyboard reports it on the event
    // channel with the entry's code. Returns whether an event was queued (never while no event
    // channel handle is open).
    bool pressKey(std::uint8_t code);

    // Fault injection. Counts apply to the next acknowledgements due, after the first `after` of
    // them went out as usual; kUntilCleared to all of them.
    void dropAcks(unsigned count = kUntilCleared, unsigned after = 0);
    void delayAcks(std::chrono::milliseconds delay, unsigned count = kUntilCleared, unsigned after = 0);
    // After the next `afterPhases` read data phases, every read data phase delivers only its first
    // `deliverFirst` input reports; the reads that expect the rest time out.
    void withholdDataReports(std::size_t deliverFirst = 0, std::size_t afterPhases = 0);
    // Each input report of a read data phase becomes readable `perReport` after the one before it
    // (the first `perReport` after the set-feature): a keyboard slow to answer, whose read-out
    // takes seconds. Keep it below the host's data-read time-out, or the reads time out.
    void slowDataReports(std::chrono::milliseconds perReport);
    // The keyboard's interfaces are listed as ones this user may not open (no rule grants access)
    // and opening them fails, as hidraw refuses a node without read and write permission.
    void denyAccess(bool denied = true);
    void clearFaults();  // also grants access again
    void remove();
    // The keyboard is pulled out once the host's next `reports` reports (set-feature, get-feature
    // or output, on any of its interfaces) have been handled; 0 pulls it out now.
    void removeAfterReports(unsigned reports);
    void reinsert();
    bool present() const;
    // Another USB device (the foreign interface) is plugged in or pulled out; the keyboard stays.
    void setOtherDevicePresent(bool present);
    // Between a save's opening lighting report (mode 1, lights off) and its closing one.
    bool inWriteSession() const;

    // Every report in order: host reports as they arrive (also ignored ones), the keyboard's as the
    // host receives them. The observer sees each entry as it is logged, under the emulator's lock:
    // it must not call back into the emulator.
    std::vector<ReportLogEntry> log() const;
    void clearLog();
    void setReportObserver(std::function<void(const ReportLogEntry&)> observer);

    std::size_t badChecksumCount() const;
    std::size_t rejectedReportCount() const;

    struct State;  // shared with the open handles, so they stay valid if the emulator goes first

  private:
    std::shared_ptr<State> state_;
};

}  // namespace tarnholt
