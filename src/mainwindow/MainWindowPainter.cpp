#include "mainwindow/MainWindowPainter.h"

#include <string>

#include "keycodes/KeyLayout.h"
#include "mainwindow/AccessibleAreas.h"
#include "mainwindow/KeyRects.h"
#include "mainwindow/SettingsPanel.h"

namespace tarnholt {

namespace {

constexpr const char* kFace = "黑体";
constexpr Colour kCaptionColour = 0x000000;
constexpr Colour kButtonColour = 0xFFFFFF;
constexpr Colour kNoticeColour = 0x40C0FF;  // RGB(255, 192, 64): stands out on the dark card

void copyKey(Canvas& canvas, const std::filesystem::path& lit, std::size_t key) {
    const HitRect& r = keyRects[key];
    if (r.empty()) return;  // not on the picture
    canvas.copyImageRect(lit, r.left, r.top, r.right - r.left, r.bottom - r.top, r.left + kKeyboardOriginX,
                         r.top + kKeyboardOriginY);
}

// The keyboard focus: a two-pixel frame just outside the focused area.
constexpr Colour kFocusMark = 0x00D7FF;  // 0xBBGGRR: gold, apart from the skin's red accent

void paintFocusMark(Canvas& canvas, const MainWindowState& state, const Settings& settings) {
    if (!state.focus) return;
    for (const AccessibleArea& area : accessibleAreas(state, settings)) {
        if (!(area.key == *state.focus) || !area.shown) continue;
        const int l = area.left - 2, t = area.top - 2, r = area.right + 3, b = area.bottom + 3;
        canvas.fillRect(l, t, r, t + 2, kFocusMark);
        canvas.fillRect(l, b - 2, r, b, kFocusMark);
        canvas.fillRect(l, t, l + 2, b, kFocusMark);
        canvas.fillRect(r - 2, t, r, b, kFocusMark);
    }
}

// Each footer caption starts 10 pixels into its 56-pixel button and keeps as much from its end.
constexpr int kFooterRoom = 40;
// The help overlay's rows end at its frame, 6 pixels in from its right edge.
constexpr int kHelpRowRoom = kHelpRight - 6 - 850;

enum CaptionIndex : std::size_t {
    kDriverUpdateCaption,
    kRestoreCaption,
    kCancelCaption,
    kSaveCaption,
    kReadOutCaption
};

constexpr Caption kCaptions[] = {
    {area_text::kDriverUpdate, 850, 50, kHelpRowRoom, 15, kFace},
    {area_text::kRestore, 810, 612, kFooterRoom, 15, kFace},
    {area_text::kCancel, 872, 612, kFooterRoom, 15, kFace},
    {area_text::kSave, 934, 612, kFooterRoom, 15, kFace},
    // Below the keyboard picture, clear of the footer's buttons.
    {{"正在读取键盘设置，请稍候……", "Reading the keyboard's settings, please wait…"},
     330,
     560,
     790 - 330,
     15,
     kFace},
};

}  // namespace

std::span<const Caption> mainWindowCaptions() {
    return kCaptions;
}

Size paintMainWindow(Canvas& canvas, const SkinFolders& folders, MainWindowState& state, Settings& settings,
                     SkinSliders& sliders) {
    const Size size = canvas.beginSurface(folders.image(kMainWindowPicture));
    canvas.drawImage(folders.image("button-help-normal.png"), 936, 5);
    if (state.helpShown) {
        canvas.drawImage(folders.image("HelpWindow.png"), kHelpLeft, kHelpTop);
        canvas.drawText(kMakerSiteShown, 850, 25, kCaptionColour, 15, kFace);
        drawCaption(canvas, kCaptions[kDriverUpdateCaption], kCaptionColour);
        canvas.drawText("Ver1.0", 850, 75, kCaptionColour, 15, kFace);
    }
    canvas.drawImage(folders.image("button-min-normal.png"), 957, 5);
    canvas.drawImage(folders.image("button-close-normal.png"), 978, 5);
    canvas.drawImage(folders.image("logo.png"), 19, 32);
    canvas.drawImage(folders.image("kb_BK.png"), kKeyboardOriginX, kKeyboardOriginY);

    const auto lit = folders.image("kb_hl.png");
    const auto disabled = folders.image(kDisabledKeysImage);
    if (state.currentKey != kNoKey && state.currentKey < keyRects.size())
        copyKey(canvas, lit, state.currentKey);
    for (std::size_t i = 0; i < keyRects.size(); ++i) {
        if (i == 96) {
            settings.keyMarks[i] = 0;
            continue;
        }
        // A disabled key has a mark of its own: it does nothing, which is not a new function.
        if (settings.keyMarks[i] != 0)
            copyKey(canvas, settings.image.keyEnabled(keySlot(i)) ? lit : disabled, i);
    }

    canvas.drawImage(folders.image("button-cancel-normal.png"), 800, 605);
    canvas.drawImage(folders.image("button-cancel-normal.png"), 862, 605);
    canvas.drawImage(folders.image("button-save-normal.png"), 924, 605);
    canvas.drawImage(folders.image("text.png"), 96, 610);
    canvas.drawImage(folders.image("Config.png"), 17, 603);
    for (CaptionIndex button : {kRestoreCaption, kCancelCaption, kSaveCaption})
        drawCaption(canvas, kCaptions[button], kButtonColour);

    if (state.readOutPending) drawCaption(canvas, kCaptions[kReadOutCaption], kNoticeColour);

    paintSettingsPanel(canvas, folders, state, settings.image, sliders);
    paintFocusMark(canvas, state, settings);
    return size;
}

}  // namespace tarnholt
