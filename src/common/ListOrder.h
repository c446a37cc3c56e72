#pragma once
// The order of a sorted list box: ASCII letters compare without case, everything else by UTF-16
// code unit. A list's items and the records kept in its order must sort alike.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace tarnholt {

bool listOrderLess(std::string_view a, std::string_view b);

// Compares by UTF-16 code unit with ASCII letters folded to one case. Which case matters for
// the characters between the two ranges ("_" sorts after letters folded upper, before lower).
enum class FoldTo { Lower, Upper };
bool caseFoldedLess(std::string_view a, std::string_view b, FoldTo foldTo);

// Where a sorted list of `count` items (item i read through `textAt`) takes `text`: after every
// item that does not sort after it.
std::size_t sortedListPosition(std::size_t count, const std::function<std::string(std::size_t)>& textAt,
                               std::string_view text);

}  // namespace tarnholt
