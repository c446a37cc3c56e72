/*
 * Zero or negative durations yield the thread; any positive duration blocks for that long.
 */
#include "device/Pacer.h"

#include <thread>

namespace tarnholt {

void RealPacer::sleep(std::chrono::milliseconds duration) {
    if (duration.count() <= 0) {
        std::this_thread::yield();
        return;
    }
    std::this_thread::sleep_for(duration);
}

}  // namespace tarnholt
