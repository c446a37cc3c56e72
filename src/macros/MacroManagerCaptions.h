#pragma once
// The texts drawn at fixed places of the macro manager's picture, each with the room the picture
// leaves it (see Caption). The widths are measured from the picture: the list columns (their
// frames end at x 136, 266 and 398), the buttons (58 px from their left edge) and the option
// boxes.

#include <array>
#include <string_view>

#include "common/Caption.h"

namespace tarnholt::macro_captions {

inline constexpr std::string_view kFace = "Arial";
inline constexpr int kTitleHeight = 18;
inline constexpr int kHeadingHeight = 17;
inline constexpr int kCaptionHeight = 15;

inline constexpr Caption kTitle{{"宏管理器", "Macro manager"}, 16, 9, 380, kTitleHeight, kFace};
inline constexpr Caption kMacroListHeading{{"选择宏", "Macros"}, 31, 60, 105, kHeadingHeight, kFace};
inline constexpr Caption kEventListHeading{{"按键系列", "Actions"}, 171, 60, 95, kHeadingHeight, kFace};
inline constexpr Caption kOptionsHeading{{"录制选项", "Options"}, 311, 60, 87, kHeadingHeight, kFace};
// The record button says what pressing it does next.
inline constexpr Caption kStartRecording{{"开始录制", "Record"}, 315, 103, 64, kCaptionHeight, kFace};
inline constexpr Caption kStopRecording{{"停止录制", "Stop"}, 315, 103, 64, kCaptionHeight, kFace};
// "记录按键动作间的延迟" on two lines; the first stays clear of the check box at its right (x 368).
inline constexpr Caption kRecordDelaysLine1{{"记录按键", "Record key"}, 290, 168, 76, kCaptionHeight, kFace};
inline constexpr Caption kRecordDelaysLine2{{"动作间的延迟", "delays"}, 290, 184, 108, kCaptionHeight, kFace};
inline constexpr Caption kLoopCount{{"循环次数", "Loop count"}, 295, 300, 103, kCaptionHeight, kFace};
// The buttons leave 37 px right of their Chinese captions; other languages centre on the button.
inline constexpr Caption kNew{{"新建", "New"}, 40, 372, 37, kCaptionHeight, kFace, 20, 77};
inline constexpr Caption kDelete{{"删除", "Delete"}, 100, 372, 37, kCaptionHeight, kFace, 80, 137};
inline constexpr Caption kOk{{"确定", "OK"}, 300, 404, 37, kCaptionHeight, kFace, 280, 337};
inline constexpr Caption kCancel{{"取消", "Cancel"}, 360, 404, 37, kCaptionHeight, kFace, 340, 397};
// How much of the selected macro's 190 bytes is in use, under its event list, up to the OK
// button's column: {0} the bytes used, {1} the macro's size.
inline constexpr Caption kBytesUsed{
    {"已用 {0}/{1} 字节", "{0}/{1} bytes used"}, 150, 360, 128, kCaptionHeight, kFace};

// Every caption with a fixed text, for measuring; kBytesUsed is measured filled in.
inline constexpr std::array kFixedCaptions{
    kTitle,     kMacroListHeading, kEventListHeading, kOptionsHeading, kStartRecording, kStopRecording,
    kRecordDelaysLine1, kRecordDelaysLine2, kLoopCount, kNew, kDelete, kOk, kCancel};

}  // namespace tarnholt::macro_captions
