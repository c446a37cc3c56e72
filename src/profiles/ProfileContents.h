#pragma once
// Which profile files may replace the current configuration. A profile goes to the keyboard with
// the next save, so only a whole file whose settings the keyboard understands is loaded: a profile
// made by New and never saved into (all zeros: every key disabled, no lighting effect), a file of
// another size, or one with a setting out of its range would switch the keyboard off or worse.

#include <cstdint>
#include <optional>
#include <string>

#include "common/InterfaceText.h"
#include "settings/SettingsImage.h"

namespace tarnholt {

// Why a profile file of `fileSize` bytes whose image part is `image` must not be loaded, in the
// user's words and language (one line); nothing when it may be.
std::optional<std::string> profileContentsProblem(std::uintmax_t fileSize, const SettingsImage& image,
                                                  Language language);

}  // namespace tarnholt
