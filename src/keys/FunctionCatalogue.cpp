#include "keys/FunctionCatalogue.h"

#include <array>

namespace tarnholt {

namespace {

constexpr std::string_view kMultimedia = "多媒体";
constexpr std::string_view kShortcuts = "快捷键";
constexpr std::string_view kWindows = "Windows";

// Keyboard codes carry a modifier usage in byte 1; consumer codes a usage in bytes 2..3.
// "暂停" carries Stop and "停止-播放" Play/Pause; stored records hold these codes, so they stay.
constexpr std::array<CatalogueFunction, 23> kCatalogue = {{
    {"", "搜索", {0x00, 0xE3, 0x09, 0x00}},
    {"", "运行", {0x00, 0xE3, 0x15, 0x00}},
    {kMultimedia, "多媒体播放器", {0x03, 0x00, 0x83, 0x01}},
    {kMultimedia, "上一曲", {0x03, 0x00, 0xB6, 0x00}},
    {kMultimedia, "下一曲", {0x03, 0x00, 0xB5, 0x00}},
    {kMultimedia, "停止-播放", {0x03, 0x00, 0xCD, 0x00}},
    {kMultimedia, "暂停", {0x03, 0x00, 0xB7, 0x00}},
    {kMultimedia, "音量+", {0x03, 0x00, 0xE9, 0x00}},
    {kMultimedia, "音量-", {0x03, 0x00, 0xEA, 0x00}},
    {kMultimedia, "静音", {0x03, 0x00, 0xE2, 0x00}},
    {kShortcuts, "新建", {0x00, 0xE0, 0x11, 0x00}},
    {kShortcuts, "剪切", {0x00, 0xE0, 0x1B, 0x00}},
    {kShortcuts, "复制", {0x00, 0xE0, 0x06, 0x00}},
    {kShortcuts, "粘贴", {0x00, 0xE0, 0x19, 0x00}},
    {kShortcuts, "保存", {0x00, 0xE0, 0x16, 0x00}},
    {kShortcuts, "打印", {0x00, 0xE0, 0x13, 0x00}},
    {kShortcuts, "全选", {0x00, 0xE0, 0x04, 0x00}},
    {kWindows, "最大化", {0x00, 0xE2, 0x2C, 0x1B}},
    {kWindows, "最小化", {0x00, 0xE2, 0x2C, 0x11}},
    {"", "我的电脑", {0x03, 0x00, 0x94, 0x01}},
    {"", "任务管理器", {0x00, 0xE0, 0xE2, 0x4C}},
    {"", "浏览器-主页", {0x03, 0x00, 0x23, 0x02}},
    {"", "关闭窗口", {0x00, 0xE2, 0x3D, 0x00}},
}};

}  // namespace

std::span<const CatalogueFunction> functionCatalogue() {
    return kCatalogue;
}

std::optional<KeyEntry> codeOfLabel(std::string_view label) {
    for (const auto& function : kCatalogue)
        if (function.label == label) return function.code;
    return std::nullopt;
}

std::string labelOfCode(const KeyEntry& code) {
    for (const auto& function : kCatalogue)
        if (function.code == code) return std::string(function.label);
    return {};
}

bool isCatalogueFolder(std::string_view label) {
    return label == kMultimedia || label == kShortcuts || label == kWindows;
}

CatalogueTree buildCatalogueTree(std::string_view selectLabel) {
    CatalogueTree tree;
    int folderItem = -1;
    std::string_view folder;
    for (const auto& function : kCatalogue) {
        if (function.folder.empty()) {
            folderItem = -1;
        } else if (function.folder != folder || folderItem < 0) {
            folderItem = static_cast<int>(tree.items.size());
            tree.items.push_back({std::string(function.folder), -1, true});
        }
        folder = function.folder;
        const std::size_t item = tree.items.size();
        tree.items.push_back({std::string(function.label), folderItem, false});
        if (function.label == selectLabel) {
            tree.selected = item;
            tree.expanded = folderItem >= 0 ? static_cast<std::size_t>(folderItem) : item;
        }
    }
    return tree;
}

}  // namespace tarnholt
