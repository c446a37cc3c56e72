// The profiles of the profile folder: list them, make an empty one, save the current
// configuration into one, load one into the keyboard.

#include <functional>
#include <memory>
#include <ostream>

#include "CliPrompter.h"
#include "CliRegistry.h"
#include "CliSession.h"
#include "common/PathText.h"
#include "profiles/ProfileStore.h"
#include "settings/Settings.h"

namespace tarnholt::cli {
namespace {

constexpr const char* kUsage = "profile list|new|save NAME|load NAME|apply NAME";

int exitCodeOf(const ProfileResult& result, std::ostream& err) {
    if (!result.error.empty()) err << "tarnholt-cli: " << result.error << "\n";
    return result.ok() ? kExitOk : kExitUsage;
}

int listProfiles(CliContext& context, ProfileStore& store) {
    for (const auto& item : store.items())
        context.out << item << "\n";
    if (store.profileCount() > store.items().size())
        context.err << "tarnholt-cli: more than " << kMaxListedProfiles << " profile files in "
                    << pathToUtf8(store.profileFolder()) << "; only the first " << kMaxListedProfiles
                    << " are listed\n";
    return kExitOk;
}

int newProfile(CliContext& context, ProfileStore& store) {
    const ProfileResult result = store.newProfile();
    if (result.ok()) context.out << result.name << "\n";
    return exitCodeOf(result, context.err);
}

// Saving and loading work on the current configuration: the keyboard's settings with the state
// file's key functions, as the window has them after start-up.
int withCurrentConfiguration(CliContext& context,
                             const std::function<int(CliSession&, ProfileStore&)>& operation) {
    auto session = CliSession::open(context);
    if (!session) return session.exitCode;
    if (const Status loaded = session->loadStateFile(); !loaded) {
        context.err << "tarnholt-cli: " << loaded.error() << "\n";
        return kExitUsage;
    }
    CliPrompter prompter(context.err);
    ProfileStore store(session->folders().data, session->settings(), prompter, {}, Language::English);
    store.reload();
    return operation(*session.session, store);
}

int saveProfile(CliContext& context, const std::string& name) {
    return withCurrentConfiguration(context, [&](CliSession&, ProfileStore& store) {
        const ProfileResult result = store.saveAs(name);
        if (result.ok()) context.out << "saved " << result.name << "\n";
        return exitCodeOf(result, context.err);
    });
}

// The profile replaces the current configuration, which then goes to the keyboard and the
// state file.
int loadProfile(CliContext& context, const std::string& name) {
    return withCurrentConfiguration(context, [&](CliSession& session, ProfileStore& store) {
        const ProfileResult result = store.loadNamed(name);
        // A profile that would switch the keyboard off (made by New and never saved into, not
        // whole, settings out of range) is refused by the store, which says why.
        if (!result.ok()) return exitCodeOf(result, context.err);
        context.out << "loaded " << result.name << "\n";
        return session.sync(context);
    });
}

int runProfile(CliContext& context) {
    const auto& args = context.args;
    const std::string sub = args.empty() ? "" : args[0];
    const bool named = sub == "save" || sub == "load" || sub == "apply";
    if (!(named ? args.size() == 2 : args.size() == 1 && (sub == "list" || sub == "new"))) {
        context.err << "usage: tarnholt-cli " << kUsage << "\n";
        return kExitUsage;
    }
    if (sub == "save") return saveProfile(context, args[1]);
    // Applying is loading: the profile goes to the keyboard and the state file at once.
    if (sub == "load" || sub == "apply") return loadProfile(context, args[1]);

    // Listing and making profiles need no keyboard.
    const auto folders = resolveFolders(context);
    if (!folders) return kExitUsage;

    auto settings = std::make_unique<Settings>();
    CliPrompter prompter(context.err);
    ProfileStore store(folders->data, *settings, prompter, {}, Language::English);
    store.reload();
    return sub == "list" ? listProfiles(context, store) : newProfile(context, store);
}

const CliRegistration profile{{"profile", kUsage,
                               "list the profiles, make one, save the configuration into one, load (apply) one onto the keyboard",
                               runProfile,
                               // Loading (applying) one puts it on the keyboard and into "keymap.bin".
                               [](const std::vector<std::string>& args) {
                                   return !args.empty() && (args[0] == "load" || args[0] == "apply");
                               }}};

}  // namespace
}  // namespace tarnholt::cli
