// The three dialogs the main window opens: key assignment, macro manager, profiles.
#include "app/CVelmoraDlg.h"

#include <QDebug>
#include <QDir>

#include "common/UserMessages.h"
#include "controls/UserMessageEvent.h"
#include "dialogs/CConfigureDlg.h"
#include "dialogs/CKeyMap.h"
#include "dialogs/CMacroRecordDlg.h"
#include "exchange/WindowTransfer.h"
#include "keycodes/KeyLayout.h"
#include "macros/MacroManagerTexts.h"
#include "mainwindow/MacroManagerLaunch.h"
#include "mainwindow/UnreadableFiles.h"
#include "profiles/ProfileStore.h"

namespace tarnholt {

namespace {
constexpr Text kKeyAssignmentNotSaved{
    "按键设置未能保存到 keymap.bin，请检查数据文件夹是否可写。",
    "The key settings couldn't be saved to keymap.bin. Check that the data folder "
    "is writable."};
constexpr Text kKeyAssignmentCaption{"按键设置", "Key settings"};
}  // namespace

void CVelmoraDlg::openKeyDialog(std::uint8_t key) {
    if (key >= kKeyCount) return;
    keyResult_.currentKey = key;
    keyResult_.currentKeyCode = recordKeyCodes[key];
    // The key functions as last saved: whatever a cancelled dialog left in memory goes.
    if (const auto loaded = prepareKeyDialog(services_.folders.data, *settings_); !loaded)
        qWarning("Tarnholt: %s", loaded.error().c_str());
    if (!keyDialog_)
        keyDialog_ = std::make_unique<CKeyMap>(keyResult_, services_.images, services_.folders.program, this);
    const bool enabled = settings_->image.keyEnabled(keySlot(key));
    if (keyDialog_->run(settings_->keyFunctionTable[key], enabled, *macroLibrary_) != QDialog::Accepted)
        return;
    const Status finished =
        finishKeyAssignment(keyResult_, *settings_, services_.folders.data,
                            [this](SettingsImage& image) { buildMacroSlots(*macroLibrary_, image); });
    if (!finished) {
        // The detail is for the log; the user reads the window's language.
        qWarning("Tarnholt: %s", finished.error().c_str());
        services_.prompter.showMessage(kKeyAssignmentNotSaved, kKeyAssignmentCaption, PromptButtons::Ok,
                                       PromptIcon::Warning);
    }
    update();
}

void CVelmoraDlg::openMacroManager() {
    if (macroLibraryUnread_) {
        services_.prompter.showMessage(kMacroLibraryNotRead, macro_texts::kCaption, PromptButtons::Ok,
                                       PromptIcon::Warning);
        return;
    }
    CMacroRecordDlg dialog(folders_, services_.images, services_.prompter, this);
    if (dialog.run(*macroLibrary_,
                   macroKeyUseForManager(*settings_, profileFolder(services_.folders.data))) !=
        QDialog::Accepted)
        return;
    // A file that was not saved has been named to the user; memory keeps every change.
    if (const Status done = finishMacroManager(*macroLibrary_, dialog.managerResult(), *settings_,
                                               services_.folders.data, services_.prompter);
        !done) {
        qWarning("Tarnholt: %s", done.error().c_str());
    }
}

void CVelmoraDlg::openProfiles() {
    {
        const auto image = std::make_unique<SettingsImage>(settings_->image);
        const auto functions = std::make_unique<KeyFunctionTable>(settings_->keyFunctionTable);
        CConfigureDlg dialog(services_.folders, *settings_, services_.prompter, services_.images,
                             geometry().topLeft(), this);
        exchange::WindowConfigurationTransfer transfer(*settings_, *macroLibrary_, services_.folders.data,
                                                       services_.prompter, QDir::homePath().toStdString());
        dialog.setTransfer(&transfer);
        dialog.exec();
        // A loaded profile brings the slots of the day it was saved: the library's macros win.
        if (settings_->image != *image || settings_->keyFunctionTable != *functions)
            settleMacrosAfterProfileLoad(*macroLibrary_, *settings_);
    }
    // However the dialog closed, the window shows the configuration as it now is.
    services_.pacer.sleep(std::chrono::milliseconds(50));
    sendUserMessage(this, WM_SETTINGS_LOADED, 0, 1);
}

}  // namespace tarnholt
