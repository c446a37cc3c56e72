/*
 * Connects the main window's settings to the macro manager before and after it runs.
 * macroKeyUseForManager gathers the record indexes named by every readable profile file.
 * finishMacroManager and settleMacrosAfterProfileLoad both release the records that keys must no
 * longer reach, then rebuild the macro slots from the library, in that order.
 */
#include "mainwindow/MacroManagerLaunch.h"

#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "common/BlockFile.h"
#include "macros/MacroManagerTexts.h"
#include "settings/MacroLibraryFile.h"
#include "settings/StateFile.h"

namespace tarnholt {

MacroKeyUse macroKeyUseForManager(const Settings& settings, const std::filesystem::path& profileFolder) {
    std::vector<std::bitset<macro_layout::kRecordCount>> profiles;
    std::error_code error;
    // The error_code overload throws nothing: a folder that cannot be opened yields no entries,
    // and so no profiles.
    for (const auto& entry : std::filesystem::directory_iterator(profileFolder, error)) {
        if (!entry.is_regular_file(error) || entry.path().extension() != ".bin") continue;
        // A profile holds the image and the key functions, like the state file.
        auto image = std::make_unique<SettingsImage>();
        auto functions = std::make_unique<KeyFunctionTable>();
        // A file that readFileBlocks reports as failed is skipped, so its bindings are not
        // counted.
        if (readFileBlocks(entry.path(), {image->bytes, functions->bytes()}))
            profiles.push_back(macroIndexesNamed(*image, *functions));
    }
    return macroKeyUse(settings, profiles);
}

Status finishMacroManager(const MacroLibrary& library, const MacroManagerResult& result, Settings& settings,
                          const std::filesystem::path& dataFolder, Prompter& prompter) {
    // Nothing edited: the keyboard, the key table and the files stay exactly as they are.
    if (!result.changed) return Status::success();
    {
        // A writer of the image like the device's read-out, under the same lock.
        const auto writers = settings.lockWriters();
        // The writers lock covers only the image changes; it is released before any file is
        // written.
        releaseDeletedMacros(result.deleted, settings);
        buildMacroSlots(library, settings.image);
    }

    std::string unsaved;
    // Collects one line per failed file, with its name and reason, so the second file is still
    // attempted when the first fails.
    const auto save = [&](const char* name, const Status& saved) {
        if (!saved) unsaved += std::string(name) + kReasonSeparator.str() + saved.error(interfaceLanguage()) + "\n";
    };
    save(kStateFileName, saveStateFile(dataFolder, settings, StateBlocks::Current));
    save(kMacroLibraryFileName, saveMacroLibraryFile(dataFolder, library.bytes()));
    if (unsaved.empty()) return Status::success();
    prompter.showMessage(kFilesNotSaved.str() + unsaved + kChangesKept.str(), macro_texts::kCaption,
                         PromptButtons::Ok, PromptIcon::Warning);
    return Status::failure(unsaved);
}

void settleMacrosAfterProfileLoad(const MacroLibrary& library, Settings& settings) {
    std::vector<std::size_t> free;
    const auto named = macroIndexesNamed(settings.image, settings.keyFunctionTable);
    // A record that a key in the loaded image names, but that the library no longer sends to the
    // keyboard, is freed; its keys get their factory function back before the slots are rebuilt.
    for (std::size_t i = 0; i < macro_layout::kRecordCount; ++i)
        if (named[i] && !macroReachesKeyboard(library, i)) free.push_back(i);
    releaseDeletedMacros(free, settings);
    buildMacroSlots(library, settings.image);
}

}  // namespace tarnholt
