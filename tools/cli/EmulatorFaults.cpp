#include "EmulatorFaults.h"

#include <algorithm>
#include <functional>

#include "device/DeviceLink.h"

namespace tarnholt::cli {

namespace {

struct Fault {
    const char* name;
    std::function<void(KeyboardEmulator&)> apply;
};

const Fault kFaults[] = {
    {"drop-acks", [](KeyboardEmulator& e) { e.dropAcks(); }},
    // Later than the link waits for them: each wait ends without its acknowledgement. A save
    // first waits up to a bound for those the read-out before it still owes, then up to a bound
    // for its opening report's: three bounds keep a stale one out of that second wait.
    {"late-acks", [](KeyboardEmulator& e) { e.delayAcks(3 * DeviceLinkTimeouts{}.acknowledgement); }},
    {"withhold-data", [](KeyboardEmulator& e) { e.withholdDataReports(0); }},
    // Listed but not to be opened by this user, as a keyboard without the device rule.
    {"deny-access", [](KeyboardEmulator& e) { e.denyAccess(); }},
    // Not connected at all.
    {"unplugged", [](KeyboardEmulator& e) { e.remove(); }},
};

const Fault* findFault(std::string_view name) {
    const auto it = std::ranges::find_if(kFaults, [&](const Fault& f) { return name == f.name; });
    return it == std::end(kFaults) ? nullptr : &*it;
}

}  // namespace

std::string emulatorFaultNames() {
    std::string names;
    for (const auto& fault : kFaults)
        names += (names.empty() ? "" : ", ") + std::string(fault.name);
    return names;
}

Result<std::vector<std::string>> parseEmulatorFaults(std::string_view list) {
    std::vector<std::string> faults;
    while (!list.empty()) {
        const auto comma = list.find(',');
        const std::string_view name = list.substr(0, comma);
        if (findFault(name) == nullptr)
            return Result<std::vector<std::string>>::failure("unknown fault \"" + std::string(name) +
                                                             "\" (known: " + emulatorFaultNames() + ")");
        faults.emplace_back(name);
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    }
    if (faults.empty()) return Result<std::vector<std::string>>::failure("no fault named");
    return faults;
}

void applyEmulatorFaults(KeyboardEmulator& emulator, const std::vector<std::string>& faults) {
    for (const auto& name : faults)
        if (const Fault* fault = findFault(name)) fault->apply(emulator);
}

}  // namespace tarnholt::cli
