#pragma once
// The three footer actions of the main window: restore factory settings, cancel, save. Device
// steps go through the DeviceLink; a step the keyboard did not confirm is told to the user and
// nothing is committed that the keyboard does not hold.

#include <filesystem>
#include <functional>
#include <string>

#include "common/InterfaceText.h"
#include "common/Prompter.h"
#include "common/Result.h"
#include "device/DeviceLink.h"
#include "macros/MacroLibrary.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/SkinSlider.h"
#include "settings/Settings.h"

namespace tarnholt {

inline constexpr Text kRestoreQuestion{"确认恢复至出厂设置吗？",
                                       "Reset the keyboard to its factory settings?"};
inline constexpr Text kRestoreCaption{"出厂设置", "Factory settings"};
inline constexpr Text kRestoreFailed{"键盘没有响应，未能恢复出厂设置。\n",
                                     "The keyboard didn't respond. Its factory settings weren't restored.\n"};
inline constexpr Text kSaveCaption{"保存", "Save"};
inline constexpr Text kSaveUnconfirmed{"键盘没有确认以下设置：",
                                       "The keyboard didn't confirm these settings: "};
inline constexpr Text kSaveRetryHint{"\n这些设置将在下次保存时重新发送。\n",
                                     "\nThey'll be sent again the next time you save.\n"};

struct FooterContext {
    Settings& settings;
    DeviceLink& link;
    SkinSliders& sliders;
    MainWindowState& state;
    Prompter& prompter;
    std::filesystem::path dataFolder;  // where the state file is written
    // Told when the window waits for the keyboard (true) and when it is done (false).
    std::function<void(bool)> busy = {};
    // The macro library the slots come from: a save first builds them from it, so the keyboard
    // plays what the library holds whatever was cancelled, restarted or loaded since.
    const MacroLibrary* macroLibrary = nullptr;
    // What the window says when no keyboard can be used (none found, or one this user may not
    // open); a save without a keyboard says it and keeps the changes.
    std::function<std::string()> keyboardMissing = {};
};

enum class FooterOutcome {
    Done,
    Declined,      // the user did not confirm
    DeviceFailed,  // the keyboard did not do it; the user was told
};

// Asks, resets the keyboard, reads it back, and starts the host side afresh (no marks, every key
// enabled, no key functions); then commits and writes the state file.
FooterOutcome restoreFactorySettings(FooterContext& context);
// Drops the edits since the last commit (the window hides itself first), puts the sliders back to
// the reverted values and writes the state file.
void cancelChanges(FooterContext& context);
// Writes the changed regions to the keyboard, commits what it confirmed and writes the state file.
// Without a keyboard it says so and nothing is committed: the changes wait for the next save.
FooterOutcome saveChanges(FooterContext& context);

}  // namespace tarnholt
