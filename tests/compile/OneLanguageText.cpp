// Builds only when every text has both languages: with ONE_LANGUAGE defined it must not build.
#include "common/InterfaceText.h"

namespace tarnholt {
#ifdef ONE_LANGUAGE
inline constexpr Text kSave{"保存", ""};
#else
inline constexpr Text kSave{"保存", "Save"};
#endif
const char* savedText() { return kSave.c_str(); }
}  // namespace tarnholt
