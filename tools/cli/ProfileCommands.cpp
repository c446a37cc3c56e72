// The profiles of the profile folder: list them, make an empty one, save the current
// configuration into one, load one into the keyboard.

#include <memory>
#include <ostream>

#include "CliPrompter.h"
#include "CliRegistry.h"
#include "profiles/ProfileStore.h"
#include "settings/ProgramFolder.h"
#include "settings/Settings.h"

namespace tarnholt::cli {
namespace {

constexpr const char* kUsage = "profile list|new|save NAME|load NAME";

int exitCodeOf(const ProfileResult& result, std::ostream& err) {
    if (!result.error.empty()) err << "tarnholt-cli: " << result.error << "\n";
    return result.ok() ? kExitOk : kExitUsage;
}

int listProfiles(CliContext& context, ProfileStore& store) {
    for (const auto& item : store.items())
        context.out << item << "\n";
    if (store.profileCount() > store.items().size())
        context.err << "tarnholt-cli: more than " << kMaxListedProfiles << " profile files in "
                    << store.profileFolder().string() << "; only the first " << kMaxListedProfiles
                    << " are listed\n";
    return kExitOk;
}

int newProfile(CliContext& context, ProfileStore& store) {
    const ProfileResult result = store.newProfile();
    if (result.ok()) context.out << result.name << "\n";
    return exitCodeOf(result, context.err);
}

int runProfile(CliContext& context) {
    const auto& args = context.args;
    const std::string sub = args.empty() ? "" : args[0];
    const bool named = sub == "save" || sub == "load";
    if (!(named ? args.size() == 2 : args.size() == 1 && (sub == "list" || sub == "new"))) {
        context.err << "usage: tarnholt-cli " << kUsage << "\n";
        return kExitUsage;
    }
    std::filesystem::path folder = context.options.folder;
    if (folder.empty()) {
        const auto found = programFolder();
        if (!found) {
            context.err << "tarnholt-cli: " << found.error() << "\n";
            return kExitUsage;
        }
        folder = *found;
    }

    auto settings = std::make_unique<Settings>();
    CliPrompter prompter(context.err);
    ProfileStore store(folder, *settings, prompter);
    store.reload();
    if (sub == "list") return listProfiles(context, store);
    if (sub == "new") return newProfile(context, store);
    context.err << "tarnholt-cli: profile " << sub << " is not built yet\n";
    return kExitUsage;
}

const CliRegistration profile{{"profile", kUsage,
                               "list the profiles, make one, save the configuration into one, load one",
                               runProfile}};

}  // namespace
}  // namespace tarnholt::cli
