/*
 * Paints the window's settings panel from the same layout the hot zones use. layoutSettingsPanel
 * turns the collapse flags into section tops. paintSettingsPanel paints lighting, macro manager,
 * game mode with Win Lock, key response and report rate, then any open list last. Painting also
 * shows and hides slider widgets through SkinSliders, and records in the state where the
 * report-rate slider was placed.
 */
#include "mainwindow/SettingsPanel.h"

#include <string>

namespace tarnholt {

std::string responseListText(int line) {
    return kKeyResponseSetting.unitText(static_cast<std::uint8_t>(kKeyResponseSetting.min + line), "");
}

namespace {

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kListLine = 0x3B3B3B;
constexpr Colour kListHover = 0x000050;
constexpr const char* kFace = "黑体";
// Left edge of every section background and header image.
constexpr int kPanelLeft = 19;
// Effects from this code up have no speed, as the all-on effect.
constexpr std::uint8_t kFirstEffectWithoutSpeed = 50;

// Direction buttons, left to right: top, bottom, right, left.
struct DirectionButton {
    // Spliced into the image names, as in Direction-T-Disable.png and Direction-T-Enable.png.
    const char* side;
    int x;
    WaveDirection direction;
};
constexpr std::array<DirectionButton, 4> kDirectionButtons = {{{"T", 29, WaveDirection::Top},
                                                               {"B", 79, WaveDirection::Bottom},
                                                               {"R", 129, WaveDirection::Right},
                                                               {"L", 179, WaveDirection::Left}}};

// A header, caption or bar text ends before the bar's arrow at the panel's right.
constexpr int kLabelEnd = 232;
// A slider's right end caption ends at the panel's edge.
constexpr int kPanelRight = 262;

// Each width runs from the label's x to kLabelEnd: an x of 30 gives a width of 202, ending at 232.
// The last value is the text height.
constexpr PanelLabel kLightingLabel{TextId::Lighting, 30, kLabelEnd - 30, 15};
constexpr PanelLabel kEffectLabel{kEffectSetting.caption, 28, kLabelEnd - 28, 15};
// Its text is filled in per choice by settingsPanelLabels; painting uses only its x and height.
constexpr PanelLabel kEffectChoiceLabel{TextId::None, 28, kLabelEnd - 28, 14};  // the effect's name
constexpr PanelLabel kDirectionLabel{kDirectionSetting.caption, 29, kLabelEnd - 29, 15};
constexpr PanelLabel kMacroManagerLabel{TextId::MacroManager, 29, kLabelEnd - 29, 15};
constexpr PanelLabel kGameHeaderLabel{TextId::GameModeAndWinLock, 28, kLabelEnd - 28, 15};
constexpr PanelLabel kKeyResponseLabel{kKeyResponseSetting.caption, 30, kLabelEnd - 30, 15};
constexpr PanelLabel kReportRateLabel{kReportRateSetting.caption, 30, kLabelEnd - 30, 15};

// A slider's caption above it and its two ends below.
struct SliderLabels {
    PanelLabel caption, lowEnd, highEnd;
};
// The caption spans x 28 to kLabelEnd. The low end takes 100 pixels from x 30, and the high end
// takes the 32 pixels from 230 to the panel's edge; all are 13 high.
constexpr SliderLabels sliderLabels(const SettingDescriptor& setting) {
    return {{setting.caption, 28, kLabelEnd - 28, 13},
            {setting.lowEnd, 30, 100, 13},
            {setting.highEnd, 230, kPanelRight - 230, 13}};
}

// A switch's radio pair: the "on" button left, the "off" button right, each with its caption up
// to the next button.
struct RadioPair {
    const SettingDescriptor& setting;
    int onX, offX;
    PanelLabel on, off;
};
// Each caption ends 2 pixels before what follows it. For game mode, the on caption runs from 43 to
// 76 (width 33) and the off caption from 94 to 142. choiceFor(1) and choiceFor(0) are
// dereferenced, so the setting needs both choices.
RadioPair radioPairAt(const SettingDescriptor& setting, int onX, int offX, int onCaptionX, int offCaptionX,
                      int nextX) {
    return {setting,
            onX,
            offX,
            {setting.choiceFor(1)->label, onCaptionX, offX - 2 - onCaptionX, 13},
            {setting.choiceFor(0)->label, offCaptionX, nextX - 2 - offCaptionX, 13}};
}
const RadioPair kGameModePair = radioPairAt(kGameModeSetting, 27, 78, 43, 94, 144);
// Win Lock starts at 144, game mode's nextX, so the two pairs share one row; a nextX of
// kPanelRight + 2 ends its off caption at 262.
const RadioPair kWinLockPair = radioPairAt(kWinLockSetting, 144, 198, 161, 213, kPanelRight + 2);

void label(Canvas& canvas, const char* text, int x, int y, int height) {
    canvas.drawText(text, x, y, kWhite, height, kFace);
}
// Only x and height reach drawText; the width is carried for settingsPanelLabels.
void label(Canvas& canvas, const PanelLabel& placed, int y) {
    label(canvas, text(placed.text), placed.x, y, placed.height);
}

void radioPair(Canvas& canvas, const SkinFolders& folders, const RadioPair& pair, const SettingsImage& image,
               int y) {
    // Any nonzero value counts as on. Enable.png marks the chosen button and Disable.png the
    // other, and both captions sit 2 pixels above the buttons.
    const bool on = pair.setting.get(image) != 0;
    canvas.drawImage(folders.image(on ? "Enable.png" : "Disable.png"), pair.onX, y);
    canvas.drawImage(folders.image(on ? "Disable.png" : "Enable.png"), pair.offX, y);
    label(canvas, pair.on, y - 2);
    label(canvas, pair.off, y - 2);
}

void paintLighting(Canvas& canvas, const SkinFolders& folders, const MainWindowState& state,
                   SettingsImage& image, SkinSliders& sliders) {
    canvas.drawImage(folders.image("itemBK.png"), kPanelLeft, 110);
    label(canvas, kLightingLabel, 112);
    // A collapsed section hides both lighting sliders and paints nothing below its header.
    if (state.lightingCollapsed) {
        sliders.setVisible(kSpeedSlider, false);
        sliders.setVisible(kBrightnessSlider, false);
        return;
    }
    canvas.drawImage(folders.image("LEDEffect_open.png"), kPanelLeft, 130);
    label(canvas, kEffectLabel, 137);
    canvas.drawImage(folders.image("灯光选项条.png"), 28, 158);

    const std::uint8_t effect = kEffectSetting.get(image);
    // Speed applies only to effects below code 50 other than all-on; for any other effect the
    // speed slider is hidden.
    if (effect != code(LightEffect::AllOn) && effect < kFirstEffectWithoutSpeed) {
        applySlider(kSpeedSlider, canvas, folders, image, sliders);
        // With the effect list open, the slider is still applied but is neither made visible here
        // nor labelled.
        if (!state.effectListOpen) {
            sliders.setVisible(kSpeedSlider, true);
            constexpr SliderLabels speed = sliderLabels(kSpeedSetting);
            label(canvas, speed.caption, 265);
            label(canvas, speed.lowEnd, 295);
            label(canvas, speed.highEnd, 295);
        }
    } else {
        sliders.setVisible(kSpeedSlider, false);
    }

    constexpr SliderLabels brightness = sliderLabels(kBrightnessSetting);
    // The brightness labels are drawn even with the effect list open; paintSettingsPanel paints
    // that list afterwards.
    label(canvas, brightness.caption, 217);
    label(canvas, brightness.lowEnd, 247);
    label(canvas, brightness.highEnd, 247);
    if (!state.effectListOpen) {
        sliders.setVisible(kBrightnessSlider, true);
        applySlider(kBrightnessSlider, canvas, folders, image, sliders);
    } else {
        sliders.setVisible(kBrightnessSlider, false);
    }

    // All four direction buttons are drawn disabled, then the one matching the stored direction is
    // redrawn enabled; a value that matches none leaves all four disabled.
    if (effect == code(LightEffect::Wave)) {
        label(canvas, kDirectionLabel, 177);
        for (const auto& button : kDirectionButtons) {
            canvas.drawImage(folders.image(std::string("Direction-") + button.side + "-Disable.png"),
                             button.x, 197);
        }
        for (const auto& button : kDirectionButtons) {
            if (code(button.direction) == kDirectionSetting.get(image)) {
                canvas.drawImage(folders.image(std::string("Direction-") + button.side + "-Enable.png"),
                                 button.x, 197);
            }
        }
    }

    // A code without a name shows no name.
    for (const auto& choice : kEffectSetting.choices) {
        if (effect == choice.value)
            label(canvas, text(choice.label), kEffectChoiceLabel.x, 158, kEffectChoiceLabel.height);
    }
}

template <typename LineText>
void paintList(Canvas& canvas, int left, int top, int lines, std::uint8_t hover, int textX, int textHeight,
               LineText lineText) {
    for (int i = 0; i < lines; ++i) {
        // Rows are kListLineHeight tall and 220 wide. The hover value is compared as an int, so
        // kNoLine (255) highlights no row unless the list has that many lines.
        const int y = top + kListLineHeight * i;
        canvas.fillRect(left, y, left + 220, y + kListLineHeight, i == hover ? kListHover : kListLine);
        // Held in a named string so that c_str stays valid through drawText.
        const std::string line = lineText(i);
        canvas.drawText(line.c_str(), textX, y, kWhite, textHeight, kFace);
    }
}

}  // namespace

// Eleven fixed placements, three per slider for speed and brightness, and one per effect choice
// carrying that choice's text. The response value and the list lines are drawn from runtime
// strings and are not included.
std::vector<PanelLabel> settingsPanelLabels() {
    std::vector<PanelLabel> labels = {kLightingLabel,     kEffectLabel,     kDirectionLabel,
                                      kMacroManagerLabel, kGameHeaderLabel, kKeyResponseLabel,
                                      kReportRateLabel,   kGameModePair.on, kGameModePair.off,
                                      kWinLockPair.on,    kWinLockPair.off};
    for (const SettingDescriptor* slider : {&kSpeedSetting, &kBrightnessSetting}) {
        const SliderLabels placed = sliderLabels(*slider);
        labels.insert(labels.end(), {placed.caption, placed.lowEnd, placed.highEnd});
    }
    for (const SettingChoice& choice : kEffectSetting.choices) {
        PanelLabel named = kEffectChoiceLabel;
        named.text = choice.label;
        labels.push_back(named);
    }
    return labels;
}

PanelLayout layoutSettingsPanel(const MainWindowState& state) {
    // Section heights, collapsed or open: lighting 30 or 200, game 48 or 80, response 40 or 80.
    // The report flag moves nothing because that section is last.
    const int hL = state.lightingCollapsed ? 30 : 200;
    const int hG = state.gameCollapsed ? 48 : 80;
    const int hR = state.responseCollapsed ? 40 : 80;
    PanelLayout layout;
    // With all sections collapsed: M 140, G 188, R 236, P 276 and T 63. Opening lighting moves
    // each of M, G, R, P and T down by 170, giving M 310, G 358, R 406, P 446 and T 233.
    layout.M = 110 + hL;
    layout.G = 158 + hL;
    layout.R = 158 + hL + hG;
    layout.P = 158 + hL + hG + hR;
    layout.T = hL + hG - 15;
    return layout;
}

void paintSettingsPanel(Canvas& canvas, const SkinFolders& folders, MainWindowState& state,
                        SettingsImage& image, SkinSliders& sliders) {
    const PanelLayout layout = layoutSettingsPanel(state);
    paintLighting(canvas, folders, state, image, sliders);

    canvas.drawImage(folders.image("MacroManagementBK.png"), kPanelLeft, layout.M);
    canvas.drawImage(folders.image("宏管理器按钮-3.png"), 28, layout.M + 10);
    label(canvas, kMacroManagerLabel, layout.M + 12);

    const int G = layout.G;
    canvas.drawImage(folders.image(state.gameCollapsed ? "gamemode_Close.png" : "gamemode_open.png"),
                     kPanelLeft, G);
    label(canvas, kGameHeaderLabel, G + 3);
    if (!state.gameCollapsed) {
        radioPair(canvas, folders, kGameModePair, image, G + 33);
        radioPair(canvas, folders, kWinLockPair, image, G + 33);
    }

    const int R = layout.R;
    canvas.drawImage(
        folders.image(state.responseCollapsed ? "responsetime_close.png" : "responsetime_open.png"),
        kPanelLeft, R);
    label(canvas, kKeyResponseLabel, R + 2);
    if (!state.responseCollapsed) {
        canvas.drawImage(folders.image("灯光选项条.png"), 28, R + 28);
        const std::string value = kKeyResponseSetting.unitText(kKeyResponseSetting.get(image));
        label(canvas, value.c_str(), 100, R + 28, 15);
    }

    const int P = layout.P;
    if (state.reportCollapsed) {
        canvas.drawImage(folders.image("reportrate_Close.png"), kPanelLeft, P);
        label(canvas, kReportRateLabel, P + 2);
        sliders.setVisible(kReportRateSlider, false);
    } else {
        canvas.drawImage(folders.image("reportrate_Open.png"), kPanelLeft, P);
        label(canvas, kReportRateLabel, P + 2);
        // reportSliderTop starts empty, so the first open always places the slider; after that it
        // moves only when a section above has changed height.
        if (state.reportSliderTop != P) {
            sliders.move(kReportRateSlider, 28, P + 23);
            state.reportSliderTop = P;
        }
        applySlider(kReportRateSlider, canvas, folders, image, sliders);
        sliders.setVisible(kReportRateSlider, true);
    }

    // An open list hides both lighting sliders again. This undoes paintLighting, which shows
    // brightness whenever the effect list is closed, including when only the response list is
    // open.
    if (state.effectListOpen) {
        sliders.setVisible(kSpeedSlider, false);
        sliders.setVisible(kBrightnessSlider, false);
        // Line i shows effect choice i, so kEffectLines must not exceed the number of choices.
        paintList(canvas, 28, kEffectListTop, kEffectLines, state.effectHover, 28, 15,
                  [](int line) { return std::string(text(kEffectSetting.choices[static_cast<std::size_t>(line)].label)); });
    }
    if (state.responseListOpen) {
        sliders.setVisible(kSpeedSlider, false);
        sliders.setVisible(kBrightnessSlider, false);
        paintList(canvas, 27, layout.T, kResponseLines, state.responseHover, 97, 16, responseListText);
    }
}

}  // namespace tarnholt
