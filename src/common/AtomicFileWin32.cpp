#include <windows.h>

#include <algorithm>
#include <string>

#include "common/AtomicFile.h"
#include "common/BlockFile.h"
#include "common/PathText.h"
#include "common/PathText.h"
#include "common/Win32Error.h"

namespace tarnholt {

namespace {
std::string describe(const std::string& what, const std::filesystem::path& path, DWORD error) {
    return what + " " + pathToUtf8(path) + ": " + win32ErrorText(error);
}

// A new file beside the target that no one else has: the name is tried until one is free.
HANDLE createTemporary(const std::filesystem::path& target, std::filesystem::path& temp, DWORD& error) {
    static LONG counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = target;
        temp += L".tmp-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                std::to_wstring(InterlockedIncrement(&counter)) + L"-" + std::to_wstring(GetTickCount64());
        // Write-through: the bytes are on the disk, not only in the cache, when the file is closed.
        const HANDLE file = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr);
        if (file != INVALID_HANDLE_VALUE) return file;
        error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return INVALID_HANDLE_VALUE;
    }
    return INVALID_HANDLE_VALUE;
}
}  // namespace

Status writeFileAtomically(const std::filesystem::path& target,
                           std::initializer_list<std::span<const std::uint8_t>> blocks) {
    // A file this user cannot read holds what was never loaded: it stays as it is.
    if (const auto reason = unreadableFileReason(target))
        return Status::failure("not replaced, the file cannot be read (" + *reason + "): " + pathToUtf8(target));
    // Only a file is ever replaced: a folder of that name stays, with all it holds.
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return Status::failure("cannot replace " + pathToUtf8(target) + ": it is a folder");

    std::filesystem::path temp;
    DWORD error = ERROR_FILE_EXISTS;
    const HANDLE file = createTemporary(target, temp, error);
    if (file == INVALID_HANDLE_VALUE) return Status::failure(describe("cannot create", temp, error));

    auto fail = [&](const std::string& what, DWORD code) {
        CloseHandle(file);
        DeleteFileW(temp.c_str());
        return Status::failure(describe(what, target, code));
    };

    for (const auto& block : blocks) {
        std::size_t done = 0;
        while (done < block.size()) {
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(block.size() - done, 1u << 30));
            DWORD written = 0;
            if (!WriteFile(file, block.data() + done, chunk, &written, nullptr))
                return fail("cannot write", GetLastError());
            done += written;
        }
    }
    if (!FlushFileBuffers(file)) return fail("cannot flush", GetLastError());
    if (!CloseHandle(file)) {
        const DWORD code = GetLastError();
        DeleteFileW(temp.c_str());
        return Status::failure(describe("cannot close", target, code));
    }
    // One rename over the old file, flushed through to the disk before it returns: either the
    // old or the new file is there, never part of one.
    const BOOL replaced =
        MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    const DWORD code = replaced ? ERROR_SUCCESS : GetLastError();
    if (!replaced) {
        DeleteFileW(temp.c_str());
        return Status::failure(describe("cannot replace", target, code));
    }
    return Status::success();
}

}  // namespace tarnholt
