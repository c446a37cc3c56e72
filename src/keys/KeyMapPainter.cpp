/*
 * Paints the key assignment dialog onto a Canvas in a fixed order, so later pictures cover earlier
 * ones: the background surface, the current key's text, the top buttons, the tab area, the disable
 * box and the bottom buttons with their captions. A local Painter joins each image name to the
 * image folder and draws all text in the captions' face and height. The tab area shows tab 0's
 * labels and hints or tab 3's action panel, as the logic's state decides. keyMapCaptions lists the
 * fixed captions the painting draws.
 */
#include "keys/KeyMapPainter.h"

#include <string>

#include "common/PathText.h"
#include "keycodes/KeyCodeTable.h"

namespace tarnholt {

namespace {

namespace c = keymap_captions;

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kGrey = 0xC0C0C0;  // RGB(192, 192, 192)
constexpr Colour kHintColour = 0x40C0FF;  // RGB(255, 192, 64)
constexpr int kTextHeight = c::kHeight;
constexpr std::string_view kFace = c::kFace;

// The cursor picture's x for each tab, indexed by activeTab(), which must stay within
// 0..kTabCount-1.
constexpr int kCursorX[kTabCount] = {35, 115, 200, 280};

class Painter {
  public:
    Painter(Canvas& canvas, const std::filesystem::path& folder) : canvas_(canvas), folder_(folder) {}
    void image(std::string_view name, int x, int y) { canvas_.drawImage(folder_ / pathFromUtf8(name), x, y); }
    void text(std::string_view text, int x, int y, Colour colour = kWhite) {
        canvas_.drawText(text, x, y, colour, kTextHeight, kFace);
    }
    void caption(const Caption& caption, Colour colour = kWhite) { drawCaption(canvas_, caption, colour); }
    // Shows the button's hover picture while buttonState(b) is true, otherwise its normal one, at
    // its rect's top-left corner.
    void button(const KeyMapLogic& logic, std::uint8_t b) {
        const KeyMapButton& button = kKeyMapButtons[b];
        image(logic.buttonState(b) ? button.hover : button.normal, button.rect.left, button.rect.top);
    }
    Canvas& canvas() { return canvas_; }

  private:
    Canvas& canvas_;
    // Held by reference, so the folder passed in must outlive the Painter; paintKeyMap's
    // imageFolder does.
    const std::filesystem::path& folder_;
};

// The path field runs from x 83 to 243, up to the browse button; the text starts at 85.
constexpr int kPathX = 85;
// 158 pixels of text room.
constexpr int kPathWidth = 243 - kPathX;

// A path shown as the field's box holds it: a name too long for the box loses characters after
// its leading "..", so its end (the file's name and extension) stays in sight.
std::string fitActionPath(Canvas& canvas, const std::string& shown) {
    // The path is returned unchanged when it fits. Otherwise a leading ".." is skipped so it is
    // never doubled, and one more leading character is dropped per try, with ".." put in front,
    // until a try fits. For example, a too-wide "abcdef.exe" tries "..bcdef.exe", then
    // "..cdef.exe", and so on. If nothing fits, only ".." is left.
    if (canvas.textWidth(shown, kTextHeight, kFace) <= kPathWidth) return shown;
    const std::string_view dots = "..";
    const std::size_t from = shown.rfind(dots, 0) == 0 ? dots.size() : 0;
    for (std::size_t i = from + 1; i < shown.size(); ++i) {
        // A byte of the form 10xxxxxx continues a UTF-8 character, so cutting there would split
        // it.
        if ((static_cast<unsigned char>(shown[i]) & 0xC0) == 0x80) continue;  // inside a character
        std::string fitted = std::string(dots) + shown.substr(i);
        if (canvas.textWidth(fitted, kTextHeight, kFace) <= kPathWidth) return fitted;
    }
    return std::string(dots);
}

// Every row first gets a disabled box, its label, its field and a browse button, with the hover
// picture for hoveredBrowseRow. The rows sit 30 pixels apart, so row 2's box is at y 132.
void paintActionPanel(Painter& p, const KeyMapLogic& logic) {
    p.image("宏-底.png", 15, 66);
    for (int row = 0; row < kActionRows; ++row) {
        const int d = 30 * row;
        p.image("disable.png", 15, 72 + d);
        p.caption(c::kRows[row]);
        p.image("高级功能.png", 83, 68 + d);
        p.image(logic.hoveredBrowseRow() == row ? "浏览02.png" : "浏览.png", 256, 68 + d);
    }
    // With a row selected, all boxes are redrawn so that only the selected one shows as enabled.
    if (const auto selected = logic.selectedRow())
        for (int row = 0; row < kActionRows; ++row)
            p.image(row == *selected ? "enable.png" : "Disable.png", 15, 72 + 30 * row);
    // The row holding an action is drawn last, so its path and enabled box win over the selection.
    if (const auto row = logic.actionRow()) {
        p.text(fitActionPath(p.canvas(), shortenActionPath(logic.result().actionPath)), kPathX, 69 + 30 * *row);
        p.image("enable.png", 15, 72 + 30 * *row);
    }
}

void paintTabArea(Painter& p, const KeyMapLogic& logic) {
    p.button(logic, keymap_buttons::kStrip);
    const int tab = logic.activeTab();
    p.image("cursor.png", kCursorX[tab], 30);
    for (int t = 0; t < kTabCount; ++t)
        p.caption(c::kTabs[t], t == tab ? kWhite : kGrey);
    // The media key hint appears only after a refused media key, and the desktop help only while
    // desktop keys are not captured.
    if (tab == 0) {
        p.caption(c::kSingleKey, kGrey);
        p.caption(c::kCombination, kGrey);
        if (logic.mediaKeyRefused()) p.caption(c::kMediaKeyHint, kHintColour);
        p.caption(c::kOtherKeys, kGrey);
        if (!logic.desktopKeysCaptured()) p.caption(c::kDesktopKeysHelp, kGrey);
    } else if (tab == 3) {
        paintActionPanel(p, logic);
    }
}

}  // namespace

void paintKeyMap(Canvas& canvas, const KeyMapLogic& logic, const std::filesystem::path& imageFolder) {
    Painter p(canvas, imageFolder);
    // The background is set before anything is drawn, so every later picture lands on it.
    canvas.beginSurface(imageFolder / pathFromUtf8(kKeyMapBackground));
    p.text(keymap_texts::kCurrentKey.str() + nameOf(logic.result().currentKeyCode), c::kCurrentKey.x,
           c::kCurrentKey.y);
    // Each button from kClose up to, but not including, kStrip; paintTabArea draws kStrip beneath
    // the tab cursor.
    for (std::uint8_t b = keymap_buttons::kClose; b < keymap_buttons::kStrip; ++b)
        p.button(logic, b);
    paintTabArea(p, logic);
    p.image(logic.keyDisabled() ? "Enable.png" : "Disable.png", 19, 251);
    p.caption(c::kDisableKey);
    // kRestore through kSave inclusive, with their captions drawn afterwards on top.
    for (std::uint8_t b = keymap_buttons::kRestore; b <= keymap_buttons::kSave; ++b)
        p.button(logic, b);
    p.caption(c::kRestore);
    p.caption(c::kCancel);
    p.caption(c::kSave);
}

std::vector<Caption> keyMapCaptions() {
    // Ten single captions come first, then the tab labels, then the row labels.
    std::vector<Caption> captions = {c::kCurrentKey, c::kSingleKey, c::kCombination, c::kMediaKeyHint,
                                     c::kOtherKeys,  c::kDesktopKeysHelp, c::kDisableKey, c::kRestore,
                                     c::kCancel,     c::kSave};
    captions.insert(captions.end(), c::kTabs.begin(), c::kTabs.end());
    captions.insert(captions.end(), c::kRows.begin(), c::kRows.end());
    return captions;
}

}  // namespace tarnholt
