#include "mainwindow/FooterActions.h"

#include <algorithm>
#include <string>
#include <utility>

#include "device/DeviceRegions.h"
#include "keycodes/KeyLayout.h"
#include "settings/StateFile.h"

namespace tarnholt {

namespace {
constexpr Text kRegionSeparator{"、", ", "};
}  // namespace

namespace {

void saveCurrentState(FooterContext& context) {
    // A state file that cannot be written is not shown: the configuration itself is intact.
    (void)saveStateFile(context.dataFolder, context.settings, StateBlocks::Current);
}

// Marks the window busy for the life of the object.
class Busy {
  public:
    explicit Busy(const std::function<void(bool)>& busy) : busy_(busy) {
        if (busy_) busy_(true);
    }
    ~Busy() {
        if (busy_) busy_(false);
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

  private:
    const std::function<void(bool)>& busy_;
};

}  // namespace

FooterOutcome restoreFactorySettings(FooterContext& context) {
    if (context.prompter.showMessage(kRestoreQuestion, kRestoreCaption, PromptButtons::OkCancel) !=
        PromptAnswer::Ok) {
        return FooterOutcome::Declined;
    }
    MainWindowState& state = context.state;
    state.lightingCollapsed = state.gameCollapsed = state.responseCollapsed = state.reportCollapsed = true;
    bool reset = false;
    {
        Busy busy(context.busy);
        reset = context.link.factoryReset() && context.link.readAllSettings();
    }
    // Without a keyboard that reset and was read back, the host side stays as it is: resetting
    // it alone would commit a state the keyboard does not hold.
    if (!reset) {
        context.prompter.showMessage(kRestoreFailed, kRestoreCaption, PromptButtons::Ok, PromptIcon::Warning);
        return FooterOutcome::DeviceFailed;
    }
    Settings& settings = context.settings;
    setSlidersFromImage(settings.image, context.sliders);
    {
        auto writers = settings.lockWriters();
        settings.keyMarks.fill(0);
        std::ranges::fill(settings.image.keyEnableBits(), 0xFF);
        std::ranges::fill(settings.keyFunctionTable.bytes(), 0);
        refillKeyCodes(settings.keyFunctionTable);
        settings.commit();
    }
    saveCurrentState(context);
    return FooterOutcome::Done;
}

void cancelChanges(FooterContext& context) {
    Settings& settings = context.settings;
    {
        auto writers = settings.lockWriters();
        settings.revert();
    }
    // The sliders show the reverted values; left as they were, the next paint would store the
    // cancelled positions back into the image.
    setSlidersFromImage(settings.image, context.sliders);
    settings.computeKeyMarks();
    saveCurrentState(context);
}

FooterOutcome saveChanges(FooterContext& context) {
    if (context.macroLibrary) buildMacroSlots(*context.macroLibrary, context.settings.image);
    SyncResult result;
    {
        Busy busy(context.busy);
        result = context.link.syncToDevice();
    }
    if (result.outcome == SyncResult::Outcome::NotConnected) {
        saveCurrentState(context);
        const std::string text = context.keyboardMissing ? context.keyboardMissing() : result.error;
        context.prompter.showMessage(text, kSaveCaption, PromptButtons::Ok, PromptIcon::Warning);
        return FooterOutcome::DeviceFailed;
    }
    if (!result.ok()) {
        // The image stays uncommitted where the keyboard did not confirm, so the next save sends
        // those regions again; the key functions stay uncommitted with them. The link names the
        // regions in English for logs; the user reads their captions.
        std::string text = kSaveUnconfirmed.str();
        for (std::size_t i = 0; i < result.unconfirmed.size(); ++i) {
            if (i > 0) text += kRegionSeparator;
            text += regionCaption(result.unconfirmed[i]);
        }
        text += kSaveRetryHint;
        saveCurrentState(context);
        context.prompter.showMessage(text, kSaveCaption, PromptButtons::Ok, PromptIcon::Warning);
        return FooterOutcome::DeviceFailed;
    }
    {
        auto writers = context.settings.lockWriters();
        context.settings.commit();
    }
    saveCurrentState(context);
    return FooterOutcome::Done;
}

}  // namespace tarnholt
