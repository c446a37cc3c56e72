#pragma once
// Helpers of the widget tests: waiting in the event loop, and a throw-away program folder that
// sees the generated skin.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "app/AppServices.h"
#include "controls/SkinImages.h"
#include "device/emulator/KeyboardEmulator.h"
#include "fakes/FakePrompter.h"
#include "fakes/FakeShellLauncher.h"
#include "fakes/VirtualPacer.h"

namespace tarnholt::testing {

// Runs the event loop until the condition holds or the bound passes; whether it held.
inline bool waitUntil(const std::function<bool()>& condition, int boundMs = 3000) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > boundMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

// A fresh program folder whose png/, png-en/ and resources/ are the build's skin.
class ProgramFolder {
  public:
    ProgramFolder() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                (std::string("tarnholt-gui-") + test->test_suite_name() + "-" + test->name());
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        const std::filesystem::path built = TARNHOLT_PROGRAM_FOLDER;
        std::filesystem::create_directory_symlink(built / "png", path_ / "png");
        std::filesystem::create_directory_symlink(built / "png-en", path_ / "png-en");
        std::filesystem::create_directory_symlink(built / "resources", path_ / "resources");
        std::filesystem::copy_file(built / "VER.bin", path_ / "VER.bin");
    }
    ~ProgramFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// What a main window needs, around the emulator with a virtual pacer, a fake shell and prompter.
struct EmulatedServices {
    ProgramFolder folder;
    VirtualPacer pacer;
    KeyboardEmulator emulator{EmulatorOptions{.pacer = &pacer, .stateFile = {}}};
    FakeShellLauncher shell;
    FakePrompter prompter;
    CachedSkinImages images;
    AppServices services{.folders = {folder.path(), folder.path()},
                         .backend = emulator,
                         .pacer = pacer,
                         .shell = shell,
                         .prompter = prompter,
                         .images = images,
                         .runSplash = {},
                         .trayAvailable = true,
                         .arrivalSettle = std::chrono::milliseconds(1)};
};

}  // namespace tarnholt::testing
