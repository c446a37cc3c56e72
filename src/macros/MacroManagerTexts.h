#pragma once
// Texts the macro manager shows.

namespace tarnholt::macro_texts {

inline constexpr const char* kCaption = "宏管理";
inline constexpr const char* kSelectMacroToRecord = "请选择一个宏指令文件录制\n";
inline constexpr const char* kSelectMacroToDelete = "请选择一个宏指令文件删除\n";
inline constexpr const char* kConfirmDelete = "确认删除吗？";
inline constexpr const char* kEditCurrentDelay = "请编辑当前延时\n";
// Shown when an event does not fit into the macro's 190 bytes: nothing was added.
inline constexpr const char* kMacroFull = "宏指令已满，无法再添加按键动作\n";
// Why 新建 made no macro.
inline constexpr const char* kNewAtLimit = "键盘最多保存32个宏指令，请先删除一个\n";
inline constexpr const char* kNewWaitsForSave =
    "已删除的宏指令仍被按键使用，请先在主窗口中保存，再新建宏指令\n";
// The deletion question names the keys that lose their macro: "F1、F2 和 Q 将恢复默认功能".
inline constexpr const char* kKeysJoin = "、";
inline constexpr const char* kKeysLastJoin = " 和 ";
inline constexpr const char* kKeysLoseMacro = " 将恢复默认功能";
// How much of the macro's 190 bytes is in use: "已用 %zu/190 字节".
inline constexpr const char* kBytesUsed = "已用 %zu/%zu 字节";
// New macros are named with the first free number: "宏指令_001" .. "宏指令_009", then "宏指令_010" ..
inline constexpr const char* kNewNameShort = "宏指令_00%d";
inline constexpr const char* kNewNameLong = "宏指令_0%d";

// The window's title, list headings and captions.
inline constexpr const char* kTitle = "宏管理器";
inline constexpr const char* kMacroListHeading = "选择宏";
inline constexpr const char* kEventListHeading = "按键系列";
inline constexpr const char* kOptionsHeading = "录制选项";
inline constexpr const char* kStartRecording = "开始录制";
inline constexpr const char* kStopRecording = "停止录制";
// "记录按键动作间的延迟" on two lines; the first stays clear of the check box at its right.
inline constexpr const char* kRecordDelaysLine1 = "记录按键";
inline constexpr const char* kRecordDelaysLine2 = "动作间的延迟";
inline constexpr const char* kLoopCount = "循环次数";
inline constexpr const char* kNew = "新建";
inline constexpr const char* kDelete = "删除";
inline constexpr const char* kOk = "确定";
inline constexpr const char* kCancel = "取消";

}  // namespace tarnholt::macro_texts
