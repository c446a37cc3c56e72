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
constexpr int kPanelLeft = 19;
// Effects from this code up have no speed, as the all-on effect.
constexpr std::uint8_t kFirstEffectWithoutSpeed = 50;

// Direction buttons, left to right: top, bottom, right, left.
struct DirectionButton {
    const char* side;
    int x;
    WaveDirection direction;
};
constexpr std::array<DirectionButton, 4> kDirectionButtons = {{{"T", 29, WaveDirection::Top},
                                                               {"B", 79, WaveDirection::Bottom},
                                                               {"R", 129, WaveDirection::Right},
                                                               {"L", 179, WaveDirection::Left}}};

void label(Canvas& canvas, const char* text, int x, int y, int height) {
    canvas.drawText(text, x, y, kWhite, height, kFace);
}
void label(Canvas& canvas, TextId id, int x, int y, int height) {
    label(canvas, text(id), x, y, height);
}

// A switch's radio pair: the "on" button left, the "off" button right, each with its caption.
void radioPair(Canvas& canvas, const SkinFolders& folders, const SettingDescriptor& setting,
               const SettingsImage& image, int onX, int offX, int captionOnX, int captionOffX, int y) {
    const bool on = setting.get(image) != 0;
    canvas.drawImage(folders.image(on ? "Enable.png" : "Disable.png"), onX, y);
    canvas.drawImage(folders.image(on ? "Disable.png" : "Enable.png"), offX, y);
    label(canvas, setting.choiceFor(1)->label, captionOnX, y - 2, 13);
    label(canvas, setting.choiceFor(0)->label, captionOffX, y - 2, 13);
}

void paintLighting(Canvas& canvas, const SkinFolders& folders, const MainWindowState& state,
                   SettingsImage& image, SkinSliders& sliders) {
    canvas.drawImage(folders.image("itemBK.png"), kPanelLeft, 110);
    label(canvas, TextId::Lighting, 30, 112, 15);
    if (state.lightingCollapsed) {
        sliders.setVisible(kSpeedSlider, false);
        sliders.setVisible(kBrightnessSlider, false);
        return;
    }
    canvas.drawImage(folders.image("LEDEffect_open.png"), kPanelLeft, 130);
    label(canvas, kEffectSetting.caption, 28, 137, 15);
    canvas.drawImage(folders.image("灯光选项条.png"), 28, 158);

    const std::uint8_t effect = kEffectSetting.get(image);
    if (effect != code(LightEffect::AllOn) && effect < kFirstEffectWithoutSpeed) {
        applySlider(kSpeedSlider, canvas, folders, image, sliders);
        if (!state.effectListOpen) {
            sliders.setVisible(kSpeedSlider, true);
            label(canvas, kSpeedSetting.caption, 28, 265, 13);
            label(canvas, kSpeedSetting.lowEnd, 30, 295, 13);
            label(canvas, kSpeedSetting.highEnd, 230, 295, 13);
        }
    } else {
        sliders.setVisible(kSpeedSlider, false);
    }

    label(canvas, kBrightnessSetting.caption, 28, 217, 13);
    label(canvas, kBrightnessSetting.lowEnd, 30, 247, 13);
    label(canvas, kBrightnessSetting.highEnd, 230, 247, 13);
    if (!state.effectListOpen) {
        sliders.setVisible(kBrightnessSlider, true);
        applySlider(kBrightnessSlider, canvas, folders, image, sliders);
    } else {
        sliders.setVisible(kBrightnessSlider, false);
    }

    if (effect == code(LightEffect::Wave)) {
        label(canvas, kDirectionSetting.caption, 29, 177, 15);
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
        if (effect == choice.value) label(canvas, choice.label, 28, 158, 14);
    }
}

template <typename LineText>
void paintList(Canvas& canvas, int left, int top, int lines, std::uint8_t hover, int textX, int textHeight,
               LineText lineText) {
    for (int i = 0; i < lines; ++i) {
        const int y = top + kListLineHeight * i;
        canvas.fillRect(left, y, left + 220, y + kListLineHeight, i == hover ? kListHover : kListLine);
        const std::string line = lineText(i);
        canvas.drawText(line.c_str(), textX, y, kWhite, textHeight, kFace);
    }
}

}  // namespace

PanelLayout layoutSettingsPanel(const MainWindowState& state) {
    const int hL = state.lightingCollapsed ? 30 : 200;
    const int hG = state.gameCollapsed ? 48 : 80;
    const int hR = state.responseCollapsed ? 40 : 80;
    PanelLayout layout;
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
    label(canvas, TextId::MacroManager, 29, layout.M + 12, 15);

    const int G = layout.G;
    canvas.drawImage(folders.image(state.gameCollapsed ? "gamemode_Close.png" : "gamemode_open.png"),
                     kPanelLeft, G);
    label(canvas, TextId::GameModeAndWinLock, 28, G + 3, 15);
    if (!state.gameCollapsed) {
        radioPair(canvas, folders, kGameModeSetting, image, 27, 78, 43, 94, G + 33);
        radioPair(canvas, folders, kWinLockSetting, image, 144, 198, 161, 213, G + 33);
    }

    const int R = layout.R;
    canvas.drawImage(
        folders.image(state.responseCollapsed ? "responsetime_close.png" : "responsetime_open.png"),
        kPanelLeft, R);
    label(canvas, kKeyResponseSetting.caption, 30, R + 2, 15);
    if (!state.responseCollapsed) {
        canvas.drawImage(folders.image("灯光选项条.png"), 28, R + 28);
        const std::string value = kKeyResponseSetting.unitText(kKeyResponseSetting.get(image));
        label(canvas, value.c_str(), 100, R + 28, 15);
    }

    const int P = layout.P;
    if (state.reportCollapsed) {
        canvas.drawImage(folders.image("reportrate_Close.png"), kPanelLeft, P);
        label(canvas, kReportRateSetting.caption, 30, P + 2, 15);
        sliders.setVisible(kReportRateSlider, false);
    } else {
        canvas.drawImage(folders.image("reportrate_Open.png"), kPanelLeft, P);
        label(canvas, kReportRateSetting.caption, 30, P + 2, 15);
        if (state.reportSliderTop != P) {
            sliders.move(kReportRateSlider, 28, P + 23);
            state.reportSliderTop = P;
        }
        applySlider(kReportRateSlider, canvas, folders, image, sliders);
        sliders.setVisible(kReportRateSlider, true);
    }

    if (state.effectListOpen) {
        sliders.setVisible(kSpeedSlider, false);
        sliders.setVisible(kBrightnessSlider, false);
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
