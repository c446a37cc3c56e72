#pragma once
// Message boxes and file and folder choosers, as the logic asks for them. The Qt layer shows real
// dialogs; tests answer with a script.

#include <optional>
#include <string>
#include <string_view>

#include "common/InterfaceText.h"

namespace tarnholt {

enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class PromptAnswer { Ok, Cancel, Yes, No };
enum class PromptIcon { None, Information, Question, Warning, Error };

// Every file chooser offers this filter after the request's own.
inline constexpr Text kAllFilesFilter{"所有文件 (*)", "All files (*)"};

struct FileChooserRequest {
    std::string title;
    std::string filter;         // e.g. "配置文件 (*.bin)"; the chooser adds kAllFilesFilter after it
    std::string defaultName;    // proposed file name or starting path; may be empty
    std::string defaultSuffix;  // added to a typed name that has none, e.g. "bin"; may be empty
};

class Prompter {
  public:
    virtual ~Prompter() = default;
    virtual PromptAnswer showMessage(std::string_view text, std::string_view caption,
                                     PromptButtons buttons = PromptButtons::Ok,
                                     PromptIcon icon = PromptIcon::None) = 0;
    // Each chooser returns the chosen path, or nothing when the user cancelled.
    virtual std::optional<std::string> chooseOpenFile(const FileChooserRequest& request) = 0;
    virtual std::optional<std::string> chooseSaveFile(const FileChooserRequest& request) = 0;
    // startFolder: where the chooser opens; empty: wherever it likes.
    virtual std::optional<std::string> chooseFolder(std::string_view title,
                                                    std::string_view startFolder = {}) = 0;
};

}  // namespace tarnholt
