#include "common/InterfaceText.h"

#include <atomic>

namespace tarnholt {

namespace {
// Written once at start, read from the window's thread and the device thread's messages.
std::atomic<Language> gLanguage{Language::Chinese};
}  // namespace

Language interfaceLanguage() { return gLanguage.load(std::memory_order_relaxed); }
void setInterfaceLanguage(Language language) { gLanguage.store(language, std::memory_order_relaxed); }

}  // namespace tarnholt
