// How close the device link comes to the pauses the keyboard protocol mandates, against the
// emulator with real sleeps. For each sequence it prints
//   <name>: measured_ms=<x> floor_ms=<y> ratio=<x/y>
// where the floor is the sum of the mandated pauses and the measure is the median of a few runs.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "device/DeviceLink.h"
#include "device/emulator/KeyboardEmulator.h"

namespace tarnholt {
namespace {

using namespace std::chrono_literals;

struct NoMessages : MessageSink {
    void post(const UserMessage&) override {}
};

// Start-up read-out: mode one 20, device info 10 + 10, lighting 10, game mode 5, report rate
// 10 + 10, key response 10 + 10; the bulk reads and the yields after the slots pause nothing.
constexpr double kReadOutFloor = 20 + 20 + 10 + 5 + 20 + 20;
// Every region changed: lighting mode 1 10 + 10, game mode 20, report rate 10, key response 10,
// key table 50 + 60, enable bits 10, 32 macro slots 1 each (their yields pause nothing),
// lighting mode 2 10.
constexpr double kFullSyncFloor = 20 + 20 + 10 + 10 + 110 + 10 + 32 + 10;
// One setting (the report rate): lighting mode 1 10 + 10, report rate 10, lighting mode 2 10.
constexpr double kOneSettingFloor = 20 + 10 + 10;
constexpr int kRuns = 5;

double medianMs(const std::function<void()>& prepare, const std::function<void()>& run) {
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        run();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

void print(const char* name, double measured, double floor) {
    std::printf("%s: measured_ms=%.2f floor_ms=%.0f ratio=%.3f\n", name, measured, floor, measured / floor);
}

int run() {
    RealPacer pacer;
    KeyboardEmulator emulator{EmulatorOptions{.pacer = &pacer, .stateFile = {}}};
    auto settings = std::make_unique<Settings>();
    NoMessages sink;
    DeviceLink link(emulator, pacer, *settings, sink);
    if (!link.openCommandChannel() || !link.openEventChannel() || !link.startEventListener()) {
        std::fprintf(stderr, "the emulator's channels did not open\n");
        return 1;
    }
    bool failed = false;
    const auto settle = [&] { std::this_thread::sleep_for(20ms); };  // late acknowledgements come in

    print("startup_readout", medianMs(settle, [&] { failed |= !link.readAtStartUp().ok(); }), kReadOutFloor);

    std::uint8_t round = 0;
    const auto changeEverything = [&] {
        settle();
        auto& image = settings->image;
        ++round;
        image.lightBrightness() = round % 50;
        image.gameMode() ^= 1;
        image.reportRate() = round % 4;
        image.keyResponse() = 1 + round % 10;
        image.keyEntry(3)[2] = round;
        image.winLock() ^= 1;
        for (std::size_t slot = 0; slot < image_layout::kMacroSlotCount; ++slot)
            image.macroSlot(slot)[0] = round;
    };
    const auto sync = [&] { failed |= link.syncToDevice().outcome != SyncResult::Outcome::Written; };
    print("full_sync", medianMs(changeEverything, sync), kFullSyncFloor);

    const auto changeOne = [&] {
        settle();
        settings->image.reportRate() = (settings->image.reportRate() + 1) % 4;
    };
    print("one_setting_save", medianMs(changeOne, sync), kOneSettingFloor);

    if (failed) std::fprintf(stderr, "a sequence failed\n");
    return failed ? 1 : 0;
}

}  // namespace
}  // namespace tarnholt

int main() {
    return tarnholt::run();
}
