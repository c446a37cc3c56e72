// Whether the keyboard is connected, without sending it anything: for scripts that choose between
// the keyboard and the emulator (scripts/launch.sh).

#include <ostream>

#include "CliRegistry.h"
#include "CliSession.h"
#include "device/DeviceDiscovery.h"

namespace tarnholt::cli {
namespace {

int detect(CliContext& context) {
    if (!context.args.empty()) {
        context.err << "usage: tarnholt-cli detect\n";
        return kExitUsage;
    }
    RealPacer pacer;
    const auto device = openDevice(context, pacer);
    std::string path;
    if (device == nullptr || !findDeviceInterface(*device, kCommandChannelTag, path) ||
        !findDeviceInterface(*device, kEventChannelTag, path)) {
        context.out << "absent\n";
        return kExitNoKeyboard;
    }
    if (keyboardAccessDenied(*device)) {
        context.out << "no-access\n";
        context.err << "tarnholt-cli: " << kNoAccessMessage << "\n";
        return kExitNoKeyboard;
    }
    context.out << "connected\n";
    return kExitOk;
}

const CliRegistration detectCommand{
    {"detect", "detect",
     "whether the keyboard is connected and this user may open it: prints connected, no-access or absent "
     "(sends nothing)",
     detect, readsOnly}};

}  // namespace
}  // namespace tarnholt::cli
