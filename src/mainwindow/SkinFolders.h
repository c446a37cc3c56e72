#pragma once
// Where the skin pictures lie: png/ (with one sub-folder per dialog) and the controls' bitmaps
// in resources/, both beside the executable. Some pictures carry captions, so each interface
// language has its own set of them: png/ is the Chinese one, png-en/ the English one, with the
// same files at the same sizes. The controls' bitmaps carry no text and serve both.

#include <filesystem>
#include <string>

#include "common/InterfaceText.h"
#include "common/PathText.h"

namespace tarnholt {

// The main window's background; its size is the window's.
inline constexpr const char* kMainWindowPicture = "main.png";

// The folder, beside the program, of the pictures drawn for `language`.
constexpr const char* skinFolderName(Language language) {
    return language == Language::English ? "png-en" : "png";
}
inline constexpr const char* kResourceFolderName = "resources";

struct SkinFolders {
    std::filesystem::path skin;       // main window, panel, splash, slider thumb, dialogs
    std::filesystem::path resources;  // bitmaps of the controls, by resource number

    static SkinFolders beside(const std::filesystem::path& programFolder,
                              Language language = interfaceLanguage()) {
        return {programFolder / skinFolderName(language), programFolder / kResourceFolderName};
    }
    std::filesystem::path image(const std::string& name) const { return skin / pathFromUtf8(name); }
    std::filesystem::path bitmap(int resource) const {
        return resources / (std::to_string(resource) + ".png");
    }
};

}  // namespace tarnholt
