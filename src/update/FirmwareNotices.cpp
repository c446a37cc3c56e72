/*
 * Keeps a text file of the firmware versions already noticed. Each version is written as
 * "major.minor"; reading drops CRs and blank lines; remembering rewrites the whole file with the
 * new line appended.
 */
#include "update/FirmwareNotices.h"

#include <cstdint>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "common/AtomicFile.h"

namespace tarnholt {

namespace {

std::string versionLine(const DeviceVersion& version) {
    return std::to_string(version[0]) + "." + std::to_string(version[1]);
}

std::vector<std::string> noticeLines(const std::filesystem::path& dataFolder) {
    std::vector<std::string> lines;
    std::ifstream in(dataFolder / kFirmwareNoticesFileName);
    for (std::string line; std::getline(in, line);) {
        // Strips a trailing CR, so a file with CRLF endings still matches.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

}  // namespace

bool firmwareNoticeGiven(const std::filesystem::path& dataFolder, const DeviceVersion& keyboard) {
    const std::string wanted = versionLine(keyboard);
    for (const auto& line : noticeLines(dataFolder))
        if (line == wanted) return true;
    return false;
}

Status rememberFirmwareNotice(const std::filesystem::path& dataFolder, const DeviceVersion& keyboard) {
    // Already listed: nothing is written, so no line is duplicated.
    if (firmwareNoticeGiven(dataFolder, keyboard)) return Status::success();
    std::string text;
    // A file that can't be opened reads as empty, so the rewrite then holds only the new version.
    for (const auto& line : noticeLines(dataFolder))
        text += line + "\n";
    text += versionLine(keyboard) + "\n";
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    return writeFileAtomically(dataFolder / kFirmwareNoticesFileName, {std::span(bytes, text.size())});
}

}  // namespace tarnholt
