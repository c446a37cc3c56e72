#pragma once
// The fixed catalogue of functions a key can be given from the dialog's "基本功能" tab:
// multimedia keys, shortcuts, window commands and a few system functions. Each function's code is
// written unchanged as the key's entry and into its record.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "keys/KeyEntry.h"

namespace tarnholt {

struct CatalogueFunction {
    std::string_view folder;  // empty: at the top level
    std::string_view label;
    KeyEntry code;
};

// The 23 functions in tree order; a folder's functions follow one another.
std::span<const CatalogueFunction> functionCatalogue();

// The function whose label equals the text exactly; folders are not functions.
std::optional<KeyEntry> codeOfLabel(std::string_view label);
// The label of the function with that code, or the empty text.
std::string labelOfCode(const KeyEntry& code);
// A folder label ("多媒体", "快捷键", "Windows"); any other text counts as a function.
bool isCatalogueFolder(std::string_view label);

// The tree of the catalogue as the tree control shows it, items in insertion order.
struct CatalogueTreeItem {
    std::string label;
    int parent = -1;           // index of the folder item, -1 at the top level
    bool hasChildren = false;  // a folder: the control draws its expand glyph
};
struct CatalogueTree {
    std::vector<CatalogueTreeItem> items;
    std::optional<std::size_t> selected;  // the function whose label is the label to select
    std::optional<std::size_t> expanded;  // its folder; a top-level function expands itself
};
CatalogueTree buildCatalogueTree(std::string_view selectLabel);

}  // namespace tarnholt
