#pragma once
// Texts the macro manager shows in its messages and for new macros. The captions drawn at fixed
// places of its picture are in MacroManagerCaptions.h. The event list's lines ("Q  dn", "50 ms",
// MacroStream.h) read the same in both languages: the list draws "dn" and "up" as arrows.

#include "common/InterfaceText.h"

namespace tarnholt::macro_texts {

inline constexpr Text kCaption{"宏管理", "Macros"};
inline constexpr Text kSelectMacroToRecord{"请选择一个宏指令文件录制\n", "Select a macro to record.\n"};
inline constexpr Text kSelectMacroToDelete{"请选择一个宏指令文件删除\n", "Select a macro to delete.\n"};
inline constexpr Text kConfirmDelete{"确认删除吗？", "Delete this macro?"};
inline constexpr Text kEditCurrentDelay{"请编辑当前延时\n", "Edit the selected delay.\n"};
// Shown when an event does not fit into the macro's 190 bytes: nothing was added.
inline constexpr Text kMacroFull{"宏指令已满，无法再添加按键动作\n", "The macro is full. No more actions can be added.\n"};
// Why 新建 made no macro.
inline constexpr Text kNewAtLimit{"键盘最多保存32个宏指令，请先删除一个\n",
                                  "The keyboard holds up to 32 macros. Delete one first.\n"};
inline constexpr Text kNewWaitsForSave{
    "已删除的宏指令仍被按键使用，请先在主窗口中保存，再新建宏指令\n",
    "Keys still use a deleted macro. Save in the main window first, then create the new macro.\n"};
// The deletion question names the keys that lose their macro: "F1、F2 和 Q 将恢复默认功能".
inline constexpr Text kKeysJoin{"、", ", "};
inline constexpr Text kKeysLastJoin{" 和 ", " and "};
inline constexpr Text kKeysLoseMacro{" 将恢复默认功能", " will go back to their default functions."};
// The one key that loses its macro: "Q 将恢复默认功能" / "Q will go back to its default function."
inline constexpr Text kKeyLosesMacro{" 将恢复默认功能", " will go back to its default function."};
// New macros are named with the first free number, 001 to 098: "宏指令_001", "宏指令_010".
// The number follows the text. Existing macros keep their names whatever the language.
inline constexpr Text kNewNamePrefix{"宏指令_", "Macro_"};

// The record-delays option as one phrase (its caption takes two lines).
inline constexpr Text kRecordDelays{"记录按键动作间的延迟", "Record key delays"};

}  // namespace tarnholt::macro_texts
