#include "mainwindow/SettingsPanel.h"

#include <string>

namespace tarnholt {

const std::array<const char*, 6> effectNames = {"全亮", "呼吸", "波浪", "随按渐灭", "跑马", "涟漪"};
const std::array<const char*, 10> responseTexts = {"2ms",  "4ms",  "6ms",  "8ms",  "10ms",
                                                   "12ms", "14ms", "16ms", "18ms", "20ms"};

namespace {

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kListLine = 0x3B3B3B;
constexpr Colour kListHover = 0x000050;
constexpr const char* kFace = "黑体";
constexpr int kPanelLeft = 19;

// Direction buttons, left to right: top, bottom, right, left.
struct DirectionButton {
    const char* side;
    int x;
    std::uint8_t direction;
};
constexpr std::array<DirectionButton, 4> kDirectionButtons = {
    {{"T", 29, 3}, {"B", 79, 4}, {"R", 129, 2}, {"L", 179, 1}}};

void label(Canvas& canvas, const char* text, int x, int y, int height) {
    canvas.drawText(text, x, y, kWhite, height, kFace);
}

void paintLighting(Canvas& canvas, const SkinFolders& folders, const MainWindowState& state,
                   SettingsImage& image, SkinSliders& sliders) {
    canvas.drawImage(folders.image("itemBK.png"), kPanelLeft, 110);
    label(canvas, "灯光", 30, 112, 15);
    if (state.lightingCollapsed) {
        sliders.setVisible(kSpeedSlider, false);
        sliders.setVisible(kBrightnessSlider, false);
        return;
    }
    canvas.drawImage(folders.image("LEDEffect_open.png"), kPanelLeft, 130);
    label(canvas, "效果", 28, 137, 15);
    canvas.drawImage(folders.image("灯光选项条.png"), 28, 158);

    const std::uint8_t effect = image.lightEffect();
    if (effect != 1 && effect < 50) {
        applySlider(kSpeedSlider, canvas, folders, image, sliders);
        if (!state.effectListOpen) {
            sliders.setVisible(kSpeedSlider, true);
            label(canvas, "频率", 28, 265, 13);
            label(canvas, "慢", 30, 295, 13);
            label(canvas, "快", 230, 295, 13);
        }
    } else {
        sliders.setVisible(kSpeedSlider, false);
    }

    label(canvas, "亮度", 28, 217, 13);
    label(canvas, "暗", 30, 247, 13);
    label(canvas, "亮", 230, 247, 13);
    if (!state.effectListOpen) {
        sliders.setVisible(kBrightnessSlider, true);
        applySlider(kBrightnessSlider, canvas, folders, image, sliders);
    } else {
        sliders.setVisible(kBrightnessSlider, false);
    }

    if (effect == 3) {
        label(canvas, "方向", 29, 177, 15);
        for (const auto& button : kDirectionButtons) {
            canvas.drawImage(folders.image(std::string("Direction-") + button.side + "-Disable.png"),
                             button.x, 197);
        }
        for (const auto& button : kDirectionButtons) {
            if (button.direction == image.lightDirection()) {
                canvas.drawImage(folders.image(std::string("Direction-") + button.side + "-Enable.png"),
                                 button.x, 197);
            }
        }
    }

    for (std::size_t i = 0; i < effectCodes.size(); ++i) {
        if (effect == effectCodes[i]) label(canvas, effectNames[i], 28, 158, 14);
    }
}

void radioPair(Canvas& canvas, const SkinFolders& folders, bool on, int onX, int offX, int y) {
    canvas.drawImage(folders.image(on ? "Enable.png" : "Disable.png"), onX, y);
    canvas.drawImage(folders.image(on ? "Disable.png" : "Enable.png"), offX, y);
}

void paintList(Canvas& canvas, int left, int top, int lines, std::uint8_t hover, int textX, int textHeight,
               const char* const* texts) {
    for (int i = 0; i < lines; ++i) {
        const int y = top + kListLineHeight * i;
        canvas.fillRect(left, y, left + 220, y + kListLineHeight, i == hover ? kListHover : kListLine);
        canvas.drawText(texts[i], textX, y, kWhite, textHeight, kFace);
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
    label(canvas, "宏管理器", 29, layout.M + 12, 15);

    const int G = layout.G;
    canvas.drawImage(folders.image(state.gameCollapsed ? "gamemode_Close.png" : "gamemode_open.png"),
                     kPanelLeft, G);
    label(canvas, "游戏模式      Win Lock模式", 28, G + 3, 15);
    if (!state.gameCollapsed) {
        radioPair(canvas, folders, image.gameMode() != 0, 27, 78, G + 33);
        label(canvas, "开启", 43, G + 31, 13);
        label(canvas, "关闭", 94, G + 31, 13);
        radioPair(canvas, folders, image.winLock() != 0, 144, 198, G + 33);
        label(canvas, "开启", 161, G + 31, 13);
        label(canvas, "关闭", 213, G + 31, 13);
    }

    const int R = layout.R;
    canvas.drawImage(
        folders.image(state.responseCollapsed ? "responsetime_close.png" : "responsetime_open.png"),
        kPanelLeft, R);
    label(canvas, "按键响应时间", 30, R + 2, 15);
    if (!state.responseCollapsed) {
        canvas.drawImage(folders.image("灯光选项条.png"), 28, R + 28);
        const std::string value = std::to_string(2 * image.keyResponse()) + " ms";
        label(canvas, value.c_str(), 100, R + 28, 15);
    }

    const int P = layout.P;
    if (state.reportCollapsed) {
        canvas.drawImage(folders.image("reportrate_Close.png"), kPanelLeft, P);
        label(canvas, "USB报告率", 30, P + 2, 15);
        sliders.setVisible(kReportRateSlider, false);
    } else {
        canvas.drawImage(folders.image("reportrate_Open.png"), kPanelLeft, P);
        label(canvas, "USB报告率", 30, P + 2, 15);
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
        paintList(canvas, 28, kEffectListTop, 6, state.effectHover, 28, 15, effectNames.data());
    }
    if (state.responseListOpen) {
        sliders.setVisible(kSpeedSlider, false);
        sliders.setVisible(kBrightnessSlider, false);
        paintList(canvas, 27, layout.T, 10, state.responseHover, 97, 16, responseTexts.data());
    }
}

}  // namespace tarnholt
