// A fault soak of the device link: thousands of random sessions against the emulator, each a
// random mix of saves (with key presses of host-action keys during some of them), read-outs and
// factory resets, with the emulator's faults injected at random points. After every step it checks
// what must hold whatever the keyboard does:
//
//   - a save that reports a region confirmed left exactly that region's bytes on the keyboard;
//   - a save that did not confirm everything committed nothing, named every changed region it did
//     not confirm, and the next save without faults makes the keyboard equal to the image;
//   - the keyboard never ends a step inside its write state (lights off);
//   - a read-out that completes makes the device-held regions equal to the keyboard's memory, one
//     that fails changes nothing;
//   - every key event sent during a save arrives, exactly once;
//   - no step takes longer than its bound, and no thread is left running after close.
//
// It prints one line,
//   soak: sessions=<n> steps=<n> faults=<n> violations=<n> max_step_ms=<x> bound_ms=<y>
// and exits 1 on any violation, after printing the seed, session and step that broke and the
// command line that replays that session.
//
// Time is virtual (VirtualClock): the protocol's pauses, the waits for acknowledgements and data
// reports, late acknowledgements and the listener's read slices all run on one clock that skips
// the time in which no thread acts. So the link's own bounds are used (--ack-ms, --read-ms change
// them), a fault costs no real time, and each step's duration is exact: its bound is the pauses
// it took plus one bound per wait that may run out, with no slack for the machine's load.

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "device/DeviceLink.h"
#include "device/KeyboardCommands.h"
#include "device/VirtualClock.h"
#include "device/emulator/KeyboardEmulator.h"
#include "keycodes/KeyLayout.h"
#include "settings/SettingDescriptors.h"

namespace tarnholt {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Rng = std::mt19937_64;

struct Options {
    std::uint64_t seed = 1;
    int sessions = 200;
    int firstSession = 0;
    std::chrono::milliseconds ack = DeviceLinkTimeouts{}.acknowledgement;
    std::chrono::milliseconds dataRead = DeviceLinkTimeouts{}.dataRead;
    bool verbose = false;  // one line per step, for a replay
};

// Counts the key events the listener hands over, by key code.
class CountingSink : public MessageSink {
  public:
    void post(const UserMessage& message) override {
        if (message.id != WM_DEVICE_EVENT) return;
        std::lock_guard lock(mutex_);
        ++counts_[static_cast<std::uint8_t>(message.wParam)];
    }
    std::map<std::uint8_t, int> counts() const {
        std::lock_guard lock(mutex_);
        return counts_;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        counts_.clear();
    }

  private:
    mutable std::mutex mutex_;
    std::map<std::uint8_t, int> counts_;
};

int threadCount() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("Threads:")) return std::stoi(line.substr(8));
    return -1;
}

// A joined thread is still counted for a moment while the kernel finishes its exit.
bool threadsBackTo(int baseline) {
    const auto deadline = Clock::now() + 2s;
    while (threadCount() != baseline) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(100us);
    }
    return true;
}

int pick(Rng& rng, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(rng);
}

bool chance(Rng& rng, double p) {
    return std::bernoulli_distribution(p)(rng);
}

// The keyboard's memory as the image's device-held regions, the other bytes taken from `image`.
SettingsImage keyboardView(const KeyboardMemory& memory, const SettingsImage& image) {
    SettingsImage view = image;
    view.lightEffect() = memory.lighting[0];
    view.lightSpeed() = kSpeedSetting.fromWire(memory.lighting[1]);
    view.lightBrightness() = memory.lighting[2];
    view.lightAux() = memory.lighting[3];
    view.lightDirection() = memory.lighting[4];
    view.gameMode() = memory.gameMode;
    view.reportRate() = memory.reportRate;
    view.keyResponse() = memory.keyResponse;
    std::ranges::copy(memory.keyTable, view.keyTable().begin());
    std::ranges::copy(memory.enableBits, view.keyEnableBits().begin());
    std::ranges::copy(memory.macroSlots, view.macroSlots().begin());
    return view;
}

// The device-held regions where the keyboard differs from the image, by SyncResult's names.
std::vector<std::string> differences(const KeyboardMemory& memory, const SettingsImage& image) {
    return changedRegionNames(compareRegions(keyboardView(memory, image), image));
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text.empty() ? "none" : text;
}

// Keys the sessions turn into host-action keys, by key index.
constexpr std::size_t kActionKeys[] = {1, 2, 3, 63, 64};

void makeActionKey(SettingsImage& image, std::size_t key) {
    auto entry = image.keyEntry(keySlot(key));
    entry[0] = 0x0A;
    entry[1] = 0;
    entry[2] = recordKeyCodes[key];
    entry[3] = 0;
}

// Random edits of the kind the window makes.
void randomChanges(SettingsImage& image, Rng& rng) {
    const int edits = pick(rng, 1, 4);
    for (int i = 0; i < edits; ++i) {
        switch (pick(rng, 0, 9)) {
            case 0:
                image.lightEffect() = static_cast<std::uint8_t>(pick(rng, 1, 6));
                image.lightDirection() = static_cast<std::uint8_t>(pick(rng, 1, 4));
                break;
            case 1:
                image.lightSpeed() = static_cast<std::uint8_t>(pick(rng, 0, 9));
                image.lightBrightness() = static_cast<std::uint8_t>(pick(rng, 0, 50));
                break;
            case 2:
                image.gameMode() = static_cast<std::uint8_t>(pick(rng, 0, 1));
                break;
            case 3:
                image.reportRate() = static_cast<std::uint8_t>(pick(rng, 0, 3));
                break;
            case 4:
                image.keyResponse() = static_cast<std::uint8_t>(pick(rng, 1, 10));
                break;
            case 5: {
                // Any key but the host-action ones, whose reported code must stay their own.
                const auto slot = static_cast<std::size_t>(pick(rng, 0, 125));
                if (std::ranges::none_of(kActionKeys, [&](std::size_t key) { return keySlot(key) == slot; }))
                    image.keyEntry(slot)[2] = static_cast<std::uint8_t>(pick(rng, 4, 0x65));
                break;
            }
            case 6:
                makeActionKey(image, kActionKeys[pick(rng, 0, static_cast<int>(std::size(kActionKeys)) - 1)]);
                break;
            case 7: {
                auto bits = image.keyEnableBits();
                bits[static_cast<std::size_t>(pick(rng, 0, static_cast<int>(bits.size()) - 1))] ^=
                    static_cast<std::uint8_t>(1 << pick(rng, 0, 5));
                break;
            }
            case 8:
                image.winLock() = static_cast<std::uint8_t>(pick(rng, 0, 1));
                break;
            default: {
                auto slot = image.macroSlot(static_cast<std::size_t>(pick(rng, 0, 31)));
                slot[static_cast<std::size_t>(pick(rng, 0, 191))] = static_cast<std::uint8_t>(pick(rng, 0, 255));
                break;
            }
        }
    }
}

class Soak {
  public:
    explicit Soak(Options options) : options_(options) {}

    int run() {
        // A thread started and ended first, so a runtime that starts a helper thread of its own
        // with the first thread (ThreadSanitizer does) has done so before the count is taken.
        std::thread([] {}).join();
        const int baseline = threadCount();
        for (int s = options_.firstSession; s < options_.firstSession + options_.sessions; ++s) {
            session_ = s;
            runSession(baseline);
        }
        std::printf("soak: sessions=%d steps=%ld faults=%ld violations=%ld max_step_ms=%.1f bound_ms=%.0f\n",
                    options_.sessions, steps_, faults_, violations_, maxStepMs_, maxStepBoundMs_);
        return violations_ == 0 ? 0 : 1;
    }

  private:
    // What went wrong, with what replays it; the session ends at its first violation.
    bool violated(const std::string& what) {
        ++violations_;
        std::fprintf(stderr,
                     "violation: seed=%llu session=%d step=%d (%s): %s\n"
                     "replay: link_soak --seed=%llu --first-session=%d --sessions=1 --ack-ms=%lld --read-ms=%lld\n",
                     static_cast<unsigned long long>(options_.seed), session_, step_, stepName_.c_str(),
                     what.c_str(), static_cast<unsigned long long>(options_.seed), session_,
                     static_cast<long long>(options_.ack.count()), static_cast<long long>(options_.dataRead.count()));
        return false;
    }

    bool check(bool holds, const std::string& what) { return holds || violated(what); }

    // The virtual time a step took, and the pauses it took meanwhile.
    struct StepTimer {
        VirtualClock& clock;
        Clock::time_point started = clock.now();
        std::chrono::milliseconds sleptBefore = clock.slept();
        Clock::duration took() const { return clock.now() - started; }
        std::chrono::milliseconds paused() const { return clock.slept() - sleptBefore; }
    };

    void timeStep(Clock::duration took, std::chrono::milliseconds bound, bool& ok) {
        const double ms = std::chrono::duration<double, std::milli>(took).count();
        if (ms > maxStepMs_) {
            maxStepMs_ = ms;
            maxStepBoundMs_ = static_cast<double>(bound.count());
        }
        if (ok) ok = check(took <= bound, "took " + std::to_string(ms) + " ms, bound " + std::to_string(bound.count()));
        if (options_.verbose) std::fprintf(stderr, "  took %.0f ms of %lld\n", ms, static_cast<long long>(bound.count()));
    }

    // Host reports of a save that sends everything, and of a read-out, roughly: a removal after
    // a random count of them falls anywhere in the step.
    static constexpr int kSaveReports = 150;
    static constexpr int kReadReports = 45;

    // Every region in `required` is named once in `named`.
    static bool namesAll(const std::vector<std::string>& named, const std::vector<std::string>& required) {
        for (const auto& region : required)
            if (std::ranges::count(named, region) != 1) return false;
        for (const auto& region : named)
            if (std::ranges::count(named, region) != 1) return false;
        return true;
    }

    void runSession(int baseline) {
        Rng rng(options_.seed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(session_));
        VirtualClock clock;
        clock_ = &clock;
        owedAfterFaults_ = false;
        strayUntil_ = {};
        KeyboardEmulator emulator{EmulatorOptions{.pacer = &clock, .stateFile = {}}};
        {
            KeyboardMemory memory = factoryMemory();
            memory.lighting[2] = static_cast<std::uint8_t>(pick(rng, 0, 50));
            memory.reportRate = static_cast<std::uint8_t>(pick(rng, 0, 3));
            emulator.setMemory(memory);
        }
        auto settings = std::make_unique<Settings>();
        CountingSink sink;
        bool ok = true;
        {
            DeviceLink link(emulator, clock, *settings, sink, DeviceLinkTimeouts{options_.ack, options_.dataRead});
            step_ = 0;
            stepName_ = "open";
            ok = check(link.openCommandChannel() && link.openEventChannel() && link.startEventListener(),
                       "the link did not open") &&
                 check(link.readAtStartUp().ok(), "the start-up read-out failed without faults");
            const int steps = pick(rng, 4, 10);
            for (step_ = 1; ok && step_ <= steps; ++step_) {
                ++steps_;
                const int kind = pick(rng, 0, 99);
                if (kind < 60) {
                    ok = saveStep(rng, emulator, link, *settings, sink);
                } else if (kind < 85) {
                    ok = readStep(rng, emulator, link, *settings);
                } else {
                    ok = resetStep(rng, emulator, link, *settings);
                }
                if (ok) ok = check(!emulator.inWriteSession(), "the keyboard was left in its write state");
                if (options_.verbose) std::fprintf(stderr, "session %d step %d: %s\n", session_, step_, stepName_.c_str());
            }
            stepName_ = "close";
            link.close();
            if (ok) ok = check(!link.eventListenerRunning(), "the listener still runs after close");
        }
        if (ok) check(threadsBackTo(baseline), "threads left running after close: " + std::to_string(threadCount()));
        clock_ = nullptr;
    }

    static constexpr const char* kLateBeyondTheBound = "late acknowledgement beyond the bound";
    std::chrono::milliseconds lateBeyondTheBound() const { return options_.ack + options_.ack / 2; }

    static bool acknowledgementFault(const std::string& fault) {
        return fault.find("acknowledgement") != std::string::npos;
    }

    // A fault for the next device step, maybe; returns its name ("" for none).
    std::string injectFault(Rng& rng, KeyboardEmulator& emulator, bool save) {
        answerDelay_ = 0ms;
        if (!chance(rng, 0.4)) return "";
        ++faults_;
        const int which = pick(rng, 0, save ? 3 : 1);
        const unsigned after = static_cast<unsigned>(pick(rng, 0, 6));
        if (which == 0) {
            emulator.removeAfterReports(static_cast<unsigned>(pick(rng, 1, save ? kSaveReports : kReadReports)));
            return "removal";
        }
        if (!save) {
            emulator.withholdDataReports(static_cast<std::size_t>(pick(rng, 0, 7)), after);
            return "withheld data";
        }
        if (which == 1) {
            emulator.dropAcks(static_cast<unsigned>(pick(rng, 1, 3)), after);
            return "dropped acknowledgement";
        }
        if (which == 2) {
            emulator.delayAcks(lateBeyondTheBound(), 1, after);
            return kLateBeyondTheBound;
        }
        answerDelay_ = options_.ack / 4;
        emulator.delayAcks(answerDelay_, KeyboardEmulator::kUntilCleared);
        return "late acknowledgements within the bound";
    }

    // After a step with a fault: faults off, and a removed keyboard plugged in again the way the
    // window handles it (removal closes the link, arrival reopens it and reads the keyboard).
    bool recover(KeyboardEmulator& emulator, DeviceLink& link) {
        emulator.clearFaults();
        if (emulator.present()) return true;
        if (!check(link.closeIfRemoved(), "the keyboard's removal did not close the link")) return false;
        emulator.reinsert();
        return check(link.openCommandChannel() && link.openEventChannel() && link.startEventListener(),
                     "the link did not reopen after re-insertion") &&
               check(link.readAllSettings().ok(), "the read-out after re-insertion failed");
    }

    bool saveStep(Rng& rng, KeyboardEmulator& emulator, DeviceLink& link, Settings& settings, CountingSink& sink) {
        stepName_ = "save";
        randomChanges(settings.image, rng);
        SettingsImage expected = settings.image;
        applyWinLock(expected);
        // What the save has to send at least: what differs from the shadow, and what the keyboard
        // does not hold (the link may send more when it does not know what the keyboard holds).
        auto changed = changedRegionNames(compareRegions(expected, settings.shadowImage));
        for (const auto& region : differences(emulator.memory(), expected))
            if (!contains(changed, region)) changed.push_back(region);
        const SettingsImage shadowBefore = settings.shadowImage;

        const std::string fault = injectFault(rng, emulator, true);
        if (!fault.empty()) stepName_ += " with " + fault;

        // Host-action keys pressed while the save runs.
        const bool pressing = chance(rng, 0.3);
        std::map<std::uint8_t, int> pressed;
        std::atomic<bool> saving{true};
        std::thread presser;
        sink.clear();
        if (pressing) {
            stepName_ += ", keys pressed";
            const int presses = pick(rng, 1, 8);
            const auto gap = std::chrono::microseconds(pick(rng, 0, 300));
            presser = std::thread([&, presses, gap] {
                for (int i = 0; i < presses && saving.load(); ++i) {
                    for (const std::size_t key : kActionKeys) {
                        if (emulator.pressKey(recordKeyCodes[key])) ++pressed[recordKeyCodes[key]];
                    }
                    std::this_thread::sleep_for(gap);
                }
            });
        }

        // A save first waits for acknowledgements earlier writes still owe; when some of them were
        // dropped or late, that takes up to a bound.
        const auto settling = owedAfterFaults_ ? options_.ack : 0ms;
        const StepTimer timer{*clock_};
        // An acknowledgement later than its bound cannot be told from the one a wait expects, so
        // while one is on its way it may answer a wait that would otherwise run out.
        const auto stray = std::max(Clock::duration{}, strayUntil_ - timer.started);
        // A late acknowledgement meant to come after its wait ran out comes within it when the
        // write is followed by a pause longer than its lateness beyond the bound.
        const auto lateAnswer = fault == kLateBeyondTheBound ? lateBeyondTheBound() : 0ms;
        const SyncResult result = link.syncToDevice();
        const auto took = timer.took();
        if (result.outcome == SyncResult::Outcome::NothingChanged) stepName_ += ", nothing to send";
        if (result.outcome == SyncResult::Outcome::Stopped) stepName_ += ", stopped";
        saving.store(false);
        if (presser.joinable()) presser.join();
        const bool removed = !emulator.present();

        bool ok = true;
        // Answered waits: the opening report's and one per confirmed region (the lighting is
        // confirmed by the closing report, which is not waited for), each as long as the
        // acknowledgements are late; and a stopped save's wait that ran out.
        const auto answered =
            1 + std::ranges::count_if(result.confirmed, [](const auto& region) { return region != "lighting"; });
        const bool stopped = result.outcome == SyncResult::Outcome::Stopped;
        timeStep(took,
                 std::chrono::ceil<std::chrono::milliseconds>(settling + stray + lateAnswer + timer.paused() +
                                                              answerDelay_ * answered + (stopped ? options_.ack : 0ms)),
                 ok);
        if (fault == kLateBeyondTheBound) strayUntil_ = clock_->now() + lateBeyondTheBound();
        // A save that sent nothing left what is owed as it was; a stopped one is saved again below,
        // without faults, which settles it.
        if (result.outcome != SyncResult::Outcome::NothingChanged)
            owedAfterFaults_ = acknowledgementFault(fault) && !stopped;
        // Checked before a stopped save is saved again, which would end the write state itself.
        ok = ok && check(!emulator.inWriteSession(), "the save left the keyboard in its write state");
        const auto memory = emulator.memory();
        switch (result.outcome) {
            case SyncResult::Outcome::NothingChanged:
                ok = ok && check(changed.empty(), "nothing sent though " + joined(changed) + " changed") &&
                     check(settings.shadowImage == shadowBefore, "a save that sent nothing committed");
                break;
            case SyncResult::Outcome::Written:
                ok = ok && check(namesAll(result.confirmed, changed),
                                 "confirmed " + joined(result.confirmed) + ", changed " + joined(changed)) &&
                     check(differences(memory, settings.image).empty(),
                           "written, yet the keyboard differs in " + joined(differences(memory, settings.image))) &&
                     check(settings.shadowImage == settings.image, "written but not committed");
                break;
            case SyncResult::Outcome::Stopped: {
                std::vector<std::string> named = result.confirmed;
                named.insert(named.end(), result.unconfirmed.begin(), result.unconfirmed.end());
                ok = ok && check(!fault.empty(), "stopped without a fault: " + result.error) &&
                     check(settings.shadowImage == shadowBefore, "a stopped save committed") &&
                     check(namesAll(named, changed), "confirmed " + joined(result.confirmed) + " and unconfirmed " +
                                                         joined(result.unconfirmed) + ", changed " + joined(changed));
                const auto differing = differences(memory, settings.image);
                for (const auto& region : result.confirmed)
                    ok = ok && check(region == "lighting" || !contains(differing, region),
                                     region + " confirmed but not on the keyboard");
                break;
            }
        }
        if (ok && pressing && !removed) ok = keyEventsArrived(sink, pressed);
        if (!ok || !recover(emulator, link)) return false;

        if (result.outcome == SyncResult::Outcome::Stopped) {
            stepName_ += ", then saved again";
            const SyncResult again = link.syncToDevice();
            ok = check(again.ok(), "the save after the faults stopped: " + again.error) &&
                 check(differences(emulator.memory(), settings.image).empty(),
                       "after the save without faults the keyboard differs in " +
                           joined(differences(emulator.memory(), settings.image)));
        }
        return ok;
    }

    // Every key event the keyboard queued reaches the window once: none lost, none doubled.
    bool keyEventsArrived(CountingSink& sink, const std::map<std::uint8_t, int>& pressed) {
        // Real time: the listener hands queued events over without the clock moving.
        const auto deadline = Clock::now() + 10s;
        while (sink.counts() != pressed && Clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        std::this_thread::sleep_for(2ms);  // a doubled event would show now
        const auto counts = sink.counts();
        int sent = 0, arrived = 0;
        for (const auto& [code, n] : pressed)
            sent += n;
        for (const auto& [code, n] : counts)
            arrived += n;
        return check(counts == pressed, std::to_string(sent) + " key events sent, " + std::to_string(arrived) +
                                             " arrived (or to other keys)");
    }

    bool readStep(Rng& rng, KeyboardEmulator& emulator, DeviceLink& link, Settings& settings) {
        stepName_ = "read-out";
        if (chance(rng, 0.5)) randomChanges(settings.image, rng);  // unsaved edits the read replaces
        const std::string fault = injectFault(rng, emulator, false);
        if (!fault.empty()) stepName_ += " with " + fault;
        const SettingsImage before = settings.image;
        const StepTimer timer{*clock_};
        const Status status = link.readAllSettings();
        bool ok = true;
        // Every data report is there at once, or the first one missing ends the read-out.
        timeStep(timer.took(), timer.paused() + (status.ok() ? 0ms : options_.dataRead), ok);
        if (status) {
            SettingsImage rest = settings.image;
            copyDeviceHeldRegions(before, rest);
            ok = ok && check(differences(emulator.memory(), settings.image).empty(),
                             "read, yet the image differs from the keyboard in " +
                                 joined(differences(emulator.memory(), settings.image))) &&
                 check(rest == before, "the read-out changed bytes the keyboard does not hold");
        } else {
            ok = ok && check(!fault.empty(), "the read-out failed without a fault: " + status.error()) &&
                 check(settings.image == before, "a failed read-out changed the image");
        }
        return ok && recover(emulator, link);
    }

    bool resetStep(Rng& rng, KeyboardEmulator& emulator, DeviceLink& link, Settings& settings) {
        stepName_ = "factory reset";
        const std::string fault = injectFault(rng, emulator, false);
        if (!fault.empty()) stepName_ += " with " + fault;
        const SettingsImage before = settings.image;
        const StepTimer timer{*clock_};
        const bool reset = link.factoryReset().ok() && link.readAllSettings().ok();
        bool ok = true;
        timeStep(timer.took(), timer.paused() + (reset ? 0ms : options_.dataRead), ok);
        if (reset) {
            const KeyboardMemory factory = factoryMemory();
            ok = ok && check(differences(emulator.memory(), settings.image).empty(), "the reset was not read back") &&
                 check(differences(factory, settings.image).empty(), "the keyboard did not return to its defaults");
            if (ok) {
                // As the window does: the host side starts afresh and is committed.
                auto writers = settings.lockWriters();
                settings.commit();
            }
        } else {
            stepName_ += reset ? "" : ", failed";
            ok = ok && check(!fault.empty(), "the factory reset failed without a fault") &&
                 check(settings.image == before, "a failed factory reset changed the image");
        }
        return ok && recover(emulator, link);
    }

    Options options_;
    VirtualClock* clock_ = nullptr;  // the running session's
    std::chrono::milliseconds answerDelay_{0};  // how late the step's acknowledgements are
    bool owedAfterFaults_ = false;  // acknowledgements the link awaits may never come
    Clock::time_point strayUntil_{};  // until then an acknowledgement beyond its bound may come
    int session_ = 0;
    int step_ = 0;
    std::string stepName_;
    long steps_ = 0;
    long faults_ = 0;
    long violations_ = 0;
    double maxStepMs_ = 0;
    double maxStepBoundMs_ = 0;
};

bool takeNumber(std::string_view arg, std::string_view name, long long& value) {
    if (!arg.starts_with(name)) return false;
    const auto text = arg.substr(name.size());
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= 0;
}

}  // namespace
}  // namespace tarnholt

int main(int argc, char** argv) {
    tarnholt::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        long long value = 0;
        if (tarnholt::takeNumber(arg, "--sessions=", value)) {
            options.sessions = static_cast<int>(value);
        } else if (tarnholt::takeNumber(arg, "--seed=", value)) {
            options.seed = static_cast<std::uint64_t>(value);
        } else if (tarnholt::takeNumber(arg, "--first-session=", value)) {
            options.firstSession = static_cast<int>(value);
        } else if (tarnholt::takeNumber(arg, "--ack-ms=", value) && value > 0) {
            options.ack = std::chrono::milliseconds(value);
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (tarnholt::takeNumber(arg, "--read-ms=", value) && value > 0) {
            options.dataRead = std::chrono::milliseconds(value);
        } else {
            std::fprintf(stderr,
                         "usage: link_soak [--sessions=N] [--seed=S] [--first-session=I] [--ack-ms=MS] "
                         "[--read-ms=MS] [--verbose]\n");
            return 2;
        }
    }
    return tarnholt::Soak(options).run();
}
