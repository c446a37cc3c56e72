/*
 * Checks the catalogue of functions a key can be given: label and code lookups in both directions,
 * and the canonical Chinese label against the English shown name. It also checks the flat tree
 * built for the chooser control, with its folders, parent indices, preselection and expansion.
 */
#include "keys/FunctionCatalogue.h"

#include <gtest/gtest.h>

#include <set>

#include "common/InterfaceText.h"

namespace tarnholt {
namespace {

TEST(FunctionCatalogue, LooksUpLabelsAndCodesBothWays) {
    // Lookups compare whole strings: a trailing space or a folder name yields nullopt, and a code
    // outside the catalogue yields an empty label.
    EXPECT_EQ(codeOfLabel("复制"), (KeyEntry{0x00, 0xE0, 0x06, 0x00}));
    EXPECT_EQ(codeOfLabel("暂停"), (KeyEntry{0x03, 0x00, 0xB7, 0x00}));  // Stop, not Play/Pause
    EXPECT_EQ(codeOfLabel("多媒体"), std::nullopt);
    EXPECT_EQ(codeOfLabel("复制 "), std::nullopt);
    EXPECT_EQ(labelOfCode({0x03, 0x00, 0x23, 0x02}), "浏览器-主页");
    EXPECT_EQ(labelOfCode({0x00, 0x00, 0x04, 0x00}), "");

    // If any two functions shared a label or a code, the matching set would come out below 23.
    std::set<std::string_view> labels;
    std::set<KeyEntry> codes;
    for (const auto& function : functionCatalogue()) {
        labels.insert(function.label);
        codes.insert(function.code);
        // labelOfCode must give back the same function's label, so the mapping is one-to-one in
        // both directions.
        EXPECT_EQ(labelOfCode(function.code), function.label);
        EXPECT_FALSE(isCatalogueFolder(function.label));
    }
    EXPECT_EQ(labels.size(), 23u);
    EXPECT_EQ(codes.size(), 23u);
    for (const char* folder : {"多媒体", "快捷键", "Windows"})
        EXPECT_TRUE(isCatalogueFolder(folder));
}

// Files and the command line name a function by its Chinese name in either interface language; the
// command line also takes the English name, which names no other function.
TEST(FunctionCatalogue, EnglishNamesAreShownAndTakenButNeverStored) {
    std::set<std::string_view> names;
    for (const auto& function : functionCatalogue()) {
        EXPECT_EQ(function.label, function.shown.in(Language::Chinese));
        names.insert(function.label);
        names.insert(function.shown.in(Language::English));
        EXPECT_EQ(codeOfLabel(function.shown.in(Language::English)), function.code) << function.label;
    }
    // A set of twice the catalogue size means no English name equals any Chinese label or another
    // English name, which keeps English lookups unambiguous.
    EXPECT_EQ(names.size(), 2 * functionCatalogue().size()) << "an English name equals another name";

    struct Case {
        Language language;
        const char* shown;
    } const cases[] = {{Language::Chinese, "复制"}, {Language::English, "Copy"}};
    for (const Case& c : cases) {
        // Sets the interface language for this iteration only; labelOfCode stays Chinese in both,
        // while shownLabelOfCode follows the language.
        InterfaceLanguageScope language(c.language);
        const KeyEntry copy{0x00, 0xE0, 0x06, 0x00};
        EXPECT_EQ(labelOfCode(copy), "复制");
        EXPECT_EQ(shownLabelOfCode(copy), c.shown);
        EXPECT_EQ(shownLabelOfCode({0x00, 0x00, 0x04, 0x00}), "");
    }
    EXPECT_EQ(codeOfLabel("Stop"), (KeyEntry{0x03, 0x00, 0xB7, 0x00}));  // what "暂停" does
    // English lookup is case-sensitive: "copy" does not match "Copy".
    EXPECT_EQ(codeOfLabel("copy"), std::nullopt);
    EXPECT_EQ(codeOfLabel("Media"), std::nullopt);  // a folder
}

TEST(FunctionCatalogue, TreeHasTheTopLevelOrderAndFoldersBeforeTheirFunctions) {
    // The 26 items are the 23 functions plus the three folders, flattened into one list where each
    // child names its parent by index into items.
    const CatalogueTree tree = buildCatalogueTree("");
    ASSERT_EQ(tree.items.size(), 26u);
    std::vector<std::string> topLevel;
    for (const auto& item : tree.items)
        if (item.parent < 0) topLevel.push_back(item.label);
    EXPECT_EQ(topLevel, (std::vector<std::string>{"搜索", "运行", "多媒体", "快捷键", "Windows", "我的电脑",
                                                  "任务管理器", "浏览器-主页", "关闭窗口"}));
    // Folder 多媒体 at index 2 is followed by its children, items 3 through 10 (eight functions),
    // before the next folder at 11.
    const auto& multimedia = tree.items[2];
    EXPECT_TRUE(multimedia.hasChildren);
    EXPECT_EQ(tree.items[3].label, "多媒体播放器");
    EXPECT_EQ(tree.items[3].parent, 2);
    EXPECT_EQ(tree.items[10].label, "静音");
    EXPECT_EQ(tree.items[11].label, "快捷键");
    EXPECT_EQ(tree.items[12].parent, 11);
    EXPECT_FALSE(tree.items[0].hasChildren);
    EXPECT_EQ(tree.selected, std::nullopt);
    EXPECT_EQ(tree.expanded, std::nullopt);

    // The control shows each item in the interface's language; its label stays the canonical name.
    std::vector<std::string> english;
    for (const auto& item : tree.items)
        if (item.parent < 0) english.push_back(item.shown.in(Language::English));
    EXPECT_EQ(english, (std::vector<std::string>{"Search", "Run", "Media", "Shortcuts", "Windows", "Computer",
                                                 "Task manager", "Browser home", "Close window"}));
    for (const auto& item : tree.items)
        EXPECT_EQ(item.label, item.shown.in(Language::Chinese));
}

// A label inside a folder selects that item and expands its folder; a top-level function is its
// own expanded item; a folder or an empty label gives neither.
TEST(FunctionCatalogue, TreeSelectsTheLabelAndExpandsItsFolder) {
    struct Case {
        const char* selectLabel;
        const char* selected;  // nullptr: nothing
        const char* expanded;
    };
    const Case cases[] = {
        {"静音", "静音", "多媒体"},   {"最小化", "最小化", "Windows"},
        {"运行", "运行", "运行"},      // a top-level function expands only itself
        {"多媒体", nullptr, nullptr},  // folders are never preselected
        {"", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selectLabel);
        const CatalogueTree tree = buildCatalogueTree(c.selectLabel);
        ASSERT_EQ(tree.selected.has_value(), c.selected != nullptr);
        ASSERT_EQ(tree.expanded.has_value(), c.expanded != nullptr);
        // In every case selected and expanded are present or absent together, so expanded only
        // needs checking when something is selected.
        if (c.selected) {
            EXPECT_EQ(tree.items[*tree.selected].label, c.selected);
            EXPECT_EQ(tree.items[*tree.expanded].label, c.expanded);
        }
    }
}

}  // namespace
}  // namespace tarnholt
