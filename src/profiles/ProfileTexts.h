#pragma once
// What the profile manager says to the user. The first group is the tool's established wording;
// the second reports failures that used to pass in silence.

#include <string_view>

namespace tarnholt::profile_texts {

inline constexpr std::string_view kCaption = "配置管理";
inline constexpr std::string_view kTooMany = "最多可以存储6个配置\n";
inline constexpr std::string_view kSelectToCopy = "请选择一个配置文件拷贝\n";
inline constexpr std::string_view kSelectToSave = "请选择一个配置文件存储\n";
inline constexpr std::string_view kSelectToOpen = "请选择一个配置文件打开\n";
inline constexpr std::string_view kKeepOne = "请至少保留一个配置文件\n";
inline constexpr std::string_view kSelectToDelete = "请选择一个配置文件删除\n";
inline constexpr std::string_view kConfirmDelete = "删除当前配置文件吗";
inline constexpr std::string_view kRenameFailed = "Fail";
inline constexpr std::string_view kRenameFailedCaption = "Tarnholt";  // the application's name
inline constexpr std::string_view kChooserFilter = "bin Files(*.bin)";
inline constexpr std::string_view kChooserSuffix = "bin";
// The list menu's entries for the readable configuration files (Export…, Import…).
inline constexpr std::string_view kExportMenu = "导出…";
inline constexpr std::string_view kImportMenu = "导入…";

// Followed by the system's reason on the next line.
inline constexpr std::string_view kInvalidName = "配置名称无效，不能为空，也不能包含 / 或 \\\n";
inline constexpr std::string_view kNameExists = "已存在同名的文件\n";
inline constexpr std::string_view kNameHidesBin =
    "配置名称只能在结尾包含 .bin，否则这个配置文件不会出现在列表中\n";
inline constexpr std::string_view kNameTooLong = "配置名称太长，文件系统无法保存这个配置文件，请缩短名称\n";
inline constexpr std::string_view kWriteFailed = "配置文件保存失败\n";
inline constexpr std::string_view kReadFailed = "配置文件读取失败\n";
inline constexpr std::string_view kDeleteFailed = "配置文件删除失败\n";
inline constexpr std::string_view kNotFound = "没有这个配置文件\n";

// Shown in the dialog while the folder holds more profile files than it lists, then their names.
inline constexpr std::string_view kUnlistedProfiles = "配置文件夹中的配置文件超过6个，下列文件没有显示：\n";
inline constexpr std::string_view kUnlistedSeparator = "、";

// A profile that would switch the keyboard off is not loaded: the first line, then the reason.
inline constexpr std::string_view kNotLoaded = "没有加载这个配置文件，当前设置没有改变：\n";
inline constexpr std::string_view kProfileEmpty =
    "它还没有保存过设置（新建的配置文件是空的）。请先选中它，用“保存”存入当前设置。";
inline constexpr std::string_view kProfileWrongSize = "它不是完整的配置文件。文件大小 / 应有大小（字节）：";
inline constexpr std::string_view kProfileOutOfRange = "其中的设置超出范围：";
inline constexpr std::string_view kProfileNoKeyEnabled = "它的设置会使键盘上的所有按键失效。";

}  // namespace tarnholt::profile_texts
