/*
 * Tests switchLanguage with a temporary data folder and a fake prompter. Choosing a language other
 * than the one shown stores it and asks a Yes/No restart question, written in the shown language.
 * Choosing the shown language asks nothing. A choice that cannot be stored is reported with an Ok
 * message, and no restart is offered.
 */
#include "mainwindow/LanguageSwitch.h"

#include <gtest/gtest.h>

#include "fakes/FakePrompter.h"
#include "settings/InterfaceLanguage.h"
#include "support/TempFolder.h"

namespace tarnholt {
namespace {

TEST(LanguageSwitch, AnotherLanguageIsRememberedAndARestartOffered) {
    const struct {
        Language shown;
        Language chosen;
        PromptAnswer answer;
        LanguageSwitch result;
        const char* question;
    } cases[] = {
        {Language::Chinese, Language::English, PromptAnswer::Yes, LanguageSwitch::Restart,
         "重新启动后，界面将显示为 English。现在重新启动吗？"},
        {Language::English, Language::Chinese, PromptAnswer::No, LanguageSwitch::Remembered,
         "The interface will be in 中文 after a restart. Restart now?"},
    };
    for (const auto& c : cases) {
        // Sets the language the interface is shown in while `shown` lives, so the question must
        // come out in that language.
        InterfaceLanguageScope shown(c.shown);
        testing::TempFolder data;
        testing::FakePrompter prompter;
        prompter.answers = {c.answer};
        // Yes gives Restart and No gives Remembered; in both cases the choice is stored.
        EXPECT_EQ(switchLanguage(data.path(), c.chosen, prompter), c.result);
        EXPECT_EQ(rememberedLanguage(data.path()), c.chosen);
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_EQ(prompter.messages[0].text, c.question);
        EXPECT_EQ(prompter.messages[0].buttons, PromptButtons::YesNo);
    }
}

TEST(LanguageSwitch, TheLanguageShownNeedsNoRestart) {
    InterfaceLanguageScope shown(Language::English);
    testing::TempFolder data;
    testing::FakePrompter prompter;
    // With nothing remembered and the shown language chosen, nothing is written and the folder
    // stays empty.
    EXPECT_EQ(switchLanguage(data.path(), Language::English, prompter), LanguageSwitch::Unchanged);
    EXPECT_EQ(data.fileCount(), 0u);
    // Shown through --lang while the other one is remembered: the choice replaces the remembered one.
    ASSERT_TRUE(rememberLanguage(data.path(), Language::Chinese).ok());
    EXPECT_EQ(switchLanguage(data.path(), Language::English, prompter), LanguageSwitch::Remembered);
    EXPECT_EQ(rememberedLanguage(data.path()), Language::English);
    EXPECT_TRUE(prompter.messages.empty());
}

TEST(LanguageSwitch, AChoiceThatCannotBeKeptIsReportedAndNoRestartOffered) {
    InterfaceLanguageScope shown(Language::Chinese);
    testing::TempFolder data;
    // A directory under the language file's name makes storing the choice fail, which drives the
    // Failed result.
    std::filesystem::create_directory(data / std::string(kInterfaceLanguageFileName));
    testing::FakePrompter prompter;
    EXPECT_EQ(switchLanguage(data.path(), Language::English, prompter), LanguageSwitch::Failed);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].buttons, PromptButtons::Ok);
    // Only the start of the message is fixed: the shown language's failure text. The rest may
    // vary.
    EXPECT_TRUE(prompter.messages[0].text.starts_with("未能保存界面语言的选择："))
        << prompter.messages[0].text;
}

}  // namespace
}  // namespace tarnholt
