#include <windows.h>

#include <string>

#include "common/PathText.h"
#include "common/RenameNoReplace.h"
#include "common/Win32Error.h"

namespace tarnholt {

Status renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Without MOVEFILE_REPLACE_EXISTING the move fails when anything has the new name.
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)) return Status::success();
    return Status::failure("cannot rename " + pathToUtf8(from) + " to " + pathToUtf8(to) + ": " +
                           win32ErrorText(GetLastError()));
}

}  // namespace tarnholt
