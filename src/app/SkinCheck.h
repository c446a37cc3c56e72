#pragma once
// The pictures whose size makes a window: the main window's, the splash screen's and the dialogs'
// backgrounds. Without one of them a window would open at 0 x 0 pixels, invisible yet alive, so
// the program says which picture is missing or damaged and ends instead.

#include <QString>
#include <QStringList>
#include <filesystem>

namespace tarnholt {

// Shown in a message box; %1 is the list of pictures.
inline constexpr const char* kSkinPictureMissing =
    "无法显示窗口：以下皮肤图片缺失或已损坏：\n%1\n请重新安装 tarnholt，或检查程序文件夹。";

// The window pictures under `programFolder` that are missing or cannot be decoded.
QStringList unusableWindowPictures(const std::filesystem::path& programFolder);

}  // namespace tarnholt
