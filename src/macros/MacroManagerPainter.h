#pragma once
// Draws the macro manager's surface: the skin picture, the title and list headings, every zone's
// picture for its state and the captions. The lists and the loop count box are controls of their
// own and draw themselves over it.

#include <cstddef>
#include <filesystem>
#include <string>

#include "common/Canvas.h"
#include "common/InterfaceText.h"
#include "macros/MacroManagerWindow.h"

namespace tarnholt {

inline constexpr const char* kMacroManagerSkinFolder = "MacroManagement";
inline constexpr const char* kMacroManagerBackground = "MacroManagement.png";

// "已用 12/190 字节": the bytes of the selected macro in use, drawn under its event list.
std::string bytesUsedText(std::size_t used, Language language);

// `skinFolder` is the png/ folder beside the program; the pictures lie in its MacroManagement/.
void paintMacroManager(Canvas& canvas, const std::filesystem::path& skinFolder,
                       const MacroManagerWindow& window);

}  // namespace tarnholt
