/*
 * Implements the launcher on ShellExecuteExW. open requires a non-URL target to exist and hands it
 * over with no arguments. startProgram passes a bare name straight to the shell's own lookup. For
 * a name with a folder, it demands an existing .exe, .com, .bat or .cmd file and runs it by its
 * absolute path inside its own folder. Arguments are quoted by windowsCommandLine, texts become
 * UTF-16 only at the call, and failures come back as Status texts that carry the system's error
 * text.
 */
#include "common/Win32ShellLauncher.h"

#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>

#include <algorithm>
#include <array>
#include <cwctype>
#include <filesystem>

#include "common/PathText.h"
#include "common/UrlTarget.h"
#include "common/Utf16.h"
#include "common/Win32Error.h"

namespace tarnholt {

namespace {

std::wstring wide(const std::string& text) {
    const std::u16string utf16 = utf8ToUtf16(text);
    // Copies the units one by one, since wchar_t is 16 bits on Windows.
    return std::wstring(utf16.begin(), utf16.end());
}

// What Windows starts as a program by its name alone.
bool isProgramFile(const std::filesystem::path& path) {
    std::wstring extension = path.extension().native();
    // Lower-casing first lets ".EXE" or ".Bat" match as well.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    constexpr std::array<const wchar_t*, 4> kPrograms = {L".exe", L".com", L".bat", L".cmd"};
    return std::find(kPrograms.begin(), kPrograms.end(), extension) != kPrograms.end();
}

Status execute(const std::wstring& file, const std::wstring& parameters, const std::wstring& folder,
               const std::string& shownName) {
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    // No error dialog: the caller reports the failure. No waiting for DDE conversations either.
    info.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
    info.lpVerb = nullptr;  // the default verb, as a double click
    info.lpFile = file.c_str();
    info.lpParameters = parameters.empty() ? nullptr : parameters.c_str();
    info.lpDirectory = folder.empty() ? nullptr : folder.c_str();
    info.nShow = SW_SHOWNORMAL;
    // Files and programs with names from any language need COM in the calling thread.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    const BOOL started = ShellExecuteExW(&info);
    // The error is read straight after the failing call, before CoUninitialize can change it.
    const DWORD error = started ? ERROR_SUCCESS : GetLastError();
    if (SUCCEEDED(com)) CoUninitialize();
    if (!started) return Status::failure("cannot start " + shownName + ": " + win32ErrorText(error));
    return Status::success();
}

}  // namespace

std::wstring windowsCommandLine(const std::vector<std::string>& arguments) {
    std::wstring line;
    for (const std::string& argument : arguments) {
        if (!line.empty()) line += L' ';
        const std::wstring text = wide(argument);
        // A non-empty argument without blanks or quotes passes as it is. An empty one becomes "".
        if (!text.empty() && text.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
            line += text;
            continue;
        }
        line += L'"';
        std::size_t backslashes = 0;
        for (const wchar_t c : text) {
            if (c == L'\\') {
                ++backslashes;
                continue;
            }
            // Backslashes before a quote are doubled and the quote escaped; elsewhere they stay.
            line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
            backslashes = 0;
            line += c;
        }
        // Trailing backslashes are doubled so that the closing quote is not escaped. For example,
        // `C:\my dir\` becomes `"C:\my dir\\"`.
        line.append(backslashes * 2, L'\\');  // before the closing quote
        line += L'"';
    }
    return line;
}

Status Win32ShellLauncher::open(const std::string& target) {
    if (target.empty()) return Status::failure("nothing to open");
    if (!isUrl(target)) {
        std::error_code error;
        if (!std::filesystem::exists(pathFromUtf8(target), error))
            return Status::failure(target + " does not exist");
    }
    return execute(wide(target), L"", L"", target);
}

Status Win32ShellLauncher::startProgram(const std::string& program,
                                        const std::vector<std::string>& arguments) {
    if (program.empty()) return Status::failure("no program to start");
    // With no backslash, slash or colon, the name goes to the shell unchecked and without a
    // folder.
    if (program.find_first_of("\\/:") == std::string::npos)
        return execute(wide(program), windowsCommandLine(arguments), L"", program);

    std::error_code error;
    const std::filesystem::path path = pathFromUtf8(program);
    if (!std::filesystem::exists(path, error)) return Status::failure(program + " does not exist");
    if (!std::filesystem::is_regular_file(path, error) || !isProgramFile(path))
        return Status::failure(program + " is not a program");
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    // The program's own folder becomes the working folder; the original text names it in any
    // failure.
    return execute(absolute.native(), windowsCommandLine(arguments), absolute.parent_path().native(),
                   program);
}

}  // namespace tarnholt
