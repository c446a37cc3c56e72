/*
 * Sends trace text to the installed sink, or to standard error when the environment variable is
 * set. The sink is swapped under a mutex, and an atomic flag lets debugTrace skip the lock when no
 * sink is installed.
 */
#include "common/DebugTrace.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace tarnholt {

namespace {
std::mutex traceMutex;
DebugTraceSink installedSink;
std::atomic<bool> sinkInstalled{false};

bool traceToStandardError() {
    // The variable is read once, so later changes to the environment have no effect.
    static const bool enabled = [] {
        const char* value = std::getenv("TARNHOLT_DEBUG_TRACE");
        return value != nullptr && *value != '\0';
    }();
    return enabled;
}
}  // namespace

void debugTrace(std::string_view text) {
    if (sinkInstalled.load(std::memory_order_acquire)) {
        std::lock_guard lock(traceMutex);
        if (installedSink) {
            installedSink(text);
            return;
        }
    }
    if (traceToStandardError()) std::fwrite(text.data(), 1, text.size(), stderr);
}

DebugTraceSink setDebugTraceSink(DebugTraceSink sink) {
    std::lock_guard lock(traceMutex);
    DebugTraceSink previous = std::move(installedSink);
    installedSink = std::move(sink);
    sinkInstalled.store(static_cast<bool>(installedSink), std::memory_order_release);
    return previous;
}

}  // namespace tarnholt
