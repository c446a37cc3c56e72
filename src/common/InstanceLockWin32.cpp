/*
 * Keeps the instance lock as a named mutex whose handle this process keeps open. The mutex exists
 * while any process has a handle to it, so its ownership never matters. tryAcquire treats a mutex
 * that already exists as held by someone else, and isHeld only asks whether the name can be
 * opened.
 */
#include <windows.h>

#include "common/InstanceLock.h"
#include "common/Utf16.h"
#include "common/Win32Error.h"

namespace tarnholt {

namespace {
std::wstring wide(const std::string& text) {
    const std::u16string utf16 = utf8ToUtf16(text);
    return std::wstring(utf16.begin(), utf16.end());
}
}  // namespace

Result<std::string> instanceLockLocation() {
    // The mutex of the user's login (no "Global\" prefix); the name begins with a space.
    return std::string(" {57D1171D-1a34-0804-8A3A-65ABA2150000}");
}

Result<bool> InstanceLock::tryAcquire() {
    if (held()) return true;
    const std::wstring name = wide(location_);
    HANDLE mutex = CreateMutexW(nullptr, FALSE, name.c_str());
    if (mutex == nullptr)
        return Result<bool>::failure("cannot create the instance mutex: " + win32ErrorText(GetLastError()));
    // CreateMutexW also hands back a handle to a mutex that already exists; ERROR_ALREADY_EXISTS
    // means another handle keeps it alive, so this handle is closed at once.
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return false;
    }
    handle_ = reinterpret_cast<std::intptr_t>(mutex);
    return true;
}

void InstanceLock::release() {
    if (!held()) return;
    CloseHandle(reinterpret_cast<HANDLE>(handle_));
    handle_ = kNone;
}

bool InstanceLock::isHeld(const std::string& location) {
    const std::wstring name = wide(location);
    HANDLE mutex = OpenMutexW(SYNCHRONIZE, FALSE, name.c_str());
    if (mutex == nullptr) return false;
    CloseHandle(mutex);
    return true;
}

}  // namespace tarnholt
