#include "profiles/ProfileDialog.h"

#include <gtest/gtest.h>

#include <functional>

#include "ProfileStoreFixture.h"
#include "fakes/RecordingCanvas.h"

namespace tarnholt::testing {
namespace {

TEST(ProfileDialog, OpensOnePixelLeftOfAndAboveTheMainWindow) {
    EXPECT_EQ(profileDialogPosition({300, 200}), (ScreenPoint{299, 199}));
    EXPECT_EQ(profileDialogPosition({0, 0}), (ScreenPoint{-1, -1}));
}

TEST(ProfileDialog, AreasIncludeTheirEdges) {
    using A = ProfileAreaAction;
    struct Case {
        int x, y;
        ProfileAreaAction action;
        ProfileCommand command;
    } const cases[] = {
        {248, 11, A::Close, {}},
        {262, 24, A::Close, {}},
        {247, 11, A::Nothing, {}},
        {255, 25, A::Nothing, {}},
        {14, 576, A::Run, ProfileCommand::New},
        {79, 624, A::Run, ProfileCommand::New},
        {80, 600, A::Nothing, {}},
        {14, 575, A::Nothing, {}},
        {184, 576, A::Run, ProfileCommand::Delete},
        {249, 624, A::Run, ProfileCommand::Delete},
        {183, 600, A::Nothing, {}},
        {130, 300, A::Nothing, {}},
    };
    for (const auto& c : cases) {
        const ProfileAreaHit hit = hitTestProfileArea(c.x, c.y);
        EXPECT_EQ(hit.action, c.action) << c.x << "," << c.y;
        if (c.action == A::Run) {
            EXPECT_EQ(hit.command, c.command) << c.x << "," << c.y;
        }
    }
}

TEST(ProfileDialog, PaintsCaptionButtonsAndTexts) {
    struct Case {
        Language language;
        const char *title, *newText, *deleteText;
    } const cases[] = {{Language::Chinese, "配置", "新建", "删除"}, {Language::English, "Profiles", "New", "Delete"}};
    for (const Case& c : cases) {
        InterfaceLanguageScope language(c.language);
        RecordingCanvas canvas;
        paintProfileDialog(canvas, "/skin/png/Config");
        EXPECT_EQ(canvas.calls, (std::vector<std::string>{
                                    "surface Config.png",
                                    "text " + std::string(c.title) + " 10,10 #ffffff 16",
                                    "image button-close-normal.png 247,10",
                                    "image New.png 13,575",
                                    "text " + std::string(c.newText) + " 30,578 #ffffff 16",
                                    "image Delete.png 183,575",
                                    "text " + std::string(c.deleteText) + " 200,578 #ffffff 16",
                                }));
        EXPECT_EQ(canvas.faces, (std::vector<std::string>(3, "Arial")));
    }
}

TEST(ProfileDialog, MenuHasItsCommandsInOrder) {
    using Menu = std::vector<std::pair<int, std::string>>;
    struct Case {
        Language language;
        Menu menu;
    } const cases[] = {
        {Language::Chinese,
         {{32785, "新建"}, {32817, "复制"}, {32786, "保存"}, {32787, "加载"}, {32788, "删除"}, {32820, "导出…"},
          {32821, "导入…"}}},
        {Language::English,
         {{32785, "New"}, {32817, "Copy"}, {32786, "Save"}, {32787, "Load"}, {32788, "Delete"}, {32820, "Export…"},
          {32821, "Import…"}}},
    };
    for (const Case& c : cases) {
        InterfaceLanguageScope language(c.language);
        Menu menu;
        for (const auto& item : kProfileMenu)
            menu.emplace_back(static_cast<int>(item.command), item.text.str());
        EXPECT_EQ(menu, c.menu);
    }
}

// Export and Import go to the window's transfer; without one they change nothing.
TEST_F(ProfileStoreTest, ExportAndImportGoToTheTransfer) {
    struct Transfer : ConfigurationTransfer {
        std::vector<std::string> calls;
        ProfileResult exportConfiguration() override {
            calls.push_back("export");
            return {};
        }
        ProfileResult importConfiguration() override {
            calls.push_back("import");
            return {};
        }
    } transfer;
    EXPECT_TRUE(runProfileCommand(store, ProfileCommand::Export, &transfer).ok());
    EXPECT_TRUE(runProfileCommand(store, ProfileCommand::Import, &transfer).ok());
    EXPECT_EQ(transfer.calls, (std::vector<std::string>{"export", "import"}));
    EXPECT_EQ(runProfileCommand(store, ProfileCommand::Import).outcome, ProfileOutcome::Refused);
}

// Each command, from the menu or from its area, reaches its store operation. Profile "a" (and
// "b") are listed and "a" is selected.
TEST_F(ProfileStoreTest, EveryCommandAndAreaRunsItsStoreOperation) {
    const Bytes a = validProfileBytes(9);
    struct Case {
        const char* what;
        std::optional<ProfileCommand> menu;  // or the area at (x, y)
        int x, y;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"menu new", ProfileCommand::New, 0, 0,
         [this] { EXPECT_EQ(contents("Profile_1.bin"), Bytes(image_layout::kSize, 0)); }},
        {"area new", std::nullopt, 40, 600, [this] { EXPECT_TRUE(fs::exists(folder / "Profile_1.bin")); }},
        {"menu copy", ProfileCommand::Copy, 0, 0, [this, &a] { EXPECT_EQ(contents("复制 a.bin"), a); }},
        {"menu save", ProfileCommand::Save, 0, 0,
         [this] { EXPECT_EQ(contents("a.bin"), currentConfiguration()); }},
        {"menu load", ProfileCommand::Load, 0, 0,
         [this, &a] {
             EXPECT_EQ(currentConfiguration(), a);
             EXPECT_EQ(prompter.openRequests.size(), 1u);
         }},
        {"menu delete", ProfileCommand::Delete, 0, 0, [this] { EXPECT_FALSE(fs::exists(folder / "a.bin")); }},
        {"area delete", std::nullopt, 200, 600, [this] { EXPECT_FALSE(fs::exists(folder / "a.bin")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        fs::create_directories(folder);
        put("a.bin", a);
        put("b.bin", {});
        fillSettings(3);
        prompter = FakePrompter{};
        prompter.openFiles.push_back((folder / "a.bin").string());
        store.reload();
        selectItem("a");
        ProfileCommand command = c.menu.value_or(ProfileCommand::New);
        if (!c.menu) {
            const ProfileAreaHit hit = hitTestProfileArea(c.x, c.y);
            ASSERT_EQ(hit.action, ProfileAreaAction::Run);
            command = hit.command;
        }
        EXPECT_TRUE(runProfileCommand(store, command).ok());
        c.check();
    }
}

}  // namespace
}  // namespace tarnholt::testing
