/*
 * Keeps the key assignment dialog's state and answers its events. open loads the state from the
 * key's record, lists the macros, builds the catalogue tree and installs the keyboard hook; close
 * removes it. Captured keys, tab switches and clicks then change the shared KeyAssignmentResult.
 * onLeftButtonUp returns Open, Ok or Cancel for the window to act on, with save deciding Ok per
 * tab. Every message box and chooser goes through withHookAside, so the hook is off while it is
 * open. Free functions supply the button table, the hit tests for buttons and host-action areas,
 * and the shortening of long paths.
 */
#include "keys/KeyMapLogic.h"

#include <algorithm>
#include <utility>

#include "common/ExecutableFile.h"
#include "common/PathText.h"
#include "common/Utf16.h"
#include "keycodes/KeyCodeTable.h"
#include "keys/KeyFunctionKind.h"

namespace tarnholt {

// Indexed by keymap_buttons. The hit test takes the first rect that contains the point, so where
// the tab row overlaps the strip (button 5), a point there counts as a tab.
const std::array<KeyMapButton, 10> kKeyMapButtons = {{
    {{303, 2, 318, 17}, "button-close-normal.png", "button-close-over.png"},
    {{0, 31, 81, 57}, "large_button.png", "large_button.png"},
    {{81, 31, 162, 57}, "large_button.png", "large_button.png"},
    {{162, 31, 243, 57}, "large_button.png", "large_button.png"},
    {{243, 31, 324, 57}, "large_button.png", "large_button.png"},
    {{0, 30, 325, 36}, "单键-组合键-功能选项.png", "单键-组合键-功能选项.png"},
    {{19, 251, 29, 260}, "Disable.png", "Enable.png"},
    {{156, 246, 197, 268}, "button-cancel-normal.png", "button-cancel-over.png"},
    {{210, 246, 251, 268}, "button-cancel-normal.png", "button-cancel-over.png"},
    {{264, 246, 305, 268}, "button-save-normal.png", "button-save-over.png"},
}};

namespace {

// The disable box is small, so its hit rect grows by this many pixels on each side.
constexpr int kBoxMargin = 5;
constexpr std::size_t kShortPathLimit = 13;
constexpr std::size_t kShortPathTail = 11;

std::uint8_t kindOf(KeyFunctionKind kind) {
    return static_cast<std::uint8_t>(kind);
}

}  // namespace

std::uint8_t hitTestKeyMapButton(int x, int y) {
    // The widened disable box is tested before the table, so a click near it toggles it even where
    // another rect would also match.
    if (kKeyMapButtons[keymap_buttons::kDisableBox].rect.widened(kBoxMargin).contains(x, y))
        return keymap_buttons::kDisableBox;
    if (const auto hit = firstHit(kKeyMapButtons, x, y)) return static_cast<std::uint8_t>(*hit);
    return kNoButton;
}

HitRect actionAreaRect(int area) {
    // Row area/4 lies 30 pixels below the one before; the column is area%4. Example: area 6 is row
    // 1, column 2 (path), giving {83, 98, 243, 113}.
    const int d = 30 * (area / 4);
    switch (area % 4) {
        case 0:
            return {15, 72 + d, 25, 81 + d};
        case 1:
            return {30, 69 + d, 72, 84 + d};
        case 2:
            return {83, 68 + d, 243, 83 + d};
        default:
            return {256, 68 + d, 302, 83 + d};
    }
}

std::optional<int> hitTestActionArea(int x, int y) {
    // Tests all 16 areas in order and returns the first that contains the point.
    for (int area = 0; area < 4 * kActionRows; ++area)
        if (actionAreaRect(area).contains(x, y)) return area;
    return std::nullopt;
}

std::string shortenActionPath(std::string_view path) {
    // Counted in characters (UTF-8 sequences), so a path of Chinese names is cut like any other.
    std::vector<std::size_t> starts;
    // Every byte that is not a UTF-8 continuation byte (10xxxxxx) starts a character.
    for (std::size_t i = 0; i < path.size(); ++i)
        if ((static_cast<unsigned char>(path[i]) & 0xC0) != 0x80) starts.push_back(i);
    if (starts.size() <= kShortPathLimit) return std::string(path);
    // The search starts before the last byte, so a trailing separator is never the cut. Example:
    // "/home/u/music/song.mp3" has 22 characters and its last '/' at 13, giving "../song.mp3".
    const std::size_t last = path.find_last_of("/\\", path.size() - 2);
    // With no separator, the cut falls at the start of the 11th character from the end.
    const std::size_t cut = last != std::string_view::npos ? last : starts[starts.size() - kShortPathTail];
    return ".." + std::string(path.substr(cut));
}

KeyMapLogic::KeyMapLogic(KeyAssignmentResult& result, KeyboardHook& hook, Prompter& prompter,
                         std::filesystem::path homeFolder)
    : result_(result), hook_(hook), prompter_(prompter), homeFolder_(std::move(homeFolder)) {}

// Resets everything one dialog could have left for the next, except the shared result, which is
// rebuilt from the record below.
void KeyMapLogic::open(const KeyFunctionRecord& record, bool keyEnabled, const MacroLibrary& library) {
    buttonStates_ = {};
    activeTab_ = 0;
    hoveredBrowseRow_.reset();
    singleKeyText_.clear();
    combinationText_.clear();
    fieldFocus_.reset();
    startFocus_.reset();
    macroListFocus_ = false;

    mediaKeyRefused_ = false;
    const auto data = record.data();
    // Only the key's own catalogue function is preselected: a choice made for another key is
    // never offered again unseen.
    result_.functionName = record.kind() == kindOf(KeyFunctionKind::CatalogueFunction)
                               ? labelOfCode({data[0], data[1], data[2], data[3]})
                               : std::string();
    // The tree is built with the key's own label preselected, or with none.
    tree_ = buildCatalogueTree(result_.functionName);
    selectedTreeItem_ = tree_.selected;

    // Only the first 32 records reach the keyboard, so only their macros can be chosen; a free
    // record among them (a deleted macro) is skipped, and each row keeps its record's index.
    macroNames_.clear();
    macroRecords_.clear();
    selectedMacro_.reset();
    // Rows are listed only for records that reach the keyboard; macroRecords_ keeps each row's
    // record index for save.
    for (std::size_t i = 0; i < macro_layout::kMaxMacros; ++i) {
        if (!macroReachesKeyboard(library, i)) continue;
        macroNames_.push_back(library[i].name());
        macroRecords_.push_back(i);
    }

    // The buffer and count are emptied first, so no codes from a previous dialog survive into a
    // kind that does not load its own.
    emptyKeyBuffer();
    result_.keyCount = 0;
    actionRow_.reset();
    selectedRow_.reset();

    result_.resultKind = record.kind();
    result_.keyCount = record.keyCount();
    switch (static_cast<KeyFunctionKind>(record.kind())) {
        case KeyFunctionKind::SingleKey:
            // The focus rule in focusField may empty the buffer and count, so the record's codes
            // are copied back after it. firstFocusPending_ then lets the second focus from onShown
            // pass without emptying them again.
            singleKeyText_ = nameOf(data[0]);
            result_.keyBuffer[0] = data[0];
            result_.keyCount = 1;
            focusField(KeyMapField::SingleKey);
            startFocus_ = KeyMapField::SingleKey;
            std::ranges::copy(data, result_.keyBuffer.begin());
            firstFocusPending_ = true;
            break;
        case KeyFunctionKind::KeyCombination:
            combinationText_ = nameOf(data[0]);
            for (std::size_t i : {1u, 2u})
                if (data[i] != 0) combinationText_ += "+ " + nameOf(data[i]);
            focusField(KeyMapField::Combination);
            startFocus_ = KeyMapField::Combination;
            std::ranges::copy(data, result_.keyBuffer.begin());
            firstFocusPending_ = true;
            break;
        case KeyFunctionKind::MacroKey:
            // Only a record whose first byte is the macro entry kind has its slot in data[2]. A
            // slot with no listed row leaves no row selected.
            if (data[0] == key_entry::kMacro) {
                activeTab_ = 1;
                macroListFocus_ = true;
                if (const auto row = std::ranges::find(macroRecords_, std::size_t{data[2]});
                    row != macroRecords_.end())
                    selectedMacro_ = static_cast<std::size_t>(row - macroRecords_.begin());
            }
            break;
        case KeyFunctionKind::CatalogueFunction:
            activeTab_ = 2;
            break;
        case KeyFunctionKind::PlaySound:
        case KeyFunctionKind::LaunchProgram:
        case KeyFunctionKind::OpenFile:
        case KeyFunctionKind::OpenFolder:
            activeTab_ = 3;
            result_.actionPath = utf16ToUtf8(record.actionPath());
            // Row = kind - 4, the same mapping that clickActionPanel reverses.
            actionRow_ = record.kind() - kindOf(KeyFunctionKind::PlaySound);
            break;
        case KeyFunctionKind::NoFunction:
            break;
    }

    keyDisabled_ = !keyEnabled;
    result_.keyEnabled = keyEnabled;
    // hookActive_ records whether installing succeeded; captureKey takes keys only while it is
    // true.
    hookActive_ = hook_.install(HookMode::KeyAssignment);
}

void KeyMapLogic::close() {
    // Removes the hook only if it was installed, so calling close twice does no harm.
    if (hookActive_) hook_.remove();
    hookActive_ = false;
}

void KeyMapLogic::emptyKeyBuffer() {
    result_.keyBuffer.fill(0);
}

void KeyMapLogic::focusField(KeyMapField field) {
    // The focus reaches the field at once, as on the platform the dialog was made for; the
    // window's own focus event for it then finds the rule already applied.
    fieldFocus_ = field;
    onFieldFocused(field);
}

std::optional<KeyMapField> KeyMapLogic::takeFieldFocus() {
    auto field = fieldFocus_;
    fieldFocus_.reset();
    return field;
}

bool KeyMapLogic::takeMacroListFocus() {
    return std::exchange(macroListFocus_, false);
}

void KeyMapLogic::onShown() {
    // startFocus_ is taken, so only the first show repeats the start's focus.
    if (const auto field = std::exchange(startFocus_, std::nullopt)) onFieldFocused(*field);
}

void KeyMapLogic::onFieldFocused(KeyMapField field) {
    const std::uint8_t kind = field == KeyMapField::SingleKey ? kindOf(KeyFunctionKind::SingleKey)
                                                              : kindOf(KeyFunctionKind::KeyCombination);
    // Only the first focus after open that matches the record's kind keeps the loaded codes. Any
    // other focus switches the kind, empties the codes and clears the other field's text, e.g. a
    // click into the combination field clears the single-key text.
    if (firstFocusPending_ && result_.resultKind == kind) {
        firstFocusPending_ = false;
        return;
    }
    result_.resultKind = kind;
    result_.keyCount = 0;
    emptyKeyBuffer();
    (field == KeyMapField::SingleKey ? combinationText_ : singleKeyText_).clear();
}

std::string KeyMapLogic::combinationOf(std::size_t count) const {
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += (i ? "+ " : "") + nameOf(result_.keyBuffer[i]);
    return text;
}

void KeyMapLogic::captureKey(std::uint8_t code) {
    // Keys arrive here only while the hook is in place; chooseOtherKey takes the same path without
    // it, but only on tab 0.
    if (hookActive_) takeKey(code);
}

void KeyMapLogic::chooseOtherKey(std::uint8_t code) {
    if (activeTab_ != 0) return;
    takeKey(code);
}

void KeyMapLogic::takeKey(std::uint8_t code) {
    // A single key replaces whatever was taken before. A combination appends. Other kinds (macro,
    // catalogue, host action) ignore the key.
    if (result_.resultKind == kindOf(KeyFunctionKind::SingleKey)) {
        mediaKeyRefused_ = false;
        emptyKeyBuffer();
        result_.keyBuffer[0] = code;
        result_.keyCount = 1;
        singleKeyText_ = nameOf(code);
    } else if (result_.resultKind == kindOf(KeyFunctionKind::KeyCombination)) {
        // A refused media key leaves the buffer and count as they were and only sets the hint
        // flag.
        if (!isKeyboardUsageCode(code)) {
            mediaKeyRefused_ = true;
            return;
        }
        mediaKeyRefused_ = false;
        // A fourth key starts a new combination; so does a count a damaged record brought in.
        if (result_.keyCount < 0 || result_.keyCount >= 3) result_.keyCount = 0;
        if (result_.keyCount == 0) emptyKeyBuffer();
        result_.keyBuffer[result_.keyCount] = code;
        ++result_.keyCount;
        combinationText_ = combinationOf(result_.keyCount);
    }
}

void KeyMapLogic::selectTab(int tab) {
    selectedRow_.reset();
    // Entering tab 0 or 3 from another tab starts afresh, in the dialog's own state only: the
    // key's record stays as it is until the main window commits an OK.
    const bool entering = tab != activeTab_ && (tab == 0 || tab == 3);
    // Only byte 0 and the count are reset here; on tab 0, focusField's rule empties the rest of
    // the buffer.
    if (entering) {
        result_.keyBuffer[0] = 0;
        result_.keyCount = 0;
        singleKeyText_.clear();
        combinationText_.clear();
    }
    switch (tab) {
        case 0:
            if (entering) {
                result_.resultKind = kindOf(KeyFunctionKind::SingleKey);
                focusField(KeyMapField::SingleKey);
            }
            break;
        case 3:
            if (entering) result_.resultKind = kindOf(KeyFunctionKind::NoFunction);
            break;
        default:
            // Lasts until Save sets the tab's kind; meanwhile kind 1 sends captured keys into the
            // hidden combination field.
            result_.resultKind = static_cast<std::uint8_t>(tab);
            break;
    }
    // actionRow_ survives only a click on tab 3 while already on it; leaving tab 3, or entering
    // it, clears the row.
    if (tab != 3 || entering) actionRow_.reset();
    activeTab_ = tab;
}

KeyMapEnd KeyMapLogic::onLeftButtonUp(int x, int y) {
    namespace b = keymap_buttons;
    const std::uint8_t button = hitTestKeyMapButton(x, y);
    KeyMapEnd end = KeyMapEnd::Open;
    switch (button) {
        case b::kClose:
            return KeyMapEnd::Cancel;
        case b::kFirstTab:
        case b::kFirstTab + 1:
        case b::kFirstTab + 2:
        case b::kFirstTab + 3:
            selectTab(button - b::kFirstTab);
            break;
        case b::kDisableBox:
            keyDisabled_ = !keyDisabled_;
            break;
        case b::kRestore:
            // kKeyCountRestore in keyCount tells the caller to restore the key's default instead
            // of reading a function.
            result_.keyCount = kKeyCountRestore;
            end = KeyMapEnd::Ok;
            break;
        case b::kCancel:
            result_.keyCount = 0;
            emptyKeyBuffer();
            return KeyMapEnd::Cancel;
        case b::kSave:
            end = save();
            break;
        default:
            break;
    }
    // Runs after the button's own work, also for the click that has just selected tab 3.
    if (activeTab_ == 3) clickActionPanel(x, y);
    return end;
}

KeyMapEnd KeyMapLogic::save() {
    switch (activeTab_) {
        case 0: {
            result_.keyEnabled = !keyDisabled_;
            // The count is the number of codes before the first zero: A, B, 0, 0 gives 2, and four
            // nonzero codes give 4. No codes means nothing was chosen.
            const auto zero = std::ranges::find(result_.keyBuffer, 0);
            result_.keyCount = static_cast<int>(zero - result_.keyBuffer.begin());
            if (result_.keyCount == 0) result_.resultKind = kResultNoChoice;
            return KeyMapEnd::Ok;
        }
        case 1:
            result_.resultKind = kindOf(KeyFunctionKind::MacroKey);
            // The selected row is mapped back to its record index; no valid row gives -1. That
            // clears the choice and forces the key enabled, whatever the box says.
            result_.macroIndex = selectedMacro_ && *selectedMacro_ < macroRecords_.size()
                                     ? static_cast<int>(macroRecords_[*selectedMacro_])
                                     : -1;
            if (result_.macroIndex == -1) {
                result_.keyEnabled = true;
                result_.resultKind = kResultNoChoice;
            } else {
                result_.keyEnabled = !keyDisabled_;
            }
            return KeyMapEnd::Ok;
        case 2: {
            result_.resultKind = kindOf(KeyFunctionKind::CatalogueFunction);
            const std::string text = selectedTreeItem_ && *selectedTreeItem_ < tree_.items.size()
                                         ? tree_.items[*selectedTreeItem_].label
                                         : "";
            // With no item, or a folder, selected, the dialog stays open; the result's function
            // name is left unchanged.
            if (text.empty() || isCatalogueFolder(text)) {
                showMessage(keymap_texts::kChooseSubItem, "");
                return KeyMapEnd::Open;
            }
            result_.functionName = text;
            result_.keyEnabled = !keyDisabled_;
            return KeyMapEnd::Ok;
        }
        default:
            // A row without a path would be refused by the commit, and the box with it.
            if (actionRow_ && result_.actionPath.empty()) {
                showMessage(keymap_texts::kChoosePath, "");
                return KeyMapEnd::Open;
            }
            result_.keyEnabled = !keyDisabled_;
            return KeyMapEnd::Ok;
    }
}

void KeyMapLogic::clickActionPanel(int x, int y) {
    const auto area = hitTestActionArea(x, y);
    // A click outside every area clears the choice only when no row is chosen, so a chosen row and
    // its path survive stray clicks.
    if (!area) {
        if (!actionRow_) {
            selectedRow_.reset();
            result_.resultKind = kResultNoChoice;
        }
        return;
    }
    const int row = *area / 4;
    switch (*area % 4) {
        case 0:
            // The radio picks the row and drops any earlier path; the kind is set only once a
            // browse gives a path.
            selectedRow_ = row;
            actionRow_ = row;
            result_.actionPath.clear();
            break;
        case 3:
            // A successful pick sets the kind to PlaySound + row, e.g. row 2 gives OpenFile.
            if (pickActionPath(row)) {
                actionRow_ = row;
                selectedRow_ = row;
                result_.resultKind = static_cast<std::uint8_t>(kindOf(KeyFunctionKind::PlaySound) + row);
            } else if (actionRow_ != row) {
                // The row is chosen as by its radio, still without a path: a path left on another
                // row would otherwise light a second radio, or Save would take it unseen.
                selectedRow_ = row;
                actionRow_ = row;
                result_.actionPath.clear();
            }
            break;
        default:
            break;
    }
}

bool KeyMapLogic::pickActionPath(int row) {
    // Each row remembers its own last folder; until one is set, the picker starts in homeFolder_.
    const std::filesystem::path& start = lastFolders_[row].empty() ? homeFolder_ : lastFolders_[row];
    if (row == 3) {
        const auto folder =
            withHookAside([&] { return prompter_.chooseFolder(keymap_texts::kFolderTitle, start.string()); });
        if (!folder) return false;
        if (folder->empty()) {
            showMessage(keymap_texts::kChooseFolder, "");
            return false;
        }
        if (!pathFits(*folder)) return false;
        result_.actionPath = *folder;
        lastFolders_[row] = *folder;
        return true;
    }
    // rows 0..2 use the file chooser with their own filter; row 3 never reaches here, so
    // kRowFilters needs only three entries.
    const FileChooserRequest request{.title = {},
                                     .filter = keymap_texts::kRowFilters[row].str(),
                                     .defaultName = start.string(),
                                     .defaultSuffix = {}};
    const auto file = withHookAside([&] { return prompter_.chooseOpenFile(request); });
    if (!file || file->empty()) return false;
    // A program must be executable; a sound or text file is not checked.
    if (row == 1 && !isExecutableFile(pathFromUtf8(*file))) {
        showMessage(keymap_texts::kNotExecutable, "");
        return false;
    }
    if (!pathFits(*file)) return false;
    result_.actionPath = *file;
    // Files remember their parent folder; the folder row (3) above remembers the folder itself.
    lastFolders_[row] = std::filesystem::path(*file).parent_path();
    return true;
}

bool KeyMapLogic::pathFits(const std::string& path) {
    // Measured in UTF-16 units, the form the record stores the path in, not in UTF-8 bytes.
    if (utf8ToUtf16(path).size() <= record_layout::kMaxPathUnits) return true;
    std::string text = keymap_texts::kPathTooLong.str();
    // The text's "{}" is replaced by the limit.
    text.replace(text.find("{}"), 2, std::to_string(record_layout::kMaxPathUnits));
    showMessage(text, "");
    return false;
}

void KeyMapLogic::showMessage(std::string_view text, std::string_view caption) {
    withHookAside([&] { return prompter_.showMessage(text, caption); });
}

bool KeyMapLogic::onMouseMove(int x, int y) {
    bool changed = false;
    const std::uint8_t button = hitTestKeyMapButton(x, y);
    if (button != hoveredButton_) {
        // Reaching no button clears every hover state except the disable box's, whose two pictures
        // show its state rather than a hover.
        if (button == kNoButton)
            for (std::size_t b = 0; b < buttonStates_.size(); ++b)
                if (b != keymap_buttons::kDisableBox) buttonStates_[b] = 0;
        hoveredButton_ = button;
        if (button != kNoButton && button != keymap_buttons::kDisableBox) buttonStates_[button] = 1;
        changed = true;
    }
    std::optional<int> browse;
    // Browse hover is tracked only on tab 3; a point in two browse areas takes the last row.
    if (activeTab_ == 3)
        for (int row = 0; row < kActionRows; ++row)
            if (actionAreaRect(4 * row + 3).contains(x, y)) browse = row;
    if (browse != hoveredBrowseRow_) {
        hoveredBrowseRow_ = browse;
        changed = true;
    }
    // True if either the button hover or the browse hover changed, so the window repaints only
    // then.
    return changed;
}

}  // namespace tarnholt
