// The splash screen and the one-copy rule of the whole program.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include "app/CSplashScreen.h"
#include "app/CVelmoraApp.h"
#include "controls/SkinImages.h"

namespace tarnholt {
namespace {

TEST(SplashScreen, TakesThePictureSizeAndClosesOnThe52ndTick) {
    const QString folder = QStringLiteral(TARNHOLT_PROGRAM_FOLDER);
    CSplashScreen splash(folder);
    EXPECT_EQ(splash.size(), loadSkinImage(folder + "/png/SplashScreen.png").size());
    QElapsedTimer timer;
    timer.start();
    splash.exec();
    EXPECT_EQ(CSplashScreen::ticks(), 52);
    EXPECT_GE(timer.elapsed(), 51 * 20 - 20);
}

TEST(SplashScreen, WithoutItsPictureItHasNoSize) {
    QTemporaryDir empty;
    CSplashScreen splash(empty.path());
    EXPECT_EQ(splash.size(), QSize(0, 0));
}

// Runs the program against the emulator for a screenshot; its exit status and error output.
std::pair<int, QString> runProgram(const QString& screenshot, const QString& folder) {
    QProcess program;
    program.setProgram(QStringLiteral(TARNHOLT_PROGRAM_FOLDER "/Tarnholt"));
    program.setArguments({"--emulate", "--folder=" + folder, "--screenshot=" + screenshot});
    program.start();
    program.waitForFinished(30000);
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardError())};
}

TEST(SingleInstanceProgram, ASecondStartSaysSoAndEndsAndTheNextStartAfterwardsWorks) {
    QTemporaryDir dir;
    QFile::link(QStringLiteral(TARNHOLT_PROGRAM_FOLDER "/png"), dir.filePath("png"));
    QFile::link(QStringLiteral(TARNHOLT_PROGRAM_FOLDER "/resources"), dir.filePath("resources"));
    const QString shot = dir.filePath("main.png");
    {
        SingleInstance running;  // this process plays the first copy
        ASSERT_TRUE(running.acquire());
        const auto [status, errors] = runProgram(shot, dir.path());
        EXPECT_NE(status, 0);
        EXPECT_TRUE(errors.contains(QString::fromUtf8(kAlreadyRunning))) << errors.toStdString();
        EXPECT_FALSE(QFile::exists(shot));
    }
    const auto [status, errors] = runProgram(shot, dir.path());
    EXPECT_EQ(status, 0) << errors.toStdString();
    EXPECT_EQ(QImage(shot).size(), QSize(1000, 645));
}

}  // namespace
}  // namespace tarnholt
