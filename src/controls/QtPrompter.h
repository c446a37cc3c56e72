/*
 * A Prompter whose message boxes and choosers open as modal Qt dialogs over a parent widget, which
 * setParent can change between calls.
 */
#pragma once
// Message boxes and file and folder choosers as Qt dialogs.

#include <QWidget>

#include "common/Prompter.h"

namespace tarnholt {

class QtPrompter : public Prompter {
  public:
    explicit QtPrompter(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    PromptAnswer showMessage(std::string_view text, std::string_view caption, PromptButtons buttons,
                             PromptIcon icon) override;
    std::optional<std::string> chooseOpenFile(const FileChooserRequest& request) override;
    std::optional<std::string> chooseSaveFile(const FileChooserRequest& request) override;
    std::optional<std::string> chooseFolder(std::string_view title,
                                            std::string_view startFolder = {}) override;

  private:
    // May be null; the dialogs then open with no parent window.
    QWidget* parent_;
};

}  // namespace tarnholt
