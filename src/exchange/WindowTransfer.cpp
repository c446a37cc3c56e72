#include "exchange/WindowTransfer.h"

#include <memory>
#include <string>
#include <vector>

#include "common/PathText.h"
#include "exchange/ConfigFile.h"
#include "exchange/ExchangeTexts.h"
#include "exchange/MacroFile.h"
#include "settings/MacroLibraryFile.h"

namespace tarnholt::exchange {

namespace texts = exchange_texts;

namespace {

// Choosers start in the user's own folder, never in the profile folder: a file saved there would
// join the profiles.
FileChooserRequest chooser(std::string_view title, const std::filesystem::path& startFolder) {
    return {std::string(title), std::string(texts::kFilter), pathToUtf8(startFolder), std::string(texts::kSuffix)};
}

std::string lines(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items)
        text += item + "\n";
    return text;
}

void tell(Prompter& prompter, std::string_view caption, std::string_view heading, const std::string& detail,
          PromptIcon icon = PromptIcon::Warning) {
    prompter.showMessage(std::string(heading) + detail, caption, PromptButtons::Ok, icon);
}

// The chosen file's text, or nothing after the user was told why.
std::optional<std::string> readChosen(Prompter& prompter, std::string_view caption, const std::string& path) {
    auto text = readExchangeFile(pathFromUtf8(path));
    if (!text) {
        tell(prompter, caption, texts::kReadFailed, path + "\n" + text.error());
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
    const auto chosen = prompter_.chooseSaveFile(chooser(texts::kExportConfigTitle, chooserFolder_));
    if (!chosen) return {ProfileOutcome::Cancelled, {}, {}};
    ConfigWriting writing;
    {
        auto lock = settings_.lockWriters();
        writing = writeConfigFile(settings_, library_);
    }
    if (const Status written = writeExchangeFile(pathFromUtf8(*chosen), writing.text); !written) {
        tell(prompter_, texts::kConfigCaption, texts::kWriteFailed, *chosen + "\n" + written.error());
        return {ProfileOutcome::Failed, {}, written.error()};
    }
    if (!writing.warnings.empty())
        tell(prompter_, texts::kConfigCaption, texts::kExportIncomplete, lines(writing.warnings));
    return {ProfileOutcome::Done, *chosen, {}};
}

ProfileResult WindowConfigurationTransfer::importConfiguration() {
    const auto chosen = prompter_.chooseOpenFile(chooser(texts::kImportConfigTitle, chooserFolder_));
    if (!chosen) return {ProfileOutcome::Cancelled, {}, {}};
    const auto text = readChosen(prompter_, texts::kConfigCaption, *chosen);
    if (!text) return {ProfileOutcome::Failed, {}, "unreadable"};
    const ConfigFileRead read = readConfigFile(*text, library_);
    if (!read.import) {
        tell(prompter_, texts::kConfigCaption, texts::kRefused, problemsText(read.problems));
        return {ProfileOutcome::Refused, {}, problemsText(read.problems)};
    }
    // The library with the new macros is saved before anything changes in memory.
    auto library = std::make_unique<MacroLibrary>(library_);
    addImportedMacros(read.import->macros, *library);
    if (*library != library_) {
        if (const Status saved = saveMacroLibraryFile(dataFolder_, library->bytes()); !saved) {
            tell(prompter_, texts::kConfigCaption, texts::kLibraryNotSaved,
                 std::string(kMacroLibraryFileName) + "\n" + saved.error());
            return {ProfileOutcome::Failed, {}, saved.error()};
        }
    }
    {
        auto lock = settings_.lockWriters();
        applyConfigImport(*read.import, settings_, library_);
    }
    if (read.import->warnings.empty())
        tell(prompter_, texts::kConfigCaption, texts::kImported, {}, PromptIcon::Information);
    else
        tell(prompter_, texts::kConfigCaption, texts::kImportNotes, lines(read.import->warnings));
    return {ProfileOutcome::Done, *chosen, {}};
}

void exportSelectedMacro(MacroManager& manager, Prompter& prompter, const std::filesystem::path& chooserFolder) {
    manager.storeSelectedMacro();
    const auto selected = manager.selectedRecordIndex();
    if (!selected) {
        prompter.showMessage(texts::kSelectMacroToExport, texts::kMacroCaption);
        return;
    }
    const auto chosen = prompter.chooseSaveFile(chooser(texts::kExportMacroTitle, chooserFolder));
    if (!chosen) return;
    const std::size_t indexes[] = {*selected};
    if (const Status written =
            writeExchangeFile(pathFromUtf8(*chosen), writeMacroFile(manager.workingLibrary(), indexes));
        !written)
        tell(prompter, texts::kMacroCaption, texts::kWriteFailed, *chosen + "\n" + written.error());
}

void importMacros(MacroManager& manager, Prompter& prompter, const std::filesystem::path& chooserFolder) {
    const auto chosen = prompter.chooseOpenFile(chooser(texts::kImportMacroTitle, chooserFolder));
    if (!chosen) return;
    const auto text = readChosen(prompter, texts::kMacroCaption, *chosen);
    if (!text) return;
    manager.storeSelectedMacro();
    const MacroFileRead read = readMacroFile(*text, manager.workingLibrary());
    if (!read.import) {
        tell(prompter, texts::kMacroCaption, texts::kRefused, problemsText(read.problems));
        return;
    }
    for (std::size_t i = 0; i < read.import->macros.size(); ++i) {
        const MacroPlacement& placed = read.import->placements[i];
        if (!placed.reused) manager.addMacro(read.import->macros[i].record(placed.name));
    }
}

}  // namespace tarnholt::exchange
