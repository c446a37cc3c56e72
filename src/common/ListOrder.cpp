/*
 * Implements the list-box order by comparing UTF-16 code units after folding ASCII letters, and
 * finds insertion points by binary search in that order.
 */
#include "common/ListOrder.h"

#include <algorithm>

#include "common/Utf16.h"

namespace tarnholt {

bool caseFoldedLess(std::string_view a, std::string_view b, FoldTo foldTo) {
    const char16_t from = foldTo == FoldTo::Lower ? u'A' : u'a';
    const char16_t to = foldTo == FoldTo::Lower ? u'a' : u'A';
    // Only the 26 ASCII letters of the source case move: folding to lower, 'B' (66) becomes 'b'
    // (98), while '_' (95) stays and so sorts before every letter.
    const auto fold = [&](char16_t c) -> char16_t { return c >= from && c < from + 26 ? c - from + to : c; };
    const std::u16string x = utf8ToUtf16(a);
    const std::u16string y = utf8ToUtf16(b);
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(),
                                        [&](char16_t l, char16_t r) { return fold(l) < fold(r); });
}

bool listOrderLess(std::string_view a, std::string_view b) {
    return caseFoldedLess(a, b, FoldTo::Lower);
}

std::size_t sortedListPosition(std::size_t count, const std::function<std::string(std::size_t)>& textAt,
                               std::string_view text) {
    std::size_t low = 0;
    std::size_t high = count;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        // Stops at the first item that sorts after the text, so equal items stay before it: in [a,
        // b, b, c], "b" lands at 3.
        if (listOrderLess(text, textAt(middle))) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

}  // namespace tarnholt
