/*
 * Tests the list rules that need no window: how a line is drawn and spoken, how a typed delay is
 * read and bounded, where a new item goes, and the in-place edit from double-click to close.
 * VectorItems implements ListItems over a plain vector so each test can inspect the texts and the
 * last selection. InPlaceEditing is driven first by begin, which may open an editor and return its
 * text and notifications, and then by end, which applies or drops the typed text and returns the
 * notifications it sends.
 */
#include "common/TransparentListRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/InterfaceText.h"
#include "common/ListOrder.h"
#include "common/UserMessages.h"

namespace tarnholt {
namespace {

class VectorItems : public ListItems {
  public:
    explicit VectorItems(std::vector<std::string> texts) : texts(std::move(texts)) {}
    std::size_t count() const override { return texts.size(); }
    std::string text(std::size_t index) const override { return texts.at(index); }
    void insert(std::size_t index, const std::string& text) override {
        texts.insert(texts.begin() + static_cast<std::ptrdiff_t>(index), text);
    }
    void remove(std::size_t index) override {
        texts.erase(texts.begin() + static_cast<std::ptrdiff_t>(index));
    }
    void select(std::size_t index) override { selected = index; }

    std::vector<std::string> texts;
    // Set only by select; nullopt shows that the rules never selected anything.
    std::optional<std::size_t> selected;
};

ListNotification begun() {
    return {WM_LIST_EDIT_BEGIN, 0, 0, {}};
}
// In the cases, w is the edited item and l the committed delay, or for OverParent lists the item
// index again.
ListNotification committed(std::uintptr_t w, std::intptr_t l) {
    return {WM_LIST_EDIT_COMMIT, w, l, {}};
}
// index is where the item sits after the edit, and oldText is the text it had before.
ListNotification changed(std::uintptr_t index, std::string oldText) {
    return {WM_LIST_ITEM_CHANGED, index, 0, std::move(oldText)};
}

// Only Delay mode turns marks into icons: a trailing dn or up becomes a press or release icon with
// the text before it kept, and a line in ms keeps its text and gets the delay icon.
TEST(TransparentListRules, ItemLookDrawsKeyMarksAsIcons) {
    struct Case {
        ListEditMode mode;
        const char* text;
        ListItemLook look;
    } const cases[] = {
        {ListEditMode::Delay, "A dn", {"A ", kPressIcon}},
        {ListEditMode::Delay, "A up", {"A ", kReleaseIcon}},
        {ListEditMode::Delay, "150 ms", {"150 ms", kDelayIcon}},
        {ListEditMode::Delay, "Pause", {"Pause", 0}},
        {ListEditMode::Plain, "A dn", {"A dn", 0}},
        {ListEditMode::OverParent, "150 ms", {"150 ms", 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(listItemLook(c.mode, c.text), c.look) << c.text;
}

// The spoken form puts a word in the interface language in place of the mark, leaving one space
// where the line had two.
TEST(TransparentListRules, ScreenReadersHearTheEventIconsInWords) {
    struct Case {
        Language language;
        ListEditMode mode;
        const char* text;
        const char* spoken;
    } const cases[] = {
        {Language::Chinese, ListEditMode::Delay, "Q  dn", "Q 按下"},
        {Language::Chinese, ListEditMode::Delay, "Q  up", "Q 弹起"},
        {Language::English, ListEditMode::Delay, "Q  dn", "Q down"},
        {Language::English, ListEditMode::Delay, "LCtrl  up", "LCtrl up"},
        {Language::English, ListEditMode::Delay, "50 ms", "50 ms"},
        {Language::English, ListEditMode::Plain, "A dn", "A dn"},
    };
    for (const auto& c : cases) {
        InterfaceLanguageScope language(c.language);
        EXPECT_EQ(listItemSpokenText(c.mode, c.text), c.spoken) << c.text;
    }
}

// Leading digits are read after any leading space and the rest is ignored; nothing readable, a
// minus sign, 0 or 1 give 2, and anything above 60000, overflow included, gives 60000.
TEST(TransparentListRules, DelayIsReadAndKeptWithinBounds) {
    struct Case {
        const char* text;
        int delay;
    } const cases[] = {
        {"0", 2}, {"1", 2},  {"2", 2},    {"150", 150}, {"60000", 60000}, {"60001", 60000},
        {"", 2},  {"x7", 2}, {"12x", 12}, {"-40", 2},   {" 30", 30},      {"99999999999999999999999", 60000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clampedListDelay(c.text), c.delay) << '"' << c.text << '"';
}

// A sorted add inserts by listOrderLess, which ignores case, so beta lands at 1 between alpha and
// Delta; an unsorted add appends and returns the end index.
TEST(TransparentListRules, SortedAddFollowsTheListOrder) {
    VectorItems items({"alpha", "Delta", "gamma"});
    EXPECT_EQ(addListItem(items, true, "beta"), 1u);
    EXPECT_EQ(addListItem(items, true, "Zulu"), 4u);
    EXPECT_EQ(addListItem(items, false, "aaa"), 5u);
    EXPECT_EQ(items.texts, (std::vector<std::string>{"alpha", "beta", "Delta", "gamma", "Zulu", "aaa"}));
    EXPECT_TRUE(listOrderLess("abc", "ABD"));
    EXPECT_FALSE(listOrderLess("ABC", "abc"));
}

// One double-click and one end of the editor, from the list before to the list after.
TEST(TransparentListRules, EditFromDoubleClickToEnd) {
    // The first field is the edit mode; in the cases, the macros list re-sorts a renamed item, and
    // a list built with false last sends no item-changed notification.
    const ListBoxStyle delays{ListEditMode::Delay, false, false};
    const ListBoxStyle macros{ListEditMode::Plain, true, true};
    const ListBoxStyle profiles{ListEditMode::OverParent, false, true};
    const std::vector<std::string> events{"A dn", "100 ms", "A up"};
    const std::vector<std::string> names{"alpha", "beta", "delta"};
    const std::vector<std::string> files{"Profile_1", "Profile_2"};
    // Worked examples: typing 0 over a 100 ms delay commits 2 ms, and typing 70000 commits 60000;
    // an unchanged delay still sends the commit but leaves the line and selection alone, while an
    // unchanged name sends nothing. Renaming alpha to echo moves it to index 2 and reports that
    // index with the old text.
    struct Case {
        const char* what;
        ListBoxStyle style;
        std::vector<std::string> before;
        std::optional<std::size_t> selected;
        bool onSelectedItem;
        std::optional<std::string> editorText;  // nothing: no editor opens
        bool commit;
        std::string typed;
        std::vector<std::string> after;
        std::optional<std::size_t> selectedAfter;  // what the end selected
        std::vector<ListNotification> sent;        // after the begin notification
    } const cases[] = {
        {"0 commits the lower bound",
         delays,
         events,
         1,
         true,
         "100",
         true,
         "0",
         {"A dn", "2 ms", "A up"},
         1,
         {committed(1, 2)}},
        {"1 commits the lower bound",
         delays,
         events,
         1,
         true,
         "100",
         true,
         "1",
         {"A dn", "2 ms", "A up"},
         1,
         {committed(1, 2)}},
        {"above the upper bound",
         delays,
         events,
         1,
         true,
         "100",
         true,
         "70000",
         {"A dn", "60000 ms", "A up"},
         1,
         {committed(1, 60000)}},
        {"unchanged delay notifies but stays",
         delays,
         events,
         1,
         true,
         "100",
         true,
         "100",
         events,
         std::nullopt,
         {committed(1, 100)}},
        {"escape sends nothing", delays, events, 1, true, "100", false, "5", events, std::nullopt, {}},
        {"a press line is not edited",
         delays,
         events,
         0,
         true,
         std::nullopt,
         true,
         "",
         events,
         std::nullopt,
         {}},
        {"a release line is not edited",
         delays,
         events,
         2,
         true,
         std::nullopt,
         true,
         "",
         events,
         std::nullopt,
         {}},
        {"outside the selected item",
         delays,
         events,
         1,
         false,
         std::nullopt,
         true,
         "",
         events,
         std::nullopt,
         {}},
        {"nothing selected",
         macros,
         names,
         std::nullopt,
         true,
         std::nullopt,
         true,
         "",
         names,
         std::nullopt,
         {}},
        {"renamed item moves to its sorted place",
         macros,
         names,
         0,
         true,
         "alpha",
         true,
         "echo",
         {"beta", "delta", "echo"},
         2,
         {changed(2, "alpha")}},
        {"unchanged name", macros, names, 1, true, "beta", true, "beta", names, std::nullopt, {}},
        {"renamed profile stays in place",
         profiles,
         files,
         0,
         true,
         "Profile_1",
         true,
         "Work",
         {"Work", "Profile_2"},
         0,
         {changed(0, "Profile_1"), committed(0, 0)}},
        {"profile rename cancelled",
         profiles,
         files,
         1,
         true,
         "Profile_2",
         false,
         "Work",
         files,
         std::nullopt,
         {}},
        {"a list that does not notify",
         {ListEditMode::OverParent, false, false},
         files,
         1,
         true,
         "Profile_2",
         true,
         "Home",
         {"Profile_1", "Home"},
         1,
         {committed(1, 1)}},
    };
    // Each case opens with begin and closes with end; whatever happens, the editor must be closed
    // and itemBeingEdited back at -1 afterwards.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VectorItems items(c.before);
        InPlaceEditing editing(c.style);
        // begin opens nothing on a press or release line, on a click outside the selected item, or
        // when nothing is selected.
        const auto opening = editing.begin(items, c.selected, c.onSelectedItem);
        ASSERT_EQ(opening.has_value(), c.editorText.has_value());
        if (opening) {
            EXPECT_EQ(opening->notifications, std::vector<ListNotification>{begun()});
            EXPECT_EQ(opening->text, *c.editorText);
            // Only Delay editors limit input to digits.
            EXPECT_EQ(opening->digitsOnly, c.style.mode == ListEditMode::Delay);
            EXPECT_EQ(editing.itemBeingEdited(), static_cast<int>(*c.selected));
        }
        // end returns only what follows the begin notice; a cancelled edit returns nothing and
        // changes nothing.
        EXPECT_EQ(editing.end(items, c.commit, c.typed), c.sent);
        EXPECT_EQ(items.texts, c.after);
        EXPECT_EQ(items.selected, c.selectedAfter);
        EXPECT_FALSE(editing.editorOpen());
        EXPECT_EQ(editing.itemBeingEdited(), -1);
    }
}

// end with no editor open returns nothing, and a second begin while one is open is refused.
TEST(TransparentListRules, OneEditorAtATimeAndNoEndWithoutOne) {
    VectorItems items({"alpha", "beta"});
    InPlaceEditing editing({ListEditMode::Plain, true, true});
    EXPECT_TRUE(editing.end(items, true, "zzz").empty());
    ASSERT_TRUE(editing.begin(items, 0, true));
    EXPECT_FALSE(editing.begin(items, 1, true));
    // The list lost the item under the editor: the edit is dropped, the editor still closes.
    items.texts.clear();
    EXPECT_TRUE(editing.end(items, true, "zzz").empty());
    EXPECT_FALSE(editing.editorOpen());
    // A second end (the editor losing the focus as it goes) finds nothing open.
    EXPECT_TRUE(editing.end(items, true, "zzz").empty());
}

}  // namespace
}  // namespace tarnholt
