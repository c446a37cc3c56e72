/*
 * Exercises the profile store against a real folder from the fixture. Each test places files with
 * put, rebuilds the store's list with reload, selects an item and calls one command: new, copy,
 * load, save, delete, saveAs or loadNamed. It then checks the returned outcome, the folder through
 * contents and snapshot, the live configuration, and what the fake prompter recorded as messages
 * and file-chooser requests. The prompter's scripted fields (openFiles, saveFiles, answers) supply
 * the user's choices. They are set before the command that consumes them.
 */
#include <algorithm>
#include <cctype>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "ProfileStoreFixture.h"
#include "common/InterfaceText.h"
#include "profiles/ProfileDialog.h"
#include "profiles/ProfileTexts.h"

namespace tarnholt::testing {
namespace {

namespace texts = profile_texts;

TEST_F(ProfileStoreTest, NewOnAFreshInstallMakesTheFolderAndAnEmptyProfile) {
    // Removing the whole folder means newProfile must create the folder again before it can write
    // Profile_1.bin.
    fs::remove_all(folder);
    store.reload();
    EXPECT_TRUE(store.items().empty());

    const ProfileResult made = store.newProfile();
    EXPECT_TRUE(made.ok());
    EXPECT_EQ(made.name, "Profile_1");
    // A new profile holds only the zeroed settings image of image_layout::kSize bytes, not a whole
    // configuration file, so loading it is refused as empty (first case in
    // OnlyAWholeProfileWithSettingsInRangeLoads).
    EXPECT_EQ(contents("Profile_1.bin"), Bytes(image_layout::kSize, 0));
    EXPECT_EQ(store.items(), std::vector<std::string>{"Profile_1"});
    EXPECT_EQ(store.profilePaths(), std::vector<fs::path>{folder / "Profile_1.bin"});
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(ProfileStoreTest, NewFillsTheFirstGapAndRefusesASeventh) {
    // With numbers 1 and 3 taken, the lowest free number is 2.
    put("Profile_1.bin", {});
    put("Profile_3.bin", {});
    store.reload();
    EXPECT_EQ(store.newProfile().name, "Profile_2");
    EXPECT_TRUE(fs::exists(folder / "Profile_2.bin"));

    // Names the list holds, or whose file is there without being listed, are passed over.
    put("Profile_4.bin.bin", {1, 2, 3});  // listed as "Profile_4"
    fs::create_directory(folder / "Profile_5.bin");
    store.reload();
    // Numbers 1 to 3 are profiles, 4 is listed through Profile_4.bin.bin and 5 is blocked by the
    // directory, so the first free number is 6.
    EXPECT_EQ(store.newProfile().name, "Profile_6");
    EXPECT_EQ(store.newProfile().name, "Profile_7");
    // The store passes over the directory without writing anything into it.
    EXPECT_TRUE(fs::is_empty(folder / "Profile_5.bin"));
    // Six listed items is the limit, so the next newProfile must be refused.
    ASSERT_EQ(store.items().size(), 6u);

    const auto before = snapshot();
    const ProfileResult refused = store.newProfile();
    EXPECT_EQ(refused.outcome, ProfileOutcome::Refused);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, texts::kTooMany.str());
    EXPECT_EQ(prompter.messages[0].caption, "配置管理");
    // The refusal creates no file and changes no existing one.
    EXPECT_EQ(snapshot(), before);
}

// Sorted by name, letters without case, so the same six show in the same order on every run.
TEST_F(ProfileStoreTest, ListsTheFirstSixProfileFilesByNameAndSkipsEverythingElse) {
    // Seven .bin files compete for six places. Case is folded to upper case, where '_' (0x5F)
    // sorts after every letter, so ProfileA precedes Profile_1 and _misc comes seventh.
    for (const char* name : {"zeta", "_misc", "Profile_1", "beta", "ProfileA", "delta", "Alpha"})
        put(std::string(name) + ".bin", {});
    // A directory, a non-.bin file and a leftover temporary file are all outside the count of 7.
    fs::create_directory(folder / "folder.bin");
    put("notes.txt", {});
    put("p9.bin.tmp-Ab12Cd", {});  // left behind by an interrupted write
    store.reload();

    EXPECT_EQ(store.profileCount(), 7u);
    const std::vector<std::string> listed{"Alpha", "beta", "delta", "ProfileA", "Profile_1", "zeta"};
    EXPECT_EQ(store.items(), listed);
    for (std::size_t i = 0; i < listed.size(); ++i)
        EXPECT_EQ(store.profilePaths()[i], folder / (listed[i] + ".bin"));
    // The dialog names the files it does not list.
    EXPECT_EQ(store.unlisted(), std::vector<std::string>{"_misc.bin"});
    // The notice is the fixed prefix text followed directly by the names of the unlisted files.
    EXPECT_EQ(unlistedProfilesNotice(store), std::string(texts::kUnlistedProfiles) + "_misc.bin");
    // '~' (0x7E) sorts after '_', so this file also lands outside the first six.
    put("~work.bin", {});
    store.reload();
    EXPECT_EQ(store.profileCount(), 7u);
    // In Chinese the names are joined with the ideographic separator '、'.
    EXPECT_EQ(unlistedProfilesNotice(store), std::string(texts::kUnlistedProfiles) + "_misc.bin、~work.bin");
    {
        // The scope switches the interface to English for this block only, which changes both the
        // prefix and the separator to ", ".
        InterfaceLanguageScope english(Language::English);
        EXPECT_EQ(unlistedProfilesNotice(store),
                  "The profile folder holds more than 6 profiles. These aren't listed:\n_misc.bin, ~work.bin");
    }
    fs::remove(folder / "_misc.bin");
    fs::remove(folder / "~work.bin");
    store.reload();
    EXPECT_EQ(store.profileCount(), 6u);
    EXPECT_TRUE(store.unlisted().empty());
    // With six or fewer files, the notice is an empty string and no dialog text is produced.
    EXPECT_EQ(unlistedProfilesNotice(store), "");
}

TEST_F(ProfileStoreTest, CopyWritesTheWholeProfileUnderAFreeName) {
    const Bytes full = patternBytes(kConfigurationFileSize, 3);
    put("Profile_1.bin", full);
    // The plain copy name is already taken, so the copy gets the next free name with a number
    // appended.
    put("复制 Profile_1.bin", {});
    put("short.bin", {9, 9});
    store.reload();

    // Copy needs a selection. Without one it only reports kSelectToCopy.
    EXPECT_EQ(store.copyProfile().outcome, ProfileOutcome::Refused);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{std::string(texts::kSelectToCopy)});

    selectItem("Profile_1");
    const ProfileResult copied = store.copyProfile();
    EXPECT_TRUE(copied.ok());
    EXPECT_EQ(copied.name, "复制 Profile_1 1");
    EXPECT_EQ(contents("复制 Profile_1 1.bin"), full);
    // A successful copy clears the selection.
    EXPECT_FALSE(store.selection());

    // A short profile is completed with zeros.
    selectItem("short");
    ASSERT_TRUE(store.copyProfile().ok());
    Bytes expected(kConfigurationFileSize, 0);
    expected[0] = expected[1] = 9;
    // Here the plain copy name is free, and the two-byte source comes out as {9, 9, 0, 0, ...} at
    // full size.
    EXPECT_EQ(contents("复制 short.bin"), expected);
}

// A loaded profile reaches the keyboard with the next save: only a whole profile whose settings
// the keyboard takes replaces the configuration; anything else is refused, with its reason, and
// changes neither the configuration nor the selected profile.
TEST_F(ProfileStoreTest, OnlyAWholeProfileWithSettingsInRangeLoads) {
    // fillSettings(5) produces a configuration that passes every check. Its bytes serve as the
    // valid profile.
    fillSettings(5);
    const Bytes valid = currentConfiguration();
    // Each out-of-range case changes one field of the valid bytes, so the refusal comes from that
    // field alone.
    const auto with = [&](std::size_t offset, std::uint8_t value) {
        Bytes bytes = valid;
        bytes[offset] = value;
        return bytes;
    };
    Bytes tooLong = valid;
    tooLong.push_back(0);
    Bytes keysOff = valid;
    // Clears every key-enable bit while the other fields stay in range, isolating the no-key
    // check.
    std::fill_n(keysOff.begin() + image_layout::kKeyEnableBits, image_layout::kKeyEnableBitsSize, 0);
    struct Case {
        const char* what;
        Bytes file;
        std::string_view reason;  // empty: it loads
    };
    const Case cases[] = {
        {"made by New", Bytes(image_layout::kSize, 0), texts::kProfileEmpty},
        {"whole but all zero", Bytes(kConfigurationFileSize, 0), texts::kProfileEmpty},
        {"12 bytes", Bytes(valid.begin(), valid.begin() + 12), texts::kProfileWrongSize},
        {"image only", Bytes(valid.begin(), valid.begin() + image_layout::kSize), texts::kProfileWrongSize},
        {"one byte too many", tooLong, texts::kProfileWrongSize},
        {"effect 0", with(image_layout::kLightEffect, 0), texts::kProfileOutOfRange},
        {"effect 7", with(image_layout::kLightEffect, 7), texts::kProfileOutOfRange},
        {"speed 10", with(image_layout::kLightSpeed, 10), texts::kProfileOutOfRange},
        {"brightness 51", with(image_layout::kLightBrightness, 51), texts::kProfileOutOfRange},
        {"direction 0", with(image_layout::kLightDirection, 0), texts::kProfileOutOfRange},
        {"game mode 2", with(image_layout::kGameMode, 2), texts::kProfileOutOfRange},
        {"win lock 2", with(image_layout::kWinLock, 2), texts::kProfileOutOfRange},
        {"key response 0", with(image_layout::kKeyResponse, 0), texts::kProfileOutOfRange},
        {"key response 11", with(image_layout::kKeyResponse, 11), texts::kProfileOutOfRange},
        {"report rate 4", with(image_layout::kReportRate, 4), texts::kProfileOutOfRange},
        {"no key enabled", keysOff, texts::kProfileNoKeyEnabled},
        {"valid", valid, ""},
    };
    // Each pass rewrites both files, resets the configuration with fillSettings(1), reloads and
    // reselects Profile_2, so a successful case cannot affect the next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put("chosen.bin", c.file);
        put("Profile_2.bin", patternBytes(kConfigurationFileSize, 9));
        fillSettings(1);
        const Bytes before = currentConfiguration();
        store.reload();
        selectItem("Profile_2");
        prompter.messages.clear();
        // The open chooser answers with chosen.bin once.
        prompter.openFiles = {(folder / "chosen.bin").string()};

        const ProfileResult loaded = store.loadProfile();
        if (c.reason.empty()) {
            EXPECT_TRUE(loaded.ok());
            EXPECT_EQ(currentConfiguration(), valid);
            EXPECT_EQ(contents("Profile_2.bin"), valid);  // the selected profile took the result
            EXPECT_TRUE(prompter.messages.empty());
            continue;
        }
        EXPECT_EQ(loaded.outcome, ProfileOutcome::Refused);
        EXPECT_EQ(currentConfiguration(), before);
        // On refusal the selected profile keeps its pattern-9 contents.
        EXPECT_EQ(contents("Profile_2.bin"), patternBytes(kConfigurationFileSize, 9));
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_TRUE(prompter.messages[0].text.starts_with(texts::kNotLoaded));
        // The message begins with kNotLoaded, and the case's reason appears somewhere after it.
        EXPECT_NE(prompter.messages[0].text.find(c.reason), std::string::npos) << prompter.messages[0].text;

        // The same file by name, as the command line loads it.
        EXPECT_EQ(store.loadNamed("chosen").outcome, ProfileOutcome::Refused);
        EXPECT_EQ(currentConfiguration(), before);
    }
    // One open request per case, including the valid one, shows that loadNamed never opens a
    // chooser.
    ASSERT_EQ(prompter.openRequests.size(), std::size(cases));
    // The chooser starts in the home folder, never among the profiles.
    EXPECT_EQ(prompter.openRequests[0].defaultName, home.string());
    // In the default Chinese interface the filter text and suffix stay in this form. The English
    // form appears in SpeaksTheLanguageItWasMadeIn.
    EXPECT_EQ(prompter.openRequests[0].filter, "bin Files(*.bin)");
    EXPECT_EQ(prompter.openRequests[0].defaultSuffix, "bin");
    // The last case loads, and a successful load keeps the selection.
    EXPECT_TRUE(store.selection());
}

TEST_F(ProfileStoreTest, LoadThatIsCancelledOrCannotReadChangesNothing) {
    // A directory with a .bin name gives a chosen path that exists but cannot be read as a file.
    fs::create_directory(program / "folder.bin");
    struct Case {
        std::optional<std::string> chosen;
        ProfileOutcome outcome;
        bool message;
    };
    // A cancelled chooser (nullopt) ends quietly. A missing file and a directory both fail with a
    // message.
    for (const Case& c : {Case{std::nullopt, ProfileOutcome::Cancelled, false},
                          Case{(program / "missing.bin").string(), ProfileOutcome::Failed, true},
                          Case{(program / "folder.bin").string(), ProfileOutcome::Failed, true}}) {
        put("Profile_1.bin", patternBytes(kConfigurationFileSize, 2));
        fillSettings(4);
        store.reload();
        selectItem("Profile_1");
        prompter.messages.clear();
        prompter.openFiles = {c.chosen};
        const auto before = snapshot();
        const Bytes configuration = currentConfiguration();

        EXPECT_EQ(store.loadProfile().outcome, c.outcome);
        EXPECT_EQ(currentConfiguration(), configuration);
        EXPECT_EQ(snapshot(), before);
        ASSERT_EQ(prompter.messages.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_TRUE(prompter.messages[0].text.starts_with(texts::kReadFailed));
            // The system's reason, after the path, reads in the window's language too.
            const std::string& text = prompter.messages[0].text;
            // The reason is whatever follows the last full-width colon '：'.
            const std::string reason = text.substr(text.rfind("：") + std::string("：").size());
            EXPECT_FALSE(reason.empty()) << text;
            // isalpha in the default C locale counts only ASCII letters, so zero of them means the
            // system text was not left in English.
            EXPECT_EQ(std::count_if(reason.begin(), reason.end(), [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)) != 0; }), 0) << text;
        }
    }
    store.select(std::nullopt);
    // Without a selection, load is refused before any chooser opens.
    EXPECT_EQ(store.loadProfile().outcome, ProfileOutcome::Refused);
    EXPECT_EQ(prompter.messages.back().text, texts::kSelectToOpen.str());
}

TEST_F(ProfileStoreTest, SaveWritesTheSelectedProfileEvenWhenTheExportIsCancelled) {
    // A non-empty directory named taken.bin makes the export write fail.
    fs::create_directories(program / "taken.bin" / "inside");
    struct Case {
        std::optional<std::string> chosen;
        std::string exportFile;  // relative to the program folder; empty: none
        ProfileOutcome outcome;
    };
    // Cancelling the export still succeeds. The chosen name "export" gains the .bin suffix.
    // Exporting onto the directory fails.
    for (const Case& c : {Case{std::nullopt, "", ProfileOutcome::Done},
                          Case{(program / "export").string(), "export.bin", ProfileOutcome::Done},
                          Case{(program / "taken.bin").string(), "", ProfileOutcome::Failed}}) {
        SCOPED_TRACE(c.exportFile);
        put("Profile_1.bin", Bytes(image_layout::kSize, 0));
        fillSettings(7);
        store.reload();
        selectItem("Profile_1");
        prompter.messages.clear();
        prompter.saveFiles = {c.chosen};

        EXPECT_EQ(store.saveProfile().outcome, c.outcome);
        EXPECT_EQ(prompter.saveRequests.back().defaultName, home.string());  // the export starts at home
        // The selected profile is written in every case, before and independently of the export's
        // result.
        EXPECT_EQ(contents("Profile_1.bin"), currentConfiguration());
        if (!c.exportFile.empty()) {
            EXPECT_EQ(fileBytes(program / c.exportFile), currentConfiguration());
        }
        if (c.outcome == ProfileOutcome::Failed) {
            ASSERT_EQ(prompter.messages.size(), 1u);
            EXPECT_TRUE(prompter.messages[0].text.starts_with(texts::kWriteFailed));
            // The failed export leaves the directory and its contents in place.
            EXPECT_TRUE(fs::is_directory(program / "taken.bin" / "inside"));
        }
    }
    // None of the writes leaves a file with ".tmp-" in its name in the profile folder.
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos);

    store.select(std::nullopt);
    const auto before = snapshot();
    // Without a selection, save is refused and the snapshot shows nothing was written.
    EXPECT_EQ(store.saveProfile().outcome, ProfileOutcome::Refused);
    EXPECT_EQ(prompter.messages.back().text, texts::kSelectToSave.str());
    EXPECT_EQ(snapshot(), before);
}

TEST_F(ProfileStoreTest, AnItemListedFromABinBinIsAddressedAsABin) {
    // The name is listed with one .bin removed, so the item is "a".
    put("a.bin.bin", {1, 2, 3});
    store.reload();
    ASSERT_EQ(store.items(), std::vector<std::string>{"a"});
    store.select(0);
    ASSERT_TRUE(store.saveProfile().ok());
    // Saving addresses the item as a.bin, which creates a new file beside a.bin.bin.
    EXPECT_EQ(contents("a.bin"), currentConfiguration());
    // The file the item was listed from keeps its original three bytes.
    EXPECT_EQ(contents("a.bin.bin"), (Bytes{1, 2, 3}));
}

TEST_F(ProfileStoreTest, DeleteKeepsOneProfileAndAsksFirst) {
    put("a.bin", {1});
    store.reload();
    store.select(0);
    // With a single profile, delete is refused with kKeepOne whether or not something is selected.
    EXPECT_EQ(store.deleteProfile().outcome, ProfileOutcome::Refused);
    store.select(std::nullopt);
    EXPECT_EQ(store.deleteProfile().outcome, ProfileOutcome::Refused);  // even with nothing selected

    put("b.bin", {2});
    store.reload();
    // With two profiles but no selection, delete reports kSelectToDelete.
    EXPECT_EQ(store.deleteProfile().outcome, ProfileOutcome::Refused);

    selectItem("a");
    // The scripted Cancel answers the confirmation, so the file stays and the selection is
    // cleared.
    prompter.answers = {PromptAnswer::Cancel};
    EXPECT_EQ(store.deleteProfile().outcome, ProfileOutcome::Cancelled);
    EXPECT_TRUE(fs::exists(folder / "a.bin"));
    EXPECT_FALSE(store.selection());

    selectItem("a");
    // With no scripted answer left, the second confirmation goes through and a.bin is removed.
    const ProfileResult deleted = store.deleteProfile();
    EXPECT_TRUE(deleted.ok());
    EXPECT_FALSE(fs::exists(folder / "a.bin"));
    EXPECT_EQ(store.items(), std::vector<std::string>{"b"});

    // The full message order: kKeepOne twice, then kSelectToDelete, then one confirmation for each
    // attempt on "a".
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{
                                  std::string(texts::kKeepOne), std::string(texts::kKeepOne),
                                  std::string(texts::kSelectToDelete), std::string(texts::kConfirmDelete),
                                  std::string(texts::kConfirmDelete)}));
    // The confirmation offers OK and Cancel.
    EXPECT_EQ(prompter.messages[3].buttons, PromptButtons::OkCancel);
}

TEST_F(ProfileStoreTest, DeleteReportsAProfileWhoseFileIsGone) {
    put("a.bin.bin", {1});  // listed as "a", addressed as a.bin, which does not exist
    put("b.bin", {2});
    store.reload();
    selectItem("a");
    const ProfileResult result = store.deleteProfile();
    // The delete fails with kDeleteFailed and leaves the file the item was listed from.
    EXPECT_EQ(result.outcome, ProfileOutcome::Failed);
    EXPECT_TRUE(prompter.messages.back().text.starts_with(texts::kDeleteFailed));
    EXPECT_TRUE(fs::exists(folder / "a.bin.bin"));
}

// The store talks in the language it was made with: the window's in the interface's, the command
// line's in English whatever the interface's is.
TEST_F(ProfileStoreTest, SpeaksTheLanguageItWasMadeIn) {
    struct Case {
        Language interface;
        std::optional<Language> store;  // none: the interface's
        std::vector<std::string> messages;
        const char* caption;
        const char* filter;
    };
    // One message each from: the copy without a selection, loadNamed("nope"), loadNamed("a") with
    // effect 7, and saveAs with .bin before its end. The cancelled load adds none.
    const std::vector<std::string> chinese = {
        "请选择一个配置文件拷贝\n", "没有这个配置文件\n",
        "没有加载这个配置文件，当前设置没有改变：\n其中的设置超出范围：效果 7（1..6）",
        "配置名称只能在结尾包含 .bin，否则这个配置文件不会出现在列表中\n"};
    const std::vector<std::string> english = {
        "Select a profile to copy.\n", "There is no profile with this name.\n",
        "The profile wasn't loaded. Your current settings are unchanged:\nA setting is out of range: Effect 7 (1..6)",
        "A profile name can hold .bin only at its end, or the profile won't appear in the list.\n"};
    const Case cases[] = {
        {Language::Chinese, std::nullopt, chinese, "配置管理", "bin Files(*.bin)"},
        {Language::English, std::nullopt, english, "Profiles", "Profiles (*.bin)"},
        {Language::Chinese, Language::English, english, "Profiles", "Profiles (*.bin)"},
    };
    // A valid profile with effect 7, which makes loadNamed("a") refuse it as out of range.
    Bytes effect7 = validProfileBytes(3);
    effect7[image_layout::kLightEffect] = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        InterfaceLanguageScope language(c.interface);
        put("a.bin", effect7);
        // A fresh prompter per case, so the messages counted come only from this store.
        FakePrompter answers;
        // Passing a language fixes the store's language. Without it the store follows the
        // interface language current at construction.
        auto speaking = c.store ? std::make_unique<ProfileStore>(program, *settings, answers, home, *c.store)
                                : std::make_unique<ProfileStore>(program, *settings, answers, home);
        speaking->reload();
        EXPECT_EQ(speaking->copyProfile().outcome, ProfileOutcome::Refused);
        EXPECT_EQ(speaking->loadNamed("nope").outcome, ProfileOutcome::Refused);
        EXPECT_EQ(speaking->loadNamed("a").outcome, ProfileOutcome::Refused);
        EXPECT_EQ(speaking->saveAs("a.bin.x").outcome, ProfileOutcome::Refused);
        speaking->select(0);
        (void)speaking->loadProfile();  // the chooser is cancelled
        std::vector<std::string> messages;
        for (const auto& message : answers.messages) {
            messages.push_back(message.text);
            EXPECT_EQ(message.caption, c.caption);
        }
        EXPECT_EQ(messages, c.messages);
        ASSERT_EQ(answers.openRequests.size(), 1u);
        EXPECT_EQ(answers.openRequests[0].filter, c.filter);
    }
}

TEST_F(ProfileStoreTest, SaveAsAndLoadNamedWorkWithoutChoosers) {
    fillSettings(11);
    store.reload();
    // saveAs writes x.bin without opening any chooser.
    EXPECT_TRUE(store.saveAs("x").ok());
    EXPECT_EQ(contents("x.bin"), currentConfiguration());
    const Bytes saved = currentConfiguration();

    fillSettings(12);
    EXPECT_TRUE(store.saveAs("x").ok());  // a listed profile is overwritten
    EXPECT_EQ(contents("x.bin"), currentConfiguration());

    // The file is rewritten directly, and no reload is needed because x is already listed.
    put("x.bin", saved);
    EXPECT_TRUE(store.loadNamed("x").ok());
    EXPECT_EQ(currentConfiguration(), saved);

    const auto before = snapshot();
    EXPECT_EQ(store.loadNamed("nope").outcome, ProfileOutcome::Refused);
    EXPECT_EQ(prompter.messages.back().text, texts::kNotFound.str());
    // A name that climbs out of the folder is refused as invalid, and nothing is written.
    EXPECT_EQ(store.saveAs("../x").outcome, ProfileOutcome::Refused);
    EXPECT_EQ(prompter.messages.back().text, texts::kInvalidName.str());
    EXPECT_EQ(snapshot(), before);
    // Five more files plus x.bin make six listed profiles.
    for (int i = 0; i < 5; ++i)
        put("p" + std::to_string(i) + ".bin", {});
    store.reload();
    const auto six = snapshot();
    EXPECT_EQ(store.saveAs("seventh").outcome, ProfileOutcome::Refused);
    EXPECT_EQ(prompter.messages.back().text, texts::kTooMany.str());
    EXPECT_EQ(snapshot(), six);
    EXPECT_EQ(currentConfiguration(), saved);
}

}  // namespace
}  // namespace tarnholt::testing
