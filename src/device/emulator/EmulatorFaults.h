#pragma once
// --emulate-faults: the emulator's faults switched on for one run of the window or the command-line
// tool, a testing aid that shows across processes what a keyboard that stops answering, or answers
// slowly, does to a save or a read-out.

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "common/Result.h"
#include "device/emulator/KeyboardEmulator.h"

namespace tarnholt {

// How long the "slow-read" fault makes each input report of a read data phase wait.
inline constexpr std::chrono::milliseconds kSlowReadPerReport{25};

// The names --emulate-faults takes, for the help.
std::string emulatorFaultNames();

// Checks a comma-separated list of fault names; the error names the unknown one.
Result<std::vector<std::string>> parseEmulatorFaults(std::string_view list);

// Switches the named faults on for the rest of the run.
void applyEmulatorFaults(KeyboardEmulator& emulator, const std::vector<std::string>& faults);

}  // namespace tarnholt
