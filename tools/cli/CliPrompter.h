#pragma once
// The Prompter of the command-line tool: nobody is there to answer, so messages are printed to
// the error stream, a question is answered with its cautious choice (Cancel, No) and every file
// chooser is cancelled.

#include <optional>
#include <ostream>
#include <string>

#include "common/Prompter.h"

namespace tarnholt::cli {

class CliPrompter : public Prompter {
  public:
    explicit CliPrompter(std::ostream& err) : err_(err) {}

    PromptAnswer showMessage(std::string_view text, std::string_view caption, PromptButtons buttons,
                             PromptIcon) override {
        while (!text.empty() && text.back() == '\n')
            text.remove_suffix(1);
        std::string line(text);
        for (auto& c : line)
            if (c == '\n') c = ' ';
        err_ << caption << ": " << line << "\n";
        switch (buttons) {
            case PromptButtons::Ok:
                return PromptAnswer::Ok;
            case PromptButtons::OkCancel:
                return PromptAnswer::Cancel;
            case PromptButtons::YesNo:
                return PromptAnswer::No;
            case PromptButtons::YesNoCancel:
                return PromptAnswer::Cancel;
        }
        return PromptAnswer::Cancel;
    }
    std::optional<std::string> chooseOpenFile(const FileChooserRequest&) override { return std::nullopt; }
    std::optional<std::string> chooseSaveFile(const FileChooserRequest&) override { return std::nullopt; }
    std::optional<std::string> chooseFolder(std::string_view, std::string_view) override {
        return std::nullopt;
    }

  private:
    std::ostream& err_;
};

}  // namespace tarnholt::cli
