#include <gtest/gtest.h>

#include "CaptionFit.h"
#include "mainwindow/EmulatorNote.h"
#include "mainwindow/MainWindowPainter.h"
#include "mainwindow/SettingsPanel.h"
#include "settings/SettingTexts.h"

namespace tarnholt {
namespace {

// The main window's drawn texts stay inside the room its picture leaves them, in both languages.
TEST(MainWindowCaptions, FitTheirBoxesInBothLanguages) {
    testing::expectCaptionsFit(mainWindowCaptions(), "main window");
    testing::expectCaptionsFit(std::span(&kEmulatorNote, 1), "main window");
}

// The panel's labels, each effect's name and each switch's captions among them, in both languages.
TEST(MainWindowCaptions, ThePanelsLabelsFitTheirBars) {
    const std::vector<PanelLabel> labels = settingsPanelLabels();
    ASSERT_GT(labels.size(), 20u);
    for (const PanelLabel& label : labels) {
        for (Language language : {Language::Chinese, Language::English}) {
            const char* shown = text(label.text, language);
            EXPECT_NE(*shown, '\0');
            EXPECT_LE(testing::drawnWidth(shown, label.height, "黑体"), label.room)
                << "settings panel: \"" << shown << "\" overflows its room of " << label.room
                << " px at x = " << label.x;
        }
    }
}

}  // namespace
}  // namespace tarnholt
