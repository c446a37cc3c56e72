#pragma once
// Putting a profile on the keyboard in one step, from the tray's menu or a script, as 加载 then
// 保存 would: the profile replaces the current configuration, which the caller then saves to
// the keyboard. A profile whose settings would switch the keyboard off is refused.

#include <string_view>

#include "profiles/ProfileStore.h"
#include "settings/Settings.h"

namespace tarnholt {

inline constexpr std::string_view kProfileSwitchesKeyboardOff =
    "这个配置文件没有保存过键盘设置（新建后从未存入），应用它会使键盘上的所有按键失效，因此没有应用。";

// No key of the image works: a profile made by 新建 and never saved into holds an all-zero image,
// and on the keyboard it would switch every key off.
bool switchesKeyboardOff(const SettingsImage& image);

// Loads the named profile of the store into `settings`. A profile that would switch the keyboard
// off is Refused with kProfileSwitchesKeyboardOff as its error, and the configuration stays as it
// was; so does it when the profile cannot be read.
ProfileResult loadProfileToApply(ProfileStore& store, Settings& settings, std::string_view name);

}  // namespace tarnholt
