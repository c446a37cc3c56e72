#pragma once
// The rules of the skinned list box with in-place editing, apart from drawing: how an item is
// shown, which item a double-click may edit, what a committed edit does to the list, and which
// notifications go to the list's parent. The Qt control keeps its items and forwards to this.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnholt {

enum class ListEditMode : int {
    Plain = 0,       // plain text over the list's background picture
    Delay = 1,       // a macro's event list: delay lines are edited as numbers, icons per line
    OverParent = 3,  // plain text over the parent's pixels; a changed text reports its item
};

// What the list box was made with; the dialog that uses it decides.
struct ListBoxStyle {
    ListEditMode mode = ListEditMode::Plain;
    bool sorted = false;    // items are added in sorted place (see ListOrder.h)
    bool notifies = false;  // a changed item text is reported to the parent
};

// A committed delay is kept within these bounds (milliseconds).
inline constexpr int kMinListDelay = 2;
inline constexpr int kMaxListDelay = 60000;

// Icons of the event list, by bitmap resource.
inline constexpr int kPressIcon = 131;    // a line containing "dn"
inline constexpr int kReleaseIcon = 138;  // a line containing "up"
inline constexpr int kDelayIcon = 137;    // a line containing "ms"

struct ListItemLook {
    std::string text;  // what is drawn
    int icon = 0;      // bitmap resource, 0 none
    bool operator==(const ListItemLook&) const = default;
};
// The event list draws "dn" and "up" as icons instead of letters; other modes draw the text.
ListItemLook listItemLook(ListEditMode mode, std::string_view text);
// What a screen reader says for an item: the event list's icons in words of the interface's
// language ("Q 按下", "Q down"); other items as they read.
std::string listItemSpokenText(ListEditMode mode, std::string_view text);

// The decimal value at the start of an edited delay (0 when there is none), within the bounds.
int clampedListDelay(std::string_view text);

// A message to the list's parent, numbered as in common/UserMessages.h.
struct ListNotification {
    std::uint32_t id = 0;
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
    std::string oldText;  // item text changed: the text before the edit
    bool operator==(const ListNotification&) const = default;
};

// The items of the list as the rules see them; the control implements it over its own items.
class ListItems {
  public:
    virtual ~ListItems() = default;
    virtual std::size_t count() const = 0;
    virtual std::string text(std::size_t index) const = 0;
    virtual void insert(std::size_t index, const std::string& text) = 0;
    virtual void remove(std::size_t index) = 0;
    virtual void select(std::size_t index) = 0;
};

// Adds an item: in sorted place in a sorted list, else at the end. Returns its index.
std::size_t addListItem(ListItems& items, bool sorted, const std::string& text);

// The editor to open over an item, after the notifications (the edit has begun).
struct EditorOpening {
    std::vector<ListNotification> notifications;
    std::size_t index = 0;
    std::string text;         // the editor's first text, all of it selected
    bool digitsOnly = false;  // the editor takes digits only
};

class InPlaceEditing {
  public:
    explicit InPlaceEditing(ListBoxStyle style = {}) : style_(style) {}

    const ListBoxStyle& style() const { return style_; }
    void setMode(ListEditMode mode) { style_.mode = mode; }
    void setSorted(bool sorted) { style_.sorted = sorted; }
    void setNotifies(bool notifies) { style_.notifies = notifies; }

    bool editorOpen() const { return editorOpen_; }
    // m_iItemBeingEdited: the item whose editor is open, -1 none.
    int itemBeingEdited() const { return itemBeingEdited_; }

    // A double-click: `selected` is the list's selected item, `onSelectedItem` whether the
    // point lies inside that item's rectangle. Nothing opens without a selected item under the
    // point, over an event line (a key press or release) or while an editor is open.
    std::optional<EditorOpening> begin(const ListItems& items, std::optional<std::size_t> selected,
                                       bool onSelectedItem);

    // The editor ends with its text: committed (Enter, focus lost, scrolling, the wheel, a
    // resize) or cancelled (Escape). A committed text that differs is put in place of the item
    // (in sorted place in a sorted list) and selected. Returns what goes to the parent; nothing
    // when no editor is open.
    std::vector<ListNotification> end(ListItems& items, bool commit, std::string_view editorText);

  private:
    ListBoxStyle style_;
    bool editorOpen_ = false;
    int itemBeingEdited_ = -1;
};

}  // namespace tarnholt
