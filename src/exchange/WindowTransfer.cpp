/*
 * Runs the window's export and import of readable files through a Prompter. A chooser picks the
 * path, the file is read or written and checked as a whole, and the outcome is shown in a message
 * box in the interface language. A configuration import copies the macro library, adds the file's
 * new macros and saves that copy to the data folder. Only then does it apply the import to the
 * settings and library under the settings' writer lock, so a refused file or a failed save leaves
 * memory unchanged. The macro manager's export writes its selected record, and its import adds new
 * macros to the manager's working library.
 */
#include "exchange/WindowTransfer.h"

#include <memory>
#include <string>
#include <vector>

#include "common/PathText.h"
#include "exchange/ConfigFile.h"
#include "exchange/ExchangeTexts.h"
#include "exchange/MacroFile.h"
#include "macros/MacroManagerTexts.h"
#include "profiles/ProfileTexts.h"
#include "settings/MacroLibraryFile.h"

namespace tarnholt::exchange {

namespace texts = exchange_texts;
// The message boxes carry the caption of the window that runs the transfer.
constexpr auto& kConfigCaption = profile_texts::kCaption;
constexpr auto& kMacroCaption = macro_texts::kCaption;

namespace {

// Choosers start in the user's own folder, never in the profile folder: a file saved there would
// join the profiles.
FileChooserRequest chooser(const Text& title, const std::filesystem::path& startFolder) {
    return {title.str(), texts::kFilter.str(), pathToUtf8(startFolder), std::string(texts::kSuffix)};
}

// The window reads in its own language what the file checks say.
std::string lines(const std::vector<Message>& messages) {
    return messagesText(messages, interfaceLanguage());
}

std::string lines(const Problems& problems) {
    return problemsText(problems, interfaceLanguage());
}

void tell(Prompter& prompter, std::string_view caption, std::string_view heading, const std::string& detail,
          PromptIcon icon = PromptIcon::Warning) {
    // The heading is followed directly by the detail, which may be empty; the prompt has only an
    // Ok button.
    prompter.showMessage(std::string(heading) + detail, caption, PromptButtons::Ok, icon);
}

// The chosen file's text, or nothing after the user was told why.
std::optional<std::string> readChosen(Prompter& prompter, std::string_view caption, const std::string& path) {
    // On failure the message shows the path on one line and the reason on the next.
    auto text = readExchangeFile(pathFromUtf8(path));
    if (!text) {
        tell(prompter, caption, texts::kReadFailed, path + "\n" + text.error(interfaceLanguage()));
        return std::nullopt;
    }
    return std::move(*text);
}

}  // namespace

WindowConfigurationTransfer::WindowConfigurationTransfer(Settings& settings, MacroLibrary& library,
                                                         std::filesystem::path dataFolder, Prompter& prompter,
                                                         std::filesystem::path chooserFolder)
    : settings_(settings),
      library_(library),
      dataFolder_(std::move(dataFolder)),
      prompter_(prompter),
      chooserFolder_(std::move(chooserFolder)) {}

ProfileResult WindowConfigurationTransfer::exportConfiguration() {
    // Cancelling the chooser writes nothing and is reported as Cancelled.
    const auto chosen = prompter_.chooseSaveFile(chooser(texts::kExportConfigTitle, chooserFolder_));
    if (!chosen) return {ProfileOutcome::Cancelled, {}, {}};
    ConfigWriting writing;
    {
        // The writer lock is held only while the text is built, not during the disk write.
        auto lock = settings_.lockWriters();
        writing = writeConfigFile(settings_, library_);
    }
    if (const Status written = writeExchangeFile(pathFromUtf8(*chosen), writing.text); !written) {
        tell(prompter_, kConfigCaption, texts::kWriteFailed, *chosen + "\n" + written.error(interfaceLanguage()));
        // The failure is shown in the interface language and also returned with its error text.
        return {ProfileOutcome::Failed, {}, written.error()};
    }
    // Warnings come after a successful write, and the result is still Done.
    if (!writing.warnings.empty())
        tell(prompter_, kConfigCaption, texts::kExportIncomplete, lines(writing.warnings));
    return {ProfileOutcome::Done, *chosen, {}};
}

ProfileResult WindowConfigurationTransfer::importConfiguration() {
    const auto chosen = prompter_.chooseOpenFile(chooser(texts::kImportConfigTitle, chooserFolder_));
    if (!chosen) return {ProfileOutcome::Cancelled, {}, {}};
    const auto text = readChosen(prompter_, kConfigCaption, *chosen);
    // An unreadable file was already told to the user; only the outcome goes back.
    if (!text) return {ProfileOutcome::Failed, {}, "unreadable"};
    const ConfigFileRead read = readConfigFile(*text, library_);
    // A refused file is shown and returned before anything has been copied or changed.
    if (!read.import) {
        tell(prompter_, kConfigCaption, texts::kRefused, lines(read.problems));
        return {ProfileOutcome::Refused, {}, problemsText(read.problems)};
    }
    // The library with the new macros is saved before anything changes in memory.
    auto library = std::make_unique<MacroLibrary>(library_);
    // Changes only the copy; library_ stays as it was until the import is applied.
    addImportedMacros(read.import->macros, *library);
    // When every macro of the file is reused, the copy equals library_ and nothing is saved.
    if (*library != library_) {
        if (const Status saved = saveMacroLibraryFile(dataFolder_, library->bytes()); !saved) {
            tell(prompter_, kConfigCaption, texts::kLibraryNotSaved,
                 std::string(kMacroLibraryFileName) + "\n" + saved.error(interfaceLanguage()));
            // Returning here leaves settings_ and library_ untouched, since the import has not
            // been applied.
            return {ProfileOutcome::Failed, {}, saved.error()};
        }
    }
    {
        auto lock = settings_.lockWriters();
        applyConfigImport(*read.import, settings_, library_);
    }
    // A plain notice when there are no warnings, otherwise the list of warnings.
    if (read.import->warnings.empty())
        tell(prompter_, kConfigCaption, texts::kImported, {}, PromptIcon::Information);
    else
        tell(prompter_, kConfigCaption, texts::kImportNotes, lines(read.import->warnings));
    return {ProfileOutcome::Done, *chosen, {}};
}

void exportSelectedMacro(MacroManager& manager, Prompter& prompter, const std::filesystem::path& chooserFolder) {
    // Stored before the selection is read, so the file is written from the working library as the
    // manager holds it after storing.
    manager.storeSelectedMacro();
    const auto selected = manager.selectedRecordIndex();
    if (!selected) {
        prompter.showMessage(texts::kSelectMacroToExport, kMacroCaption);
        return;
    }
    const auto chosen = prompter.chooseSaveFile(chooser(texts::kExportMacroTitle, chooserFolder));
    if (!chosen) return;
    // A one-element array serves as the span of indexes.
    const std::size_t indexes[] = {*selected};
    // Only a failed write is reported; success shows no message.
    if (const Status written =
            writeExchangeFile(pathFromUtf8(*chosen), writeMacroFile(manager.workingLibrary(), indexes));
        !written)
        tell(prompter, kMacroCaption, texts::kWriteFailed, *chosen + "\n" + written.error(interfaceLanguage()));
}

void importMacros(MacroManager& manager, Prompter& prompter, const std::filesystem::path& chooserFolder) {
    const auto chosen = prompter.chooseOpenFile(chooser(texts::kImportMacroTitle, chooserFolder));
    if (!chosen) return;
    const auto text = readChosen(prompter, kMacroCaption, *chosen);
    if (!text) return;
    // Stored before the file is checked, so placements are computed against the working library as
    // it stands after storing.
    manager.storeSelectedMacro();
    const MacroFileRead read = readMacroFile(*text, manager.workingLibrary());
    if (!read.import) {
        tell(prompter, kMacroCaption, texts::kRefused, lines(read.problems));
        return;
    }
    for (std::size_t i = 0; i < read.import->macros.size(); ++i) {
        const MacroPlacement& placed = read.import->placements[i];
        // Reused macros are skipped; each other macro is added as a record under its placed name.
        if (!placed.reused) manager.addMacro(read.import->macros[i].record(placed.name));
    }
}

}  // namespace tarnholt::exchange
