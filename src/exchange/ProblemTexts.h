#pragma once
// What the file checks say, in both languages: the problems that refuse a file and the warnings
// of an export or import. {0}, {1}, … are filled in (common/Message.h) with values that read the
// same in both languages: names, numbers, JSON values and the file's own words. The English is
// what the command line prints.

#include "common/InterfaceText.h"

namespace tarnholt::exchange::problem_texts {

// A problem at a place of the file: {0} its JSON path, {1} what is wrong.
inline constexpr Text kAtPath{"{0}：{1}", "{0}: {1}"};

// The file as a whole.
inline constexpr Text kTooLarge{"文件大于 {0} MB", "the file is larger than {0} MB"};
inline constexpr Text kUnreadable{"文件无法读取", "it could not be read"};
inline constexpr Text kCannotOpen{"无法打开 {0}", "cannot open {0}"};
// {0} what the JSON reader said, {1} and {2} the line and column it stopped at.
inline constexpr Text kNotJsonAt{"不是有效的 JSON：第 {1} 行第 {2} 列有语法错误", "not JSON: {0}"};
inline constexpr Text kNotJson{"不是有效的 JSON：其中的数值超出范围", "not JSON: {0}"};
// {0} the format, {1} the kind of value at the top.
inline constexpr Text kNotAnObject{"不是 \"{0}\" 文件：最外层是{1}，而不是对象",
                                   "not a {0} file: the top level is {1}, not an object"};
inline constexpr Text kFormatMissing{"缺少；\"{0}\" 文件应写有 \"format\": \"{0}\"",
                                     "missing; a {0} file says \"format\": \"{0}\""};
// {0} the format, {1} the file's "format" value.
inline constexpr Text kWrongFormat{"此文件不是 \"{0}\" 文件（它写的是 {1}）", "this is not a {0} file (it says {1})"};
inline constexpr Text kVersionNotNumber{"必须是整数，而不是 {0}", "must be a whole number, not {0}"};
// {0} the file's version, {1} the newest this build reads.
inline constexpr Text kVersionTooNew{"版本 {0} 比本程序能读取的版本（最高 {1}）更新，请更新程序",
                                     "version {0} is newer than this tool reads (up to {1}); update the tool"};
inline constexpr Text kNoSuchVersion{"不存在版本 {0}", "there is no version {0}"};

// Values.
inline constexpr Text kMissing{"缺少", "missing"};
inline constexpr Text kUnknownMember{"未知的成员（可用的成员：{0}）", "unknown member (known: {0})"};
// {0} the range "min..max", {1} the value.
inline constexpr Text kNotWholeNumber{"必须是 {0} 之间的整数，而不是 {1}", "must be a whole number {0}, not {1}"};
inline constexpr Text kOutOfRange{"{0} 超出范围 {1}", "{0} is out of range {1}"};
// {0} the kind of value found (kA…).
inline constexpr Text kNotText{"必须是文本，而不是{0}", "must be a text, not {0}"};
inline constexpr Text kNotTruth{"必须是 true 或 false，而不是 {0}", "must be true or false, not {0}"};
inline constexpr Text kNotObject{"必须是对象，而不是{0}", "must be an object, not {0}"};
inline constexpr Text kNotList{"必须是列表，而不是{0}", "must be a list, not {0}"};
// Kinds of value, as the problems above name them.
inline constexpr Text kANumber{"数字", "a number"};
inline constexpr Text kAText{"文本", "a text"};
inline constexpr Text kNull{" null", "null"};
inline constexpr Text kABoolean{"布尔值", "boolean"};
inline constexpr Text kAnObject{"对象", "object"};
inline constexpr Text kAList{"列表", "array"};
inline constexpr Text kOtherValue{"其他值", "another value"};

// Configurations. {0} the setting names.
inline constexpr Text kUnknownSetting{"未知的设置（可用的设置：{0}）", "unknown setting (settings: {0})"};
// {0} the path of the element that lists it first.
inline constexpr Text kKeyListedTwice{"此按键已在 {0} 中列出", "the key is listed in {0} already"};
inline constexpr Text kFunctionHoldsNul{"功能中不能含有 NUL 字符", "a function cannot hold a NUL character"};
inline constexpr Text kNoMacroNamed{"文件的宏和宏库中都没有名为 \"{0}\" 的宏",
                                    "no macro named \"{0}\" in the file's macros or the library"};

// Macros.
// {0} the button word, {1} the button words.
inline constexpr Text kUnknownMouseButton{"未知的鼠标按键 \"{0}\"（可用：{1}）", "unknown mouse button \"{0}\" ({1})"};
inline constexpr Text kNameEmpty{"宏必须有名称", "a macro needs a name"};
inline constexpr Text kNameHoldsNul{"名称中不能含有 NUL 字符", "a name cannot hold a NUL character"};
inline constexpr Text kNameTooLong{"名称最多 {0} 个字符", "a name holds at most {0} characters"};
inline constexpr Text kEventsMissing{"缺少（空的宏写作 \"events\": []）", "missing (an empty macro has \"events\": [])"};
// {0} the three forms of an event.
inline constexpr Text kNotAnEvent{"事件必须是以下形式之一：{0}", "an event is one of {0}"};
inline constexpr Text kTwoDelays{"连续两个延迟；只能写一个", "two delays in a row; give one"};
inline constexpr Text kDelayAtEnd{"延迟之后必须跟着按键或鼠标事件", "a delay must be followed by a key or mouse event"};
inline constexpr Text kDownMissing{"缺少（true：按下，false：松开）", "missing (true: pressed, false: released)"};
// {0} the bytes the events need, {1} the bytes a macro holds.
inline constexpr Text kEventsTooLong{"这些事件需要 {0} 字节；一个宏最多 {1} 字节", "the events need {0} bytes; a macro holds {1}"};
// {0} the name, {1} the path of the macro that has it first.
inline constexpr Text kNameTwice{"\"{0}\" 也是 {1} 的名称", "\"{0}\" is the name of {1} too"};
inline constexpr Text kRenamedTooLong{"宏库中已有同名的宏，而 \"{0}\" 作为名称太长",
                                      "the library has another macro of this name, and \"{0}\" is too long for a name"};
// {0} the new macros, {1} the macros the keyboard holds, {2} those the library has.
inline constexpr Text kTooManyMacros{"{0} 个新宏放不下：键盘最多保存 {1} 个宏，宏库中已有 {2} 个",
                                     "{0} new macros do not fit: the keyboard holds {1} and the library has {2} of them"};

// Warnings of an export: what the file cannot hold.
// {0} the setting, {1} its value, {2} and {3} its range.
inline constexpr Text kSettingLeftOut{"settings.{0}：{1} 超出范围 {2}..{3}，未写入文件",
                                      "settings.{0}: {1} is out of range {2}..{3}; left out"};
// {0} the slot, {1} its loop count, {2} the library's macro, {3} that macro's loop count.
inline constexpr Text kSlotLoopsDiffer{
    "宏位置 {0} 循环 {1} 次，而宏库中的宏 \"{2}\" 循环 {3} 次；文件中写入的是键盘上的次数",
    "macro slot {0} loops {1} times, macro \"{2}\" of the library {3}; the file holds the keyboard's"};
inline constexpr Text kSlotDiffers{"宏位置 {0} 与宏库中的宏 \"{1}\" 不同；文件中写入的是键盘上的事件",
                                   "macro slot {0} differs from macro \"{1}\" of the library; the file holds the "
                                   "keyboard's events"};
// {0} the slot, {1} the usage as two hex digits.
inline constexpr Text kSlotUsageUnnamed{"宏位置 {0} 含有没有按键名称对应的用法 {1}；使用它的按键未写入文件",
                                        "macro slot {0} holds the usage {1} that no key name stands for; keys bound "
                                        "to it are left out"};
// {0} the key, {1} its entry's bytes.
inline constexpr Text kEntryUndescribed{"按键 {0}：其设置 {1} 无法用功能写出；文件中它使用出厂功能",
                                        "key {0}: its entry {1} has no function words; the file gives it its "
                                        "factory function"};
// A warning of an import: {0} the path in the file, {1} the path of the program or file it names.
inline constexpr Text kActionPathMissing{"{0}：{1} 在这台电脑上不存在", "{0}: {1} does not exist here"};

}  // namespace tarnholt::exchange::problem_texts
