// The binding soak: thousands of seeded random sequences of macro manager actions (new, delete
// and a cancelled delete, rename, recording, 确定, 取消) and main window actions (保存, 取消,
// close and restart from the files, profile save and load), with keys bound to macros along the
// way. After every step it checks that every key bound to a macro plays, on the keyboard after a
// 保存, the events of the macro it was bound to, and that a key loses its macro only by a
// deletion the user confirmed (tests/core/support/MacroBindingWorld.h says exactly what holds).
//
// It prints one line,
//   binding soak: sequences=<n> steps=<n> violations=<n>
// and exits 1 on a violation, after printing the seed, the sequence, the step and the command
// line that replays that sequence step by step.

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "support/MacroBindingWorld.h"

namespace tarnholt {
namespace {

using Rng = std::mt19937_64;
using testing::kBindingKeys;
using testing::MacroBindingWorld;

struct Options {
    std::uint64_t seed = 1;
    int sequences = 2000;
    int first = 0;
    bool verbose = false;  // one line per step, for a replay
};

int pick(Rng& rng, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(rng);
}

const char* const kNames[] = {"a", "B", "c", "宏指令_005", "宏指令_050", "z", "_x", "Zeta", "宏"};

// One manager session: a few edits, then 确定 or 取消.
std::string managerSession(Rng& rng, MacroBindingWorld& world) {
    std::string done = "manager:";
    world.openManager();
    MacroManager& m = world.manager();
    for (int edits = pick(rng, 1, 5); edits > 0; --edits) {
        const std::size_t rows = m.macroNames().size();
        if (rows > 0) m.selectMacro(static_cast<std::size_t>(pick(rng, 0, static_cast<int>(rows) - 1)));
        switch (pick(rng, 0, 9)) {
            case 0:
            case 1:
            case 2:
                world.newMacro();
                done += " new";
                break;
            case 3:
                world.deleteSelected(true);
                done += " delete";
                break;
            case 4:
                world.deleteSelected(false);
                done += " delete-cancelled";
                break;
            case 5:
            case 6:
                if (m.selectedMacro())
                    m.renameMacro(*m.selectedMacro(), kNames[pick(rng, 0, std::size(kNames) - 1)]);
                done += " rename";
                break;
            case 7: {
                std::vector<std::uint8_t> extra(static_cast<std::size_t>(pick(rng, 0, 6)));
                for (auto& code : extra)
                    code = static_cast<std::uint8_t>('0' + pick(rng, 0, 9));
                world.rerecord(extra);
                done += " record";
                break;
            }
            case 8:
                m.toggleLoop();
                m.setLoopCountText(std::to_string(pick(rng, 0, 65535)));
                done += " loops";
                break;
            default:
                done += " look";
                break;
        }
    }
    if (pick(rng, 0, 9) < 7) {
        world.managerOk();
        return done + " 确定";
    }
    world.managerCancel();
    return done + " 取消";
}

// The key dialog lists the macros the keyboard can play; one of them is chosen.
std::string bindKey(Rng& rng, MacroBindingWorld& world) {
    const std::size_t key = kBindingKeys[pick(rng, 0, std::size(kBindingKeys) - 1)];
    std::vector<std::size_t> choices;
    for (std::size_t i = 0; i < macro_layout::kMaxMacros; ++i)
        if (macroReachesKeyboard(world.library(), i)) choices.push_back(i);
    if (choices.empty()) return "bind key " + std::to_string(key) + ": no macro to choose";
    const std::size_t index = choices[static_cast<std::size_t>(pick(rng, 0, static_cast<int>(choices.size()) - 1))];
    world.bind(key, index);
    return "bind key " + std::to_string(key) + " to record " + std::to_string(index);
}

// Every sequence starts with a few macros, some keys bound to them, and a save.
std::string setUp(Rng& rng, MacroBindingWorld& world) {
    world.openManager();
    for (int n = pick(rng, 2, 6); n > 0; --n)
        world.newMacro();
    world.managerOk();
    for (int n = pick(rng, 1, 4); n > 0; --n)
        bindKey(rng, world);
    world.save();
    return "set-up: macros, bound keys, 保存";
}

std::string step(Rng& rng, MacroBindingWorld& world) {
    const int kind = pick(rng, 0, 99);
    if (kind < 32) return managerSession(rng, world);
    if (kind < 52) return bindKey(rng, world);
    if (kind < 67) {
        world.save();
        return "保存";
    }
    if (kind < 77) {
        world.cancel();
        return "取消";
    }
    if (kind < 85) {
        world.closeAndRestart();
        return "close and restart";
    }
    if (kind < 92) {
        world.saveProfile();
        return "profile save";
    }
    world.loadProfile();
    return "profile load";
}

std::filesystem::path scratchFolder() {
    // Every step writes the data files; a memory file system keeps that quick.
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const auto number = [&](std::string_view prefix, auto& value) {
            if (!arg.starts_with(prefix)) return false;
            const std::string_view text = arg.substr(prefix.size());
            return std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
        };
        if (arg == "--verbose") {
            options.verbose = true;
        } else if (!number("--seed=", options.seed) && !number("--sequences=", options.sequences) &&
                   !number("--first=", options.first)) {
            std::fprintf(stderr, "usage: binding_soak [--seed=N] [--sequences=N] [--first=N] [--verbose]\n");
            return false;
        }
    }
    return true;
}

int run(const Options& options) {
    const std::filesystem::path base =
        scratchFolder() / ("tarnholt-binding-soak-" + std::to_string(std::random_device{}()));
    long steps = 0;
    int violations = 0;
    int sequences = 0;
    for (int sequence = options.first; sequence < options.first + options.sequences; ++sequence) {
        ++sequences;
        Rng rng(options.seed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(sequence));
        const std::filesystem::path folder = base / std::to_string(sequence);
        std::string broken;
        int at = 0;
        std::string what;
        {
            MacroBindingWorld world(folder);
            const int count = pick(rng, 6, 30);
            for (at = 1; at <= count && world.violation().empty(); ++at) {
                ++steps;
                what = at == 1 ? setUp(rng, world) : step(rng, world);
                world.check();
                if (options.verbose) std::printf("  step %d: %s →%s\n", at, what.c_str(), world.describe().c_str());
            }
            broken = world.violation();
        }
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        if (broken.empty()) continue;
        ++violations;
        std::printf("violation: seed=%llu sequence=%d step=%d (%s): %s\n",
                    static_cast<unsigned long long>(options.seed), sequence, at - 1, what.c_str(), broken.c_str());
        std::printf("replay: binding_soak --seed=%llu --first=%d --sequences=1 --verbose\n",
                    static_cast<unsigned long long>(options.seed), sequence);
        break;
    }
    std::error_code ignored;
    std::filesystem::remove_all(base, ignored);
    std::printf("binding soak: sequences=%d steps=%ld violations=%d\n", sequences, steps, violations);
    return violations == 0 ? 0 : 1;
}

}  // namespace
}  // namespace tarnholt

int main(int argc, char** argv) {
    tarnholt::Options options;
    if (!tarnholt::parse(argc, argv, options)) return 2;
    return tarnholt::run(options);
}
