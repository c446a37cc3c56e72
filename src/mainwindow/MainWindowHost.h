#pragma once
// What the main window's click router asks of the window around it. The Qt window carries the
// requests out; tests record them.

#include <cstdint>
#include <mutex>

namespace tarnholt {

class MainWindowHost {
  public:
    virtual ~MainWindowHost() = default;
    // Schedules a full repaint (the toolkit coalesces several into one).
    virtual void repaint() = 0;
    virtual void hideWindow() = 0;
    // Lets the system move the window with the pointer, as a drag of a title bar would.
    virtual void startWindowMove() = 0;
    // The close button: the state file from the shadows, then the application ends.
    virtual void closeWindow() = 0;
    // The three footer actions.
    virtual void restoreFactorySettings() = 0;
    virtual void cancelChanges() = 0;
    virtual void saveChanges() = 0;
    // The dialogs opened from the main window.
    virtual void openMacroManager() = 0;
    virtual void openProfiles() = 0;
    virtual void openKeyDialog(std::uint8_t key) = 0;
    // Held while the router writes the settings image: the lock of every other writer (the
    // device's read-out among them). None by default.
    virtual std::unique_lock<std::mutex> lockSettingsWriters() { return {}; }
    // The help overlay's 驱动更新: the firmware updater, or how to update without one.
    virtual void startFirmwareUpdater() = 0;
};

}  // namespace tarnholt
