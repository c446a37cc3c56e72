#pragma once
// The pictures whose size makes a window: the main window's, the splash screen's and the dialogs'
// backgrounds. Without one of them a window would open at 0 x 0 pixels, invisible yet alive, so
// the program says which picture is missing or damaged and ends instead. Each interface language
// has its own set of pictures (see SkinFolders); the set checked is the one the windows will load.

#include <QString>
#include <QStringList>
#include <filesystem>

#include "common/InterfaceText.h"

namespace tarnholt {

// Shown in a message box; %1 is the list of pictures.
inline constexpr Text kSkinPictureMissing{
    "无法显示窗口：以下皮肤图片缺失或已损坏：\n%1\n请重新安装 tarnholt，或检查程序文件夹。",
    "The window cannot open: these skin pictures are missing or damaged:\n%1\nReinstall tarnholt, or check "
    "the program folder."};

// The window pictures of `language` under `programFolder` that are missing or cannot be decoded.
QStringList unusableWindowPictures(const std::filesystem::path& programFolder,
                                   Language language = interfaceLanguage());

}  // namespace tarnholt
