#pragma once
// One report that crossed the emulated keyboard's interfaces, as the keyboard saw it.

#include <cstdint>
#include <vector>

#include "device/Pacer.h"

namespace tarnholt {

enum class ReportChannel { Command, Event };

// Set and Write carry the host's report; Get and Read the keyboard's answer.
enum class ReportDirection { Set, Get, Write, Read };

struct ReportLogEntry {
    Pacer::Clock::time_point time;
    ReportChannel channel = ReportChannel::Command;
    ReportDirection direction = ReportDirection::Set;
    std::vector<std::uint8_t> bytes;  // report id in byte 0

    bool operator==(const ReportLogEntry&) const = default;
};

}  // namespace tarnholt
