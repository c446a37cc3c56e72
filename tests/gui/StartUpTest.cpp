// The splash screen, the one-copy rule of the whole program, the check of the skin at start-up
// and the command-line tool leaving the keyboard to a running window.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <fstream>

#include "GuiTestSupport.h"

#include "app/CSplashScreen.h"
#include "app/SingleInstance.h"
#include "common/InstanceLock.h"
#include "controls/SkinImages.h"

namespace tarnholt {
namespace {

using testing::waitUntil;

// The splash is shown to its end with exec; the lower bound 51 * 20 - 20 = 1000 ms assumes about
// 20 ms between ticks and allows one tick of slack.
TEST(SplashScreen, TakesThePictureSizeAndClosesOnThe52ndTick) {
    const QString folder = QStringLiteral(TARNHOLT_PROGRAM_FOLDER);
    CSplashScreen splash(folder);
    EXPECT_EQ(splash.size(), loadSkinImage(folder + "/png/SplashScreen.png").size());
    QElapsedTimer timer;
    timer.start();
    splash.exec();
    // The tick count is static and is read after exec has returned.
    EXPECT_EQ(CSplashScreen::ticks(), 52);
    EXPECT_GE(timer.elapsed(), 51 * 20 - 20);
}

// An empty temporary folder has no png subfolder, so there is no splash picture to take a size
// from.
TEST(SplashScreen, WithoutItsPictureItHasNoSize) {
    QTemporaryDir empty;
    CSplashScreen splash(empty.path());
    EXPECT_EQ(splash.size(), QSize(0, 0));
}

// A runtime folder of the test's own for the instance lock, so no other test's or person's window
// is seen, and the lock location in it.
class PrivateRuntime {
  public:
    // Both the old value and whether it was set are kept, because qgetenv returns an empty value
    // for both an unset and an empty variable, and the destructor must restore the right one.
    PrivateRuntime() : old_(qgetenv("XDG_RUNTIME_DIR")), had_(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        qputenv("XDG_RUNTIME_DIR", dir_.path().toLocal8Bit());  // also for the processes started
    }
    ~PrivateRuntime() {
        if (had_) {
            qputenv("XDG_RUNTIME_DIR", old_);
        } else {
            qunsetenv("XDG_RUNTIME_DIR");
        }
    }
    // The lock path is computed while XDG_RUNTIME_DIR points at this object's folder.
    std::string lock() const { return instanceLockLocation().value(); }

  private:
    QTemporaryDir dir_;
    QByteArray old_;
    bool had_;
};

// A program folder that sees the build's skin.
class SkinnedFolder {
  public:
    // Links the build's three skin folders into a fresh temporary folder, so files the program
    // writes there (screenshots, state) stay out of the build without copying the skin.
    SkinnedFolder() {
        QFile::link(QStringLiteral(TARNHOLT_PROGRAM_FOLDER "/png"), dir_.filePath("png"));
        QFile::link(QStringLiteral(TARNHOLT_PROGRAM_FOLDER "/png-en"), dir_.filePath("png-en"));
        QFile::link(QStringLiteral(TARNHOLT_PROGRAM_FOLDER "/resources"), dir_.filePath("resources"));
    }
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

  private:
    QTemporaryDir dir_;
};

// status is the exit code after a normal exit and -1 after a crash or a timeout; errors holds
// standard error.
struct Finished {
    int status;
    QString errors;
};

// Runs a program to its end while this process keeps handling its own events (it may play the
// running window).
Finished runToEnd(const QString& program, const QStringList& arguments) {
    // A run that outlasts 30 seconds is killed and waited for, so no child outlives the test, and
    // it is reported as -1.
    QProcess process;
    process.start(program, arguments);
    waitUntil([&] { return process.state() == QProcess::NotRunning; }, 30000);
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        return {-1, QStringLiteral("did not end")};
    }
    // A crash maps to -1 so it can never be mistaken for exit code 0.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
}

const QString kWindow = QStringLiteral(TARNHOLT_PROGRAM_FOLDER "/Tarnholt");

// This process takes the instance lock and listens, so the started window finds the program
// already running; requests counts the show requests that arrive.
TEST(SingleInstanceProgram, ALaterStartBringsTheRunningWindowForwardAndEndsQuietly) {
    PrivateRuntime runtime;
    SkinnedFolder folder;
    SingleInstance running;  // this process plays the running window
    ASSERT_TRUE(running.acquire());
    ASSERT_TRUE(running.listen());
    int requests = 0;
    QObject::connect(&running, &SingleInstance::showRequested, [&] { ++requests; });

    // The later start must end with 0, raise exactly one show request and not print the
    // already-running message.
    const auto later = runToEnd(kWindow, {"--emulate", "--folder=" + folder.path()});
    EXPECT_EQ(later.status, 0) << later.errors.toStdString();
    EXPECT_EQ(requests, 1);
    EXPECT_FALSE(later.errors.contains(QString::fromUtf8(kAlreadyRunning.c_str())))
        << later.errors.toStdString();

    // A picture-only run does not disturb the window: it says so and ends.
    const QString shot = folder.filePath("main.png");
    // A screenshot run must instead fail with the already-running message, write no picture and
    // leave the request count at one.
    const auto pictured =
        runToEnd(kWindow, {"--emulate", "--folder=" + folder.path(), "--lang=zh_CN", "--screenshot=" + shot});
    EXPECT_NE(pictured.status, 0);
    EXPECT_TRUE(pictured.errors.contains(QString::fromUtf8(kAlreadyRunning.c_str())))
        << pictured.errors.toStdString();
    EXPECT_FALSE(QFile::exists(shot));
    EXPECT_EQ(requests, 1);
}

// The first instance takes the lock and lets it go at the end of its scope; the next start must
// then run fully, writing a screenshot at the main window's 1000 x 645.
TEST(SingleInstanceProgram, TheNextStartAfterTheFirstEndedWorks) {
    PrivateRuntime runtime;
    SkinnedFolder folder;
    const QString shot = folder.filePath("main.png");
    {
        SingleInstance first;
        ASSERT_TRUE(first.acquire());
    }
    const auto next = runToEnd(kWindow, {"--emulate", "--folder=" + folder.path(), "--screenshot=" + shot});
    EXPECT_EQ(next.status, 0) << next.errors.toStdString();
    // If no screenshot was written, the image is null with size 0 x 0 and the comparison fails.
    EXPECT_EQ(QImage(shot).size(), QSize(1000, 645));
}

// Two folders are tried: an empty one missing both pictures, and a skinned one whose png folder
// holds a valid main.png and a SplashScreen.png that is only text.
TEST(StartUp, WithoutTheWindowsPicturesItSaysWhichAndEnds) {
    PrivateRuntime runtime;
    QTemporaryDir empty;
    SkinnedFolder folder;
    // Removing the link leaves the build's png folder untouched, so a real folder can be created
    // in its place.
    QFile::remove(folder.filePath("png"));
    QDir(folder.path()).mkpath("png");
    QFile::copy(QStringLiteral(TARNHOLT_PROGRAM_FOLDER "/png/main.png"), folder.filePath("png/main.png"));
    std::ofstream(folder.filePath("png/SplashScreen.png").toStdString()) << "not a picture";
    for (const QString& dir : {empty.path(), folder.path()}) {
        const QString shot = dir + "/main-window.png";
        // In Chinese: the pictures above are the Chinese set's.
        const auto started =
            runToEnd(kWindow, {"--emulate", "--lang=zh_CN", "--folder=" + dir, "--screenshot=" + shot});
        EXPECT_EQ(started.status, 2) << started.errors.toStdString();
        EXPECT_TRUE(started.errors.contains("SplashScreen.png")) << started.errors.toStdString();
        // main.png is named only for the empty folder, because the skinned folder holds a good
        // copy of it.
        EXPECT_EQ(started.errors.contains("main.png"), dir == empty.path()) << started.errors.toStdString();
        EXPECT_FALSE(QFile::exists(shot));
    }
    // After both refused starts the lock is free, so a start that fails its check keeps nothing
    // holding it.
    EXPECT_FALSE(InstanceLock::isHeld(runtime.lock())) << "nothing left running";
}

TEST(SingleInstanceProgram, WhileTheWindowRunsTheCommandLineToolWritesNothing) {
    PrivateRuntime runtime;
    SkinnedFolder folder;
    const QString state = folder.filePath("kb.state");
    const QString cli = QStringLiteral(TARNHOLT_CLI);
    // Every tool run uses the same state file and the skinned folder.
    auto runCli = [&](QStringList arguments) {
        arguments.prepend("--folder=" + folder.path());
        arguments.prepend("--emulate=" + state);
        return runToEnd(cli, arguments);
    };
    // Reads the number after the brightness key in the JSON output (14 is that key text's length,
    // quotes, colon and space included) up to the next comma; -1 means the key was not found.
    auto brightness = [&] {
        QProcess show;
        show.start(cli, {"--emulate=" + state, "show", "--json"});
        show.waitForFinished(30000);
        const QString out = QString::fromUtf8(show.readAllStandardOutput());
        const auto at = out.indexOf("\"brightness\": ");
        return at < 0 ? -1 : out.mid(at + 14).section(',', 0, 0).toInt();
    };
    // Creates the state before the window starts; the check below expects brightness 50 in it.
    ASSERT_EQ(runCli({"profile", "new"}).status, 0);

    QProcess window;
    window.start(kWindow, {"--emulate=" + state, "--folder=" + folder.path()});
    // Waits until the window holds the lock, printing the window's standard error if it never
    // does.
    ASSERT_TRUE(waitUntil([&] { return InstanceLock::isHeld(runtime.lock()); }, 30000))
        << QString::fromUtf8(window.readAllStandardError()).toStdString();

    // Commands that write the state must be refused with status 4 and the running-window message;
    // commands that only read must still succeed with 0.
    struct Case {
        QStringList arguments;
        int status;
    } const cases[] = {
        {{"set", "brightness=20"}, 4},
        {{"factory-reset"}, 4},
        {{"assign", "0", "disable"}, 4},
        {{"profile", "load", "Profile_1"}, 4},
        {{"show"}, 0},
        {{"version"}, 0},
        {{"profile", "list"}, 0},
    };
    for (const auto& c : cases) {
        const auto ran = runCli(c.arguments);
        EXPECT_EQ(ran.status, c.status) << c.arguments.join(' ').toStdString() << ": " << ran.errors.toStdString();
        if (c.status == 4) {
            EXPECT_TRUE(ran.errors.contains("window is running")) << ran.errors.toStdString();
        }
    }
    // The value is still what the state held before the refused set.
    EXPECT_EQ(brightness(), 50) << "the refused set wrote nothing";

    // Once the window is gone the same set succeeds and reads back 20, so the earlier refusals
    // came from the running window alone.
    window.kill();
    window.waitForFinished();
    const auto after = runCli({"set", "brightness=20"});
    EXPECT_EQ(after.status, 0) << after.errors.toStdString();
    EXPECT_EQ(brightness(), 20);
}

}  // namespace
}  // namespace tarnholt
