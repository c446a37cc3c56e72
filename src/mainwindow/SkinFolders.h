#pragma once
// Where the skin pictures lie: png/ (with one sub-folder per dialog) and the controls' bitmaps
// in resources/, both beside the executable.

#include <filesystem>
#include <string>

#include "common/PathText.h"

namespace tarnholt {

// The main window's background; its size is the window's.
inline constexpr const char* kMainWindowPicture = "main.png";

struct SkinFolders {
    std::filesystem::path skin;       // main window, panel, splash, slider thumb
    std::filesystem::path resources;  // bitmaps of the controls, by resource number

    static SkinFolders beside(const std::filesystem::path& programFolder) {
        return {programFolder / "png", programFolder / "resources"};
    }
    std::filesystem::path image(const std::string& name) const { return skin / pathFromUtf8(name); }
    std::filesystem::path bitmap(int resource) const {
        return resources / (std::to_string(resource) + ".png");
    }
};

}  // namespace tarnholt
