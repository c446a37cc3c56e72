/*
 * Holds the 23 catalogue functions in one constexpr table, each with its folder's canonical name,
 * its own canonical name, its four-byte key entry and its bilingual shown text. Every lookup runs
 * linearly over that table in order, the first match winning: by canonical or English name to a
 * code, and by code back to a name. buildCatalogueTree walks the same table once and opens a
 * folder item wherever a run of functions in a folder begins, so the table's order is the tree's
 * order.
 */
#include "keys/FunctionCatalogue.h"

#include <algorithm>
#include <array>

namespace tarnholt {

namespace {

constexpr Text kMultimedia{"多媒体", "Media"};
constexpr Text kShortcuts{"快捷键", "Shortcuts"};
constexpr Text kWindows{"Windows", "Windows"};
constexpr std::array kFolders = {kMultimedia, kShortcuts, kWindows};

// The Chinese text is the canonical name; the table's folder keys and the folder lookups both go
// through this one projection, so they always agree.
constexpr std::string_view canonical(const Text& text) {
    return text.in(Language::Chinese);
}

// A top-level function gets an empty folder, which buildCatalogueTree reads as having no parent.
constexpr CatalogueFunction topLevel(Text name, KeyEntry code) {
    return {{}, canonical(name), code, name};
}
constexpr CatalogueFunction in(const Text& folder, Text name, KeyEntry code) {
    return {canonical(folder), canonical(name), code, name};
}

// Keyboard codes carry a modifier usage in byte 1; consumer codes a usage in bytes 2..3.
// "暂停" carries Stop and "停止-播放" Play/Pause; stored records hold these codes, so they stay,
// and the English names say what the codes do.
constexpr std::array<CatalogueFunction, 23> kCatalogue = {{
    topLevel({"搜索", "Search"}, {0x00, 0xE3, 0x09, 0x00}),
    topLevel({"运行", "Run"}, {0x00, 0xE3, 0x15, 0x00}),
    in(kMultimedia, {"多媒体播放器", "Media player"}, {0x03, 0x00, 0x83, 0x01}),
    in(kMultimedia, {"上一曲", "Previous track"}, {0x03, 0x00, 0xB6, 0x00}),
    in(kMultimedia, {"下一曲", "Next track"}, {0x03, 0x00, 0xB5, 0x00}),
    in(kMultimedia, {"停止-播放", "Play/Pause"}, {0x03, 0x00, 0xCD, 0x00}),
    in(kMultimedia, {"暂停", "Stop"}, {0x03, 0x00, 0xB7, 0x00}),
    in(kMultimedia, {"音量+", "Volume up"}, {0x03, 0x00, 0xE9, 0x00}),
    in(kMultimedia, {"音量-", "Volume down"}, {0x03, 0x00, 0xEA, 0x00}),
    in(kMultimedia, {"静音", "Mute"}, {0x03, 0x00, 0xE2, 0x00}),
    in(kShortcuts, {"新建", "New"}, {0x00, 0xE0, 0x11, 0x00}),
    in(kShortcuts, {"剪切", "Cut"}, {0x00, 0xE0, 0x1B, 0x00}),
    in(kShortcuts, {"复制", "Copy"}, {0x00, 0xE0, 0x06, 0x00}),
    in(kShortcuts, {"粘贴", "Paste"}, {0x00, 0xE0, 0x19, 0x00}),
    in(kShortcuts, {"保存", "Save"}, {0x00, 0xE0, 0x16, 0x00}),
    in(kShortcuts, {"打印", "Print"}, {0x00, 0xE0, 0x13, 0x00}),
    in(kShortcuts, {"全选", "Select all"}, {0x00, 0xE0, 0x04, 0x00}),
    in(kWindows, {"最大化", "Maximize"}, {0x00, 0xE2, 0x2C, 0x1B}),
    in(kWindows, {"最小化", "Minimize"}, {0x00, 0xE2, 0x2C, 0x11}),
    topLevel({"我的电脑", "Computer"}, {0x03, 0x00, 0x94, 0x01}),
    topLevel({"任务管理器", "Task manager"}, {0x00, 0xE0, 0xE2, 0x4C}),
    topLevel({"浏览器-主页", "Browser home"}, {0x03, 0x00, 0x23, 0x02}),
    topLevel({"关闭窗口", "Close window"}, {0x00, 0xE2, 0x3D, 0x00}),
}};

// Compares all four bytes of the entry; the pointer refers into the static table and stays valid
// for the program's life, nullptr when no function has the code.
const CatalogueFunction* functionOfCode(const KeyEntry& code) {
    const auto it = std::ranges::find(kCatalogue, code, &CatalogueFunction::code);
    return it == kCatalogue.end() ? nullptr : &*it;
}

// Precondition: folder is one of the three canonical folder names, because the found position is
// dereferenced unchecked; buildCatalogueTree passes only folders taken from the catalogue, and
// each of those comes from kFolders.
const Text& folderText(std::string_view folder) {
    return *std::ranges::find(kFolders, folder, canonical);
}

}  // namespace

std::span<const CatalogueFunction> functionCatalogue() {
    return kCatalogue;
}

std::optional<KeyEntry> codeOfLabel(std::string_view label) {
    // The match is exact and case-sensitive, so "Copy" and "复制" both give the Copy code while
    // "copy" gives nothing; folder names match no function.
    for (const auto& function : kCatalogue)
        if (function.label == label || function.shown.in(Language::English) == label) return function.code;
    return std::nullopt;
}

std::string labelOfCode(const KeyEntry& code) {
    const CatalogueFunction* function = functionOfCode(code);
    // An unknown code yields the empty string rather than a failure.
    return function ? std::string(function->label) : std::string();
}

std::string shownLabelOfCode(const KeyEntry& code) {
    const CatalogueFunction* function = functionOfCode(code);
    return function ? function->shown.str() : std::string();
}

bool isCatalogueFolder(std::string_view label) {
    return std::ranges::find(kFolders, label, canonical) != kFolders.end();
}

CatalogueTree buildCatalogueTree(std::string_view selectLabel) {
    CatalogueTree tree;
    // folderItem is the index of the folder item the current run hangs under, -1 at the top level;
    // folder remembers the previous function's folder.
    int folderItem = -1;
    std::string_view folder;
    for (const auto& function : kCatalogue) {
        if (function.folder.empty()) {
            folderItem = -1;
        } else if (function.folder != folder || folderItem < 0) {
            folderItem = static_cast<int>(tree.items.size());
            tree.items.push_back({std::string(function.folder), folderText(function.folder), -1, true});
        }
        folder = function.folder;
        const std::size_t item = tree.items.size();
        tree.items.push_back({std::string(function.label), function.shown, folderItem, false});
        // Selecting "复制" gives selected 14 and expanded 11, its folder; selecting "搜索" gives 0 for
        // both; an unknown label leaves both empty.
        if (function.label == selectLabel) {
            tree.selected = item;
            tree.expanded = folderItem >= 0 ? static_cast<std::size_t>(folderItem) : item;
        }
    }
    return tree;
}

}  // namespace tarnholt
