#pragma once
// Developer traces ("Slave Read\n", "DBT_DEVICEREMOVECOMPLETE\n", ...). They go nowhere unless
// the environment variable TARNHOLT_DEBUG_TRACE is set (then to standard error) or a sink is
// installed, so a trace in a loop costs next to nothing in normal use.

#include <functional>
#include <string_view>

namespace tarnholt {

void debugTrace(std::string_view text);

// Replaces where traces go; an empty function restores the default. Returns the previous sink.
using DebugTraceSink = std::function<void(std::string_view)>;
DebugTraceSink setDebugTraceSink(DebugTraceSink sink);

}  // namespace tarnholt
