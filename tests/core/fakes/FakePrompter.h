/*
 * Stands in for the user's dialogs. Each of the four Prompter calls first appends its arguments to
 * a public log, then returns the next answer the test queued for that kind of dialog. Logs and
 * queues are plain public members, so a test fills the queues before the code under test runs and
 * reads the logs afterwards. No member is guarded by a lock.
 */
#pragma once
// A Prompter that records every prompt and answers from queues set by the test.

#include <deque>
#include <string>
#include <vector>

#include "common/Prompter.h"

namespace tarnholt::testing {

class FakePrompter : public Prompter {
  public:
    struct Message {
        std::string text;
        std::string caption;
        PromptButtons buttons;
        PromptIcon icon;
    };
    std::vector<Message> messages;
    std::vector<FileChooserRequest> openRequests, saveRequests;
    std::vector<std::string> folderRequests;
    std::vector<std::string> folderStarts;

    // Answers, taken front first; an empty queue answers Ok / Yes for messages and cancels choosers.
    std::deque<PromptAnswer> answers;
    // One queue per chooser kind, so open, save and folder answers never mix: two queued open
    // answers are not consumed by a folder chooser.
    std::deque<std::optional<std::string>> openFiles, saveFiles, folders;

    PromptAnswer showMessage(std::string_view text, std::string_view caption, PromptButtons buttons,
                             PromptIcon icon) override {
        messages.push_back({std::string(text), std::string(caption), buttons, icon});
        if (!answers.empty()) {
            const PromptAnswer answer = answers.front();
            answers.pop_front();
            return answer;
        }
        // With nothing queued, both Yes/No forms accept with Yes and every other button set
        // accepts with Ok, so the code under test goes ahead unless the test queues otherwise.
        return buttons == PromptButtons::YesNo || buttons == PromptButtons::YesNoCancel ? PromptAnswer::Yes
                                                                                        : PromptAnswer::Ok;
    }
    std::optional<std::string> chooseOpenFile(const FileChooserRequest& request) override {
        openRequests.push_back(request);
        return take(openFiles);
    }
    std::optional<std::string> chooseSaveFile(const FileChooserRequest& request) override {
        saveRequests.push_back(request);
        return take(saveFiles);
    }
    std::optional<std::string> chooseFolder(std::string_view title,
                                            std::string_view startFolder = {}) override {
        // Title and start folder land at the same index of their two vectors, so folderStarts[i]
        // belongs to folderRequests[i].
        folderRequests.emplace_back(title);
        folderStarts.emplace_back(startFolder);
        return take(folders);
    }

  private:
    // A queued nullopt cancels that one chooser just as an empty queue would, which lets a test
    // cancel the first dialog and answer the next.
    static std::optional<std::string> take(std::deque<std::optional<std::string>>& queue) {
        if (queue.empty()) return std::nullopt;
        auto value = queue.front();
        queue.pop_front();
        return value;
    }
};

}  // namespace tarnholt::testing
