#pragma once
// The profile manager's logic: the profiles of the folder "Configure" in the data folder, each a
// whole configuration in one file, and the operations on them. The profile dialog shows items()
// in its list, forwards the list's selection with select(), runs an operation per command and
// shows the list again afterwards. Message boxes and file choosers go through the Prompter.
//
// Every operation that changes the folder reads it anew at the end, which clears the selection;
// Save and Load keep it. Loading changes only the current configuration in Settings; it reaches
// the keyboard when the user saves in the main window.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/InterfaceText.h"
#include "common/Prompter.h"
#include "common/Result.h"
#include "settings/Settings.h"

namespace tarnholt {

inline constexpr std::string_view kProfileFolderName = "Configure";
// The list shows at most this many profiles; New and Copy refuse to make more.
inline constexpr std::size_t kMaxListedProfiles = 6;

std::filesystem::path profileFolder(const std::filesystem::path& dataFolder);

enum class ProfileOutcome {
    Done,
    Refused,    // not run: nothing selected, too many profiles, a bad or taken name, an unchanged name,
                // a profile that may not be loaded
    Cancelled,  // the user cancelled a chooser or the confirmation
    Failed,     // a file could not be read, written, renamed or deleted
};

struct ProfileResult {
    ProfileOutcome outcome = ProfileOutcome::Done;
    std::string name;   // Done: the profile made, copied, renamed, saved or loaded
    std::string error;  // Failed: the system's reason
    bool ok() const { return outcome == ProfileOutcome::Done; }
};

class ProfileStore {
  public:
    // The folder need not exist; it is made with the first profile. The export and load choosers
    // start in `chooserFolder` (the user's home: a file chosen there never joins the profiles by
    // accident); empty lets the chooser pick. The store talks to the user in `language` (the
    // command line asks for English, whatever the interface's language).
    ProfileStore(std::filesystem::path dataFolder, Settings& settings, Prompter& prompter,
                 std::filesystem::path chooserFolder = {}, Language language = interfaceLanguage());

    const std::filesystem::path& profileFolder() const { return folder_; }

    // Reads the folder: the first six "*.bin" files sorted by name (profileFileOrderLess), each
    // listed by its name with every ".bin" removed. Clears the selection. Call it when the dialog
    // opens; the operations call it themselves.
    void reload();
    const std::vector<std::string>& items() const { return items_; }
    // The file of each item: the folder, the item's text and ".bin".
    const std::vector<std::filesystem::path>& profilePaths() const { return paths_; }
    // Profile files the last reading found, counting a seventh that is not listed.
    std::size_t profileCount() const { return profileCount_; }
    // The profile files the last reading found beyond the six listed, by file name.
    const std::vector<std::string>& unlisted() const { return unlisted_; }
    std::optional<std::size_t> selection() const { return selection_; }
    void select(std::optional<std::size_t> index);  // an index past the list selects nothing
    std::optional<std::size_t> find(std::string_view itemText) const;

    // The dialog's commands.
    ProfileResult newProfile();   // an empty profile under the first free "Profile_N" name
    ProfileResult copyProfile();  // the selected profile under "复制 NAME" ("Copy of NAME")
    ProfileResult saveProfile();  // the current configuration into the selected profile, and an export copy
    // A chosen file into the current configuration, then into the selected profile. Only a whole
    // profile whose settings are in range loads (profileContentsProblem); any other is refused
    // with its reason and changes nothing.
    ProfileResult loadProfile();
    ProfileResult deleteProfile();  // the selected profile, after the user confirms
    // An in-place edit changed the text of item `index` to `text`: the file is renamed. A name
    // that could not be used later (nameProblem) is refused with its reason. The item stays
    // selected, under its new name or its old one.
    ProfileResult renameProfile(std::size_t index, std::string_view text);

    // By name, without choosers, for scripts. saveAs makes the profile when it is not listed.
    ProfileResult saveAs(std::string_view name);
    ProfileResult loadNamed(std::string_view name);

  private:
    ProfileResult tell(ProfileOutcome outcome, const Text& text, std::string error = {});
    ProfileResult tell(ProfileOutcome outcome, std::string_view text, std::string error = {});
    FileChooserRequest chooserRequest() const;
    std::optional<Text> nameProblem(std::string_view name, const std::string& fileName) const;
    ProfileResult loadFrom(const std::filesystem::path& source,
                           const std::optional<std::filesystem::path>& alsoInto, std::string name);
    bool nameTaken(const std::string& name) const;
    Status makeFolder() const;

    std::filesystem::path dataFolder_;
    std::filesystem::path folder_;
    Settings& settings_;
    Prompter& prompter_;
    std::vector<std::string> items_;
    std::vector<std::filesystem::path> paths_;
    std::vector<std::string> unlisted_;
    std::filesystem::path chooserFolder_;
    Language language_;
    std::size_t profileCount_ = 0;
    std::optional<std::size_t> selection_;
};

}  // namespace tarnholt
