#pragma once
// The fixed catalogue of functions a key can be given from the dialog's "基本功能" tab:
// multimedia keys, shortcuts, window commands and a few system functions. Each function's code is
// written unchanged as the key's entry and into its record.
//
// A function's canonical name is its Chinese name: configuration files and the command line name
// the function by it ("function:复制"), whatever the interface's language, so stored files and
// scripts keep working. The dialog and the tooltips show the name in the interface's language;
// the command line also takes the English name.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/InterfaceText.h"
#include "keys/KeyEntry.h"

namespace tarnholt {

struct CatalogueFunction {
    std::string_view folder;  // the folder's canonical name; empty: at the top level
    std::string_view label;   // the canonical name
    KeyEntry code;
    Text shown;  // what the interface shows; its Chinese is the canonical name
};

// The 23 functions in tree order; a folder's functions follow one another.
std::span<const CatalogueFunction> functionCatalogue();

// The function whose canonical or English name equals the text exactly; folders are not functions.
std::optional<KeyEntry> codeOfLabel(std::string_view label);
// The canonical name of the function with that code, or the empty text.
std::string labelOfCode(const KeyEntry& code);
// The name the interface shows for the function with that code, or the empty text.
std::string shownLabelOfCode(const KeyEntry& code);
// A folder's canonical name ("多媒体", "快捷键", "Windows"); any other text counts as a function.
bool isCatalogueFolder(std::string_view label);

// The tree of the catalogue as the tree control shows it, items in insertion order.
struct CatalogueTreeItem {
    std::string label;         // the canonical name
    Text shown;                // what the control shows
    int parent = -1;           // index of the folder item, -1 at the top level
    bool hasChildren = false;  // a folder: the control draws its expand glyph
};
struct CatalogueTree {
    std::vector<CatalogueTreeItem> items;
    std::optional<std::size_t> selected;  // the function whose label is the label to select
    std::optional<std::size_t> expanded;  // its folder; a top-level function expands itself
};
// selectLabel: a canonical name.
CatalogueTree buildCatalogueTree(std::string_view selectLabel);

}  // namespace tarnholt
