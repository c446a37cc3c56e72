#include "mainwindow/MacroManagerLaunch.h"

#include <string>

#include "macros/MacroManagerTexts.h"
#include "settings/MacroLibraryFile.h"
#include "settings/StateFile.h"

namespace tarnholt {

Status finishMacroManager(const MacroLibrary& library, std::span<const MacroMove> moves, Settings& settings,
                          const std::filesystem::path& dataFolder, Prompter& prompter) {
    {
        // A writer of the image like the device's read-out, under the same lock.
        const auto writers = settings.lockWriters();
        rebindMacroKeys(moves, settings);
        buildMacroSlots(library, settings.image);
    }

    std::string unsaved;
    const auto save = [&](const char* name, const Status& saved) {
        if (!saved) unsaved += std::string(name) + "：" + saved.error() + "\n";
    };
    save(kStateFileName, saveStateFile(dataFolder, settings, StateBlocks::Current));
    save(kMacroLibraryFileName, saveMacroLibraryFile(dataFolder, library.bytes()));
    if (unsaved.empty()) return Status::success();
    prompter.showMessage(kFilesNotSaved + unsaved + kChangesKept, macro_texts::kCaption, PromptButtons::Ok,
                         PromptIcon::Warning);
    return Status::failure(unsaved);
}

}  // namespace tarnholt
