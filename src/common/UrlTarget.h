#pragma once
// Whether a launcher's target is a web address or the like rather than a path: "scheme:..." with
// a scheme of two or more letters (one letter would be a drive).

#include <string_view>

namespace tarnholt {

bool isUrl(std::string_view target);

}  // namespace tarnholt
