/*
 * Keeps the dialog's view of the profile folder in items_ and paths_, which are indexed alike,
 * plus unlisted_ and profileCount_, all rebuilt by reload(), and a selection_ that indexes them.
 * Each command checks the selection or the list size, speaks to the user through tell() and the
 * Prompter, and touches files through the atomic writers, renameNoReplace and deleteFile. Commands
 * that change the folder call reload() afterwards, so indices taken before such a command are
 * stale after it. Data moves between files and the live Settings only under
 * settings_.lockWriters().
 */
#include "profiles/ProfileStore.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "common/AtomicFile.h"
#include "common/DebugTrace.h"
#include "common/NativeFile.h"
#include "common/PathText.h"
#include "common/RenameNoReplace.h"
#include "common/SystemError.h"
#include "profiles/ProfileContents.h"
#include "profiles/ProfileNames.h"
#include "profiles/ProfileTexts.h"
#include "settings/ConfigurationFile.h"

namespace tarnholt {

namespace fs = std::filesystem;
namespace texts = profile_texts;

namespace {

// A profile that is not there is an error here: reading it would silently change nothing.
Status readProfileFile(const fs::path& path, SettingsImage& image, KeyFunctionTable& table) {
    // For readConfigurationFile a missing file is not a failure, only found == false. Here that
    // case becomes a cannot-open failure carrying ENOENT.
    const Result<BlockFileRead> read = readConfigurationFile(path, &image, table);
    if (!read) return read.status();
    if (!read->found)
        return Status::failure(systemFailure(system_failure::kCannotOpen, pathToUtf8(path), ENOENT));
    return Status::success();
}

Status writeEmptyProfileFile(const fs::path& path) {
    // Writes only the image's size in zeros and no key table, so a new profile file is shorter
    // than a full one.
    const std::vector<std::uint8_t> zeros(image_layout::kSize, 0);
    return writeFileAtomically(path, {zeros});
}

}  // namespace

fs::path profileFolder(const fs::path& dataFolder) {
    return dataFolder / kProfileFolderName;
}

ProfileStore::ProfileStore(fs::path dataFolder, Settings& settings, Prompter& prompter,
                           fs::path chooserFolder, Language language)
    : dataFolder_(std::move(dataFolder)),
      folder_(tarnholt::profileFolder(dataFolder_)),
      settings_(settings),
      prompter_(prompter),
      chooserFolder_(std::move(chooserFolder)),
      language_(language) {}

void ProfileStore::reload() {
    items_.clear();
    paths_.clear();
    unlisted_.clear();
    profileCount_ = 0;
    selection_.reset();
    // A missing or unreadable folder lists nothing.
    std::vector<std::string> fileNames;
    std::error_code error;
    // The error code stops both opening and stepping quietly. A missing folder lists nothing, and
    // a failure midway keeps the entries read before it.
    for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        // When the type cannot be read, is_directory returns false, so the entry is still kept if
        // its name ends in ".bin".
        if (it->is_directory(typeError)) continue;
        std::string fileName = pathToUtf8(it->path().filename());
        if (isProfileFileName(fileName)) fileNames.push_back(std::move(fileName));
    }
    // Sorted, so that the same six are listed in the same order every time.
    std::sort(fileNames.begin(), fileNames.end(),
              [](const std::string& a, const std::string& b) { return profileFileOrderLess(a, b); });
    // The first six in sorted order become item texts, and the rest keep their full file names in
    // unlisted_.
    for (auto& fileName : fileNames) {
        if (items_.size() < kMaxListedProfiles) {
            items_.push_back(profileItemText(fileName));
        } else {
            unlisted_.push_back(std::move(fileName));
        }
    }
    // The count is capped at seven, so it tells only whether more than six exist. For example,
    // nine files give six items, three unlisted names and a count of 7.
    profileCount_ = std::min(fileNames.size(), kMaxListedProfiles + 1);
    // Paths come from the texts, not the files found: "a.bin.bin" is listed as "a" and addressed
    // as "a.bin", as the tool always did.
    for (const auto& item : items_) {
        paths_.push_back(folder_ / pathFromUtf8(profileFileName(item)));
        debugTrace(pathToUtf8(paths_.back()) + "\n");
    }
}

void ProfileStore::select(std::optional<std::size_t> index) {
    // An index equal to or past items_.size() clears the selection rather than keeping an
    // out-of-range value.
    selection_ = index && *index < items_.size() ? index : std::nullopt;
}

std::optional<std::size_t> ProfileStore::find(std::string_view itemText) const {
    // Matches a listed text exactly, so a file beyond the six listed is never found here.
    const auto it = std::find(items_.begin(), items_.end(), itemText);
    if (it == items_.end()) return std::nullopt;
    return static_cast<std::size_t>(it - items_.begin());
}

ProfileResult ProfileStore::tell(ProfileOutcome outcome, const Text& text, std::string error) {
    return tell(outcome, std::string_view(text.in(language_)), std::move(error));
}

ProfileResult ProfileStore::tell(ProfileOutcome outcome, std::string_view text, std::string error) {
    // The system's reason is appended to the text. The warning icon appears only when there is a
    // reason, and the result carries that reason with an empty name.
    std::string message(text);
    if (!error.empty()) message += error;
    prompter_.showMessage(message, texts::kCaption.in(language_), PromptButtons::Ok,
                          error.empty() ? PromptIcon::None : PromptIcon::Warning);
    return {outcome, {}, std::move(error)};
}

FileChooserRequest ProfileStore::chooserRequest() const {
    return {{},
            texts::kChooserFilter.in(language_),
            pathToUtf8(chooserFolder_),
            std::string(texts::kChooserSuffix)};
}

// New and Copy never pick a name whose file is already there, listed or not, so they cannot
// overwrite a file the list does not show.
bool ProfileStore::nameTaken(const std::string& name) const {
    // symlink_status does not follow links, so a dangling link under the name counts as taken. If
    // the status cannot be read, exists returns false.
    if (find(name)) return true;
    std::error_code error;
    return fs::exists(fs::symlink_status(folder_ / pathFromUtf8(profileFileName(name)), error));
}

// A fresh installation has no profile folder; the first profile makes it.
Status ProfileStore::makeFolder() const {
    std::error_code error;
    // An existing folder produces no error; only the error code reports a failure.
    fs::create_directories(folder_, error);
    if (error) return Status::failure(systemFailure(system_failure::kCannotCreate, pathToUtf8(folder_), error.value()));
    return Status::success();
}

ProfileResult ProfileStore::newProfile() {
    if (items_.size() >= kMaxListedProfiles) return tell(ProfileOutcome::Refused, texts::kTooMany);
    std::string name = newProfileName([this](const std::string& n) { return nameTaken(n); });
    Status written = makeFolder();
    // The file is written only if the folder could be made. reload() runs in either case, so the
    // list matches the disk before the outcome is reported.
    if (written) written = writeEmptyProfileFile(folder_ / pathFromUtf8(profileFileName(name)));
    reload();
    if (!written) return tell(ProfileOutcome::Failed, texts::kWriteFailed, written.error(language_));
    return {ProfileOutcome::Done, std::move(name), {}};
}

ProfileResult ProfileStore::copyProfile() {
    if (!selection_) return tell(ProfileOutcome::Refused, texts::kSelectToCopy);
    // At six listed profiles Copy is refused without a message box, unlike New.
    if (items_.size() >= kMaxListedProfiles) return {ProfileOutcome::Refused, {}, {}};

    // A short source leaves zeros where it has no bytes; a missing one is reported rather than
    // copied as an empty configuration.
    auto image = std::make_unique<SettingsImage>();
    auto table = std::make_unique<KeyFunctionTable>();
    // The source is read before a name is chosen or anything is written, so a failed read leaves
    // the folder untouched.
    const Status read = readProfileFile(paths_[*selection_], *image, *table);
    if (!read) return tell(ProfileOutcome::Failed, texts::kReadFailed, read.error(language_));

    // For item "a" in English this gives "Copy of a", or "Copy of a 1" when that name is taken.
    std::string name = copyProfileName(
        items_[*selection_], [this](const std::string& n) { return nameTaken(n); }, language_);
    const Status written =
        writeConfigurationFile(folder_ / pathFromUtf8(profileFileName(name)), *image, *table);
    reload();
    if (!written) return tell(ProfileOutcome::Failed, texts::kWriteFailed, written.error(language_));
    return {ProfileOutcome::Done, std::move(name), {}};
}

ProfileResult ProfileStore::saveProfile() {
    if (!selection_) return tell(ProfileOutcome::Refused, texts::kSelectToSave);
    // Cancelling the chooser only skips the export copy; the profile is saved in any case.
    std::optional<std::string> chosen = prompter_.chooseSaveFile(chooserRequest());
    std::optional<fs::path> exportPath;
    if (chosen) {
        exportPath = pathFromUtf8(*chosen);
        // "backup" becomes "backup.bin", while "backup.txt" keeps its own extension.
        if (!exportPath->has_extension()) *exportPath += kProfileExtension;
    }

    std::string error;
    {
        // Both writes happen under one lock, so the profile and the export receive the same
        // settings.
        auto lock = settings_.lockWriters();
        const Status saved =
            writeConfigurationFile(paths_[*selection_], settings_.image, settings_.keyFunctionTable);
        if (!saved) error = saved.error(language_);
        if (exportPath) {
            const Status exported =
                writeConfigurationFile(*exportPath, settings_.image, settings_.keyFunctionTable);
            // A failed profile write still lets the export run. Both reasons are reported, joined
            // by a line break.
            if (!exported) error += (error.empty() ? "" : "\n") + exported.error(language_);
        }
    }
    if (!error.empty()) return tell(ProfileOutcome::Failed, texts::kWriteFailed, std::move(error));
    // Save does not reload, so the selection and the item stay as they were.
    return {ProfileOutcome::Done, items_[*selection_], {}};
}

ProfileResult ProfileStore::loadProfile() {
    if (!selection_) return tell(ProfileOutcome::Refused, texts::kSelectToOpen);
    const std::optional<std::string> chosen = prompter_.chooseOpenFile(chooserRequest());
    // Cancelling the chooser returns Cancelled without any message.
    if (!chosen) return {ProfileOutcome::Cancelled, {}, {}};
    return loadFrom(pathFromUtf8(*chosen), paths_[*selection_], items_[*selection_]);
}

// Reads the whole file aside first: only a complete profile the keyboard can take replaces the
// current configuration, and `alsoInto` (the selected profile) takes the result.
ProfileResult ProfileStore::loadFrom(const fs::path& source, const std::optional<fs::path>& alsoInto,
                                     std::string name) {
    auto image = std::make_unique<SettingsImage>();
    auto table = std::make_unique<KeyFunctionTable>();
    if (const Status read = readProfileFile(source, *image, *table); !read)
        return tell(ProfileOutcome::Failed, texts::kReadFailed, read.error(language_));
    std::error_code sizeError;
    // The size is taken separately because a short read does not fail. profileContentsProblem
    // receives the size together with the image.
    const std::uintmax_t size = fs::file_size(source, sizeError);
    if (sizeError)
        return tell(ProfileOutcome::Failed, texts::kReadFailed,
                    systemFailure(system_failure::kCannotRead, pathToUtf8(source), sizeError.value()).in(language_));
    if (const auto problem = profileContentsProblem(size, *image, language_))
        return tell(ProfileOutcome::Refused, texts::kNotLoaded.in(language_) + *problem);

    Status written;
    {
        // Replacing the settings and the optional write into the selected profile share one lock,
        // so the profile receives exactly what became current.
        auto lock = settings_.lockWriters();
        settings_.image = *image;
        settings_.keyFunctionTable = *table;
        // Without a target, as in loadNamed, written keeps its default-constructed value.
        if (alsoInto)
            written = writeConfigurationFile(*alsoInto, settings_.image, settings_.keyFunctionTable);
    }
    if (!written) return tell(ProfileOutcome::Failed, texts::kWriteFailed, written.error(language_));
    return {ProfileOutcome::Done, std::move(name), {}};
}

ProfileResult ProfileStore::deleteProfile() {
    // The one-profile check comes first, so with a single item Delete is refused even when nothing
    // is selected.
    if (items_.size() == 1) return tell(ProfileOutcome::Refused, texts::kKeepOne);
    if (!selection_) return tell(ProfileOutcome::Refused, texts::kSelectToDelete);
    if (prompter_.showMessage(texts::kConfirmDelete.in(language_), texts::kCaption.in(language_),
                              PromptButtons::OkCancel) !=
        PromptAnswer::Ok) {
        // Cancelling rereads the folder, which clears the selection.
        reload();
        return {ProfileOutcome::Cancelled, {}, {}};
    }
    // The name and path are copied out before reload() rebuilds the vectors they come from.
    std::string name = items_[*selection_];
    const fs::path path = paths_[*selection_];
    debugTrace("\n\n" + pathToUtf8(path) + "\n\n");
    // One file, not a recursive remove: the path must never take a folder with it.
    const Status deleted = deleteFile(path);
    reload();
    if (!deleted) return tell(ProfileOutcome::Failed, texts::kDeleteFailed, deleted.error(language_));
    return {ProfileOutcome::Done, std::move(name), {}};
}

// Why a name cannot be given to a profile file, or nothing: it must stay inside the folder, be
// listed as itself, and leave room for the temporary name every later save writes first.
std::optional<Text> ProfileStore::nameProblem(std::string_view name, const std::string& fileName) const {
    // The checks run in order: the typed text, then the resulting file name, then its length
    // together with the temporary name. "x.bin.y" keeps its spelling, fails listsAsItself and
    // gives kNameHidesBin.
    if (!isSafeProfileName(name)) return texts::kInvalidName;
    if (!listsAsItself(fileName)) return texts::kNameHidesBin;
    if (!fitsAtomicWrite(folder_, pathFromUtf8(fileName))) return texts::kNameTooLong;
    return std::nullopt;
}

ProfileResult ProfileStore::renameProfile(std::size_t index, std::string_view text) {
    // An index past the list rereads the folder and refuses without a message.
    if (index >= items_.size()) {
        reload();
        return {ProfileOutcome::Refused, {}, {}};
    }
    // The item stays selected whatever the outcome, so a command chosen while its name was being
    // typed acts on it.
    const std::string oldText = items_[index];
    // Rereads the folder and then reselects by text, because reload() clears the selection and a
    // rename can move the item to another index.
    const auto reloadSelecting = [this](const std::string& item) {
        reload();
        select(find(item));
    };
    // Typed "b" becomes "b.bin". Typed "b.bin" stays "b.bin" and is listed as "b".
    const std::string fileName = renamedFileName(text);
    if (const auto problem = nameProblem(text, fileName)) {
        reloadSelecting(oldText);
        return tell(ProfileOutcome::Refused, *problem);
    }
    const fs::path newPath = folder_ / pathFromUtf8(fileName);
    // The unchanged name, or another listed profile's: the list simply shows the folder again.
    if (std::find(paths_.begin(), paths_.end(), newPath) != paths_.end()) {
        reloadSelecting(oldText);
        return {ProfileOutcome::Refused, {}, {}};
    }
    std::error_code existsError;
    // A file already there but not listed, such as a seventh profile, blocks the rename with a
    // message.
    if (fs::exists(fs::symlink_status(newPath, existsError))) {
        reloadSelecting(oldText);
        return tell(ProfileOutcome::Refused, texts::kNameExists);
    }
    const Status renamed = renameNoReplace(paths_[index], newPath);
    if (!renamed) {
        reloadSelecting(oldText);
        // The failure is shown here with its own caption instead of through tell().
        prompter_.showMessage(texts::kRenameFailed.in(language_) + renamed.error(language_), texts::kRenameFailedCaption);
        return {ProfileOutcome::Failed, {}, renamed.error(language_)};
    }
    // The new item text comes from the file name ("b.bin" gives "b") and is used to reselect the
    // item.
    std::string newText = profileItemText(fileName);
    reloadSelecting(newText);
    return {ProfileOutcome::Done, std::move(newText), {}};
}

ProfileResult ProfileStore::saveAs(std::string_view name) {
    // Unlike rename, this always appends ".bin", so the name "a.bin" means the file "a.bin.bin",
    // which listsAsItself refuses.
    if (const auto problem = nameProblem(name, profileFileName(name)))
        return tell(ProfileOutcome::Refused, *problem);
    fs::path path;
    // A listed name is overwritten in place. Only a new name is limited to six profiles and must
    // not clash with an unlisted file.
    if (const auto index = find(name)) {
        path = paths_[*index];
    } else {
        if (items_.size() >= kMaxListedProfiles) return tell(ProfileOutcome::Refused, texts::kTooMany);
        path = folder_ / pathFromUtf8(profileFileName(name));
        std::error_code existsError;
        if (fs::exists(fs::symlink_status(path, existsError)))
            return tell(ProfileOutcome::Refused, texts::kNameExists);
        if (const Status made = makeFolder(); !made)
            return tell(ProfileOutcome::Failed, texts::kWriteFailed, made.error(language_));
    }
    Status written;
    {
        auto lock = settings_.lockWriters();
        written = writeConfigurationFile(path, settings_.image, settings_.keyFunctionTable);
    }
    // reload() follows every write attempt, so saveAs clears the selection even when it writes
    // into an existing profile.
    reload();
    if (!written) return tell(ProfileOutcome::Failed, texts::kWriteFailed, written.error(language_));
    return {ProfileOutcome::Done, std::string(name), {}};
}

ProfileResult ProfileStore::loadNamed(std::string_view name) {
    const auto index = find(name);
    if (!index) return tell(ProfileOutcome::Refused, texts::kNotFound);
    // With no target path, a named load changes only the current configuration and never writes a
    // profile file.
    return loadFrom(paths_[*index], std::nullopt, std::string(name));
}

}  // namespace tarnholt
