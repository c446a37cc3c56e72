#pragma once
// A main window host that records what the window logic asked of it, in order, and counts the
// repaints and the holds of the writers' lock.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "mainwindow/MainWindowHost.h"

namespace tarnholt::testing {

class RecordingHost : public MainWindowHost {
  public:
    std::vector<std::string> calls;
    int repaints = 0;
    int locks = 0;
    std::mutex writers;
    std::unique_lock<std::mutex> lockSettingsWriters() override {
        ++locks;
        return std::unique_lock<std::mutex>(writers);
    }
    void repaint() override { ++repaints; }
    void hideWindow() override { calls.push_back("hide"); }
    void startWindowMove() override { calls.push_back("move window"); }
    void closeWindow() override { calls.push_back("close"); }
    void restoreFactorySettings() override { calls.push_back("restore"); }
    void cancelChanges() override { calls.push_back("cancel"); }
    void saveChanges() override { calls.push_back("save"); }
    void openMacroManager() override { calls.push_back("macros"); }
    void openProfiles() override { calls.push_back("profiles"); }
    void openKeyDialog(std::uint8_t key) override { calls.push_back("key " + std::to_string(key)); }
    void startFirmwareUpdater() override { calls.push_back("updater"); }
};

}  // namespace tarnholt::testing
