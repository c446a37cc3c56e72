#pragma once
// What the profile manager says to the user. The first group is the tool's established wording;
// the second reports failures that used to pass in silence.

#include <string_view>

#include "common/InterfaceText.h"

namespace tarnholt::profile_texts {

inline constexpr Text kCaption{"配置管理", "Profiles"};
inline constexpr Text kTooMany{"最多可以存储6个配置\n", "You can keep at most 6 profiles.\n"};
inline constexpr Text kSelectToCopy{"请选择一个配置文件拷贝\n", "Select a profile to copy.\n"};
inline constexpr Text kSelectToSave{"请选择一个配置文件存储\n", "Select a profile to save into.\n"};
inline constexpr Text kSelectToOpen{"请选择一个配置文件打开\n", "Select a profile to load into.\n"};
inline constexpr Text kKeepOne{"请至少保留一个配置文件\n", "Keep at least one profile.\n"};
inline constexpr Text kSelectToDelete{"请选择一个配置文件删除\n", "Select a profile to delete.\n"};
inline constexpr Text kConfirmDelete{"删除当前配置文件吗", "Delete the selected profile?"};
// Followed by the system's reason on the next line.
inline constexpr Text kRenameFailed{"配置文件重命名失败\n", "Couldn't rename the profile.\n"};
inline constexpr std::string_view kRenameFailedCaption = "Tarnholt";  // the application's name
inline constexpr Text kChooserFilter{"bin Files(*.bin)", "Profiles (*.bin)"};
inline constexpr std::string_view kChooserSuffix = "bin";
// The list menu's entries.
inline constexpr Text kNewMenu{"新建", "New"};
inline constexpr Text kCopyMenu{"复制", "Copy"};
inline constexpr Text kSaveMenu{"保存", "Save"};
inline constexpr Text kLoadMenu{"加载", "Load"};
inline constexpr Text kDeleteMenu{"删除", "Delete"};
// The readable configuration files.
inline constexpr Text kExportMenu{"导出…", "Export…"};
inline constexpr Text kImportMenu{"导入…", "Import…"};
// The dialog's own caption over the list, and its window's name.
inline constexpr Text kDialogCaption{"配置", "Profiles"};
// Copy names the new profile after the selected one: this, then its name.
inline constexpr Text kCopyPrefix{"复制 ", "Copy of "};

// Followed by the system's reason on the next line.
inline constexpr Text kInvalidName{"配置名称无效，不能为空，也不能包含 / 或 \\\n",
                                   "A profile name can't be empty or contain / or \\.\n"};
inline constexpr Text kNameExists{"已存在同名的文件\n", "A file with this name already exists.\n"};
inline constexpr Text kNameHidesBin{"配置名称只能在结尾包含 .bin，否则这个配置文件不会出现在列表中\n",
                                    "A profile name can hold .bin only at its end, or the profile won't "
                                    "appear in the list.\n"};
inline constexpr Text kNameTooLong{"配置名称太长，文件系统无法保存这个配置文件，请缩短名称\n",
                                   "The name is too long for the file system to keep the profile. Use a "
                                   "shorter name.\n"};
inline constexpr Text kWriteFailed{"配置文件保存失败\n", "Couldn't save the profile.\n"};
inline constexpr Text kReadFailed{"配置文件读取失败\n", "Couldn't read the profile.\n"};
inline constexpr Text kDeleteFailed{"配置文件删除失败\n", "Couldn't delete the profile.\n"};
inline constexpr Text kNotFound{"没有这个配置文件\n", "There is no profile with this name.\n"};

// Shown in the dialog while the folder holds more profile files than it lists, then their names.
inline constexpr Text kUnlistedProfiles{"配置文件夹中的配置文件超过6个，下列文件没有显示：\n",
                                        "The profile folder holds more than 6 profiles. These aren't "
                                        "listed:\n"};
inline constexpr Text kUnlistedSeparator{"、", ", "};

// A profile that would switch the keyboard off is not loaded: the first line, then the reason.
inline constexpr Text kNotLoaded{"没有加载这个配置文件，当前设置没有改变：\n",
                                 "The profile wasn't loaded. Your current settings are unchanged:\n"};
inline constexpr Text kProfileEmpty{
    "它还没有保存过设置（新建的配置文件是空的）。请先选中它，用“保存”存入当前设置。",
    "It holds no settings yet (a new profile is empty). Select it and use Save to store the current "
    "settings in it."};
inline constexpr Text kProfileWrongSize{"它不是完整的配置文件。文件大小 / 应有大小（字节）：",
                                        "It isn't a complete profile. File size / expected size (bytes): "};
// Then the setting's name, its value and, in brackets, its range.
inline constexpr Text kProfileOutOfRange{"其中的设置超出范围：", "A setting is out of range: "};
inline constexpr Text kRangeOpen{"（", " ("};
inline constexpr Text kRangeClose{"）", ")"};
inline constexpr Text kProfileNoKeyEnabled{"它的设置会使键盘上的所有按键失效。",
                                           "Its settings would turn off every key on the keyboard."};

}  // namespace tarnholt::profile_texts
