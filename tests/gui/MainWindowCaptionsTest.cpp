#include <gtest/gtest.h>

#include "CaptionFit.h"
#include "mainwindow/EmulatorNote.h"
#include "mainwindow/MainWindowPainter.h"

namespace tarnholt {
namespace {

// The main window's drawn texts stay inside the room its picture leaves them, in both languages.
TEST(MainWindowCaptions, FitTheirBoxesInBothLanguages) {
    testing::expectCaptionsFit(mainWindowCaptions(), "main window");
    testing::expectCaptionsFit(std::span(&kEmulatorNote, 1), "main window");
}

}  // namespace
}  // namespace tarnholt
