/*
 * Holds the list box rules that need no drawing: the event list's item looks and spoken words, the
 * delay parser, sorted or appended insertion, and an in-place edit. begin and end form a pair.
 * begin sets editorOpen_ and remembers the item, and any further begin returns nothing until end
 * runs. end clears both whatever happens. The list is reached only through ListItems, so a changed
 * text replaces its item by a remove followed by an insert.
 */
#include "common/TransparentListRules.h"

#include <cctype>
#include <cstdint>

#include "common/DebugTrace.h"
#include "common/InterfaceText.h"
#include "common/ListOrder.h"
#include "common/UserMessages.h"

namespace tarnholt {

namespace {

constexpr std::string_view kPressMark = "dn";
constexpr std::string_view kReleaseMark = "up";
constexpr std::string_view kDelayMark = "ms";
constexpr std::string_view kDelaySuffix = " ms";

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Drops each non-overlapping occurrence, scanning left to right. For example, "Q dn" without "dn"
// gives "Q ", and the trailing space is kept.
std::string withoutAll(std::string_view text, std::string_view part) {
    std::string out;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(part, from)) != std::string_view::npos; from = at + part.size())
        out.append(text.substr(from, at - from));
    out.append(text.substr(from));
    return out;
}

}  // namespace

// The marks are checked in the order press, release, delay. A line holding both "dn" and "up" gets
// the press icon and loses only "dn". A delay line keeps its " ms" in the drawn text.
ListItemLook listItemLook(ListEditMode mode, std::string_view text) {
    if (mode != ListEditMode::Delay) return {std::string(text), 0};
    if (contains(text, kPressMark)) return {withoutAll(text, kPressMark), kPressIcon};
    if (contains(text, kReleaseMark)) return {withoutAll(text, kReleaseMark), kReleaseIcon};
    if (contains(text, kDelayMark)) return {std::string(text), kDelayIcon};
    return {std::string(text), 0};
}

std::string listItemSpokenText(ListEditMode mode, std::string_view text) {
    static constexpr Text kPressed{"按下", "down"};
    static constexpr Text kReleased{"弹起", "up"};
    const ListItemLook look = listItemLook(mode, text);
    std::string_view name = look.text;
    // Removing a mark leaves a blank behind, so "Q dn" looks like "Q " and is spoken as "Q" plus
    // the word for down.
    while (!name.empty() && name.back() == ' ')
        name.remove_suffix(1);
    if (look.icon == kPressIcon) return std::string(name) + " " + kPressed.str();
    if (look.icon == kReleaseIcon) return std::string(name) + " " + kReleased.str();
    // Delay lines and items of other modes are spoken exactly as drawn.
    return look.text;
}

int clampedListDelay(std::string_view text) {
    // Read as a C library would: blanks, a sign, then digits; anything else ends the number.
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::int64_t value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        // The editor takes any number of digits: stop growing once past the bound.
        if (value <= kMaxListDelay) value = value * 10 + (text[i] - '0');
    }
    if (negative) value = -value;
    if (value > kMaxListDelay) return kMaxListDelay;
    if (value < kMinListDelay) return kMinListDelay;
    return static_cast<int>(value);
}

std::size_t addListItem(ListItems& items, bool sorted, const std::string& text) {
    // In a sorted list the position comes from sortedListPosition over the current texts;
    // otherwise the item is appended.
    const std::size_t index =
        sorted ? sortedListPosition(
                     items.count(), [&items](std::size_t i) { return items.text(i); }, text)
               : items.count();
    items.insert(index, text);
    return index;
}

std::optional<EditorOpening> InPlaceEditing::begin(const ListItems& items,
                                                   std::optional<std::size_t> selected, bool onSelectedItem) {
    // A missing selection, a stale index, a point outside the item, or an editor that is already
    // open each refuse the edit, and nothing changes.
    if (editorOpen_ || !selected || *selected >= items.count() || !onSelectedItem) return std::nullopt;
    std::string text = items.text(*selected);
    if (style_.mode == ListEditMode::Delay) {
        // Key presses and releases are edited through the context menu, not in place.
        if (contains(text, kReleaseMark) || contains(text, kPressMark)) return std::nullopt;
        // The editor shows only the number, so "120 ms" opens as "120".
        text = withoutAll(text, kDelaySuffix);
    }
    EditorOpening opening;
    opening.notifications.push_back({WM_LIST_EDIT_BEGIN, 0, 0, {}});
    opening.index = *selected;
    opening.text = std::move(text);
    opening.digitsOnly = style_.mode == ListEditMode::Delay;
    editorOpen_ = true;
    itemBeingEdited_ = static_cast<int>(*selected);
    debugTrace("m_iItemBeingEdited=" + std::to_string(itemBeingEdited_) + " \n");
    return opening;
}

std::vector<ListNotification> InPlaceEditing::end(ListItems& items, bool commit,
                                                  std::string_view editorText) {
    std::vector<ListNotification> sent;
    if (!editorOpen_) return sent;
    // The index was saved at begin; the count check below guards against the list having shrunk
    // since then.
    const int start = itemBeingEdited_;
    // The items may have changed under the editor; an edit of an item that is gone is dropped.
    if (commit && start >= 0 && static_cast<std::size_t>(start) < items.count()) {
        const auto index = static_cast<std::size_t>(start);
        const std::string oldText = items.text(index);
        std::string newText(editorText);
        if (style_.mode == ListEditMode::Delay) {
            // In delay mode every commit is normalised and reported, even when the text is
            // unchanged. For example, "abc" becomes "2 ms" with 2 as the commit's lParam.
            const int delay = clampedListDelay(newText);
            newText = std::to_string(delay) + std::string(kDelaySuffix);
            sent.push_back({WM_LIST_EDIT_COMMIT, index, delay, {}});
        }
        if (newText != oldText) {
            // In a sorted list the new text may land elsewhere, so `placed` can differ from
            // `index`.
            items.remove(index);
            std::size_t placed = index;
            if (style_.sorted) {
                placed = addListItem(items, true, newText);
            } else {
                items.insert(index, newText);
            }
            itemBeingEdited_ = static_cast<int>(placed);
            items.select(placed);
            if (style_.notifies) sent.push_back({WM_LIST_ITEM_CHANGED, placed, 0, oldText});
            // wParam carries the item's old index and lParam its new one.
            if (style_.mode == ListEditMode::OverParent)
                sent.push_back({WM_LIST_EDIT_COMMIT, index, static_cast<std::intptr_t>(placed), {}});
        }
    }
    // Cleared on every path: committed, cancelled, or an item that has gone.
    itemBeingEdited_ = -1;
    editorOpen_ = false;
    return sent;
}

}  // namespace tarnholt
