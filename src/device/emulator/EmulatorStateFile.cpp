/*
 * Serialises a KeyboardMemory to the fixed-size state file and back. Encoding and decoding both
 * walk the fields through eachField, so the byte order is defined once. Loading reads the file,
 * then decodes it. Saving encodes the memory and hands the bytes to writeFileAtomically. Decoding
 * checks size, magic and format version before it copies any field.
 */
#include "device/emulator/EmulatorStateFile.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/AtomicFile.h"
#include "common/BlockFile.h"
#include "common/PathText.h"

namespace tarnholt {

namespace {
constexpr std::array<std::uint8_t, 4> kMagic = {'T', 'K', 'E', 'M'};
constexpr std::uint8_t kFormatVersion = 1;

// Copies fields in and out of the file in one order, so encode and decode cannot drift apart.
template <typename Bytes, typename Memory>
void eachField(Memory& memory, auto&& visit) {
    // Each visit gets a span over one field in file order, starting at offset 5. Firmware major
    // goes to 5 and minor to 6, lighting takes 7 to 11, and so on up to the macro slots ending at
    // 6692.
    visit(std::span<Bytes>(&memory.firmware.major, 1));
    visit(std::span<Bytes>(&memory.firmware.minor, 1));
    visit(std::span<Bytes>(memory.lighting));
    visit(std::span<Bytes>(&memory.gameMode, 1));
    visit(std::span<Bytes>(&memory.reportRate, 1));
    visit(std::span<Bytes>(&memory.keyResponse, 1));
    visit(std::span<Bytes>(memory.keyTable));
    visit(std::span<Bytes>(memory.enableBits));
    visit(std::span<Bytes>(memory.macroSlots));
}
}  // namespace

std::vector<std::uint8_t> encodeEmulatorState(const KeyboardMemory& memory) {
    std::vector<std::uint8_t> bytes(kMagic.begin(), kMagic.end());
    bytes.push_back(kFormatVersion);
    // The magic and version are already in the vector, so the fields start at offset 5, as decode
    // expects.
    eachField<const std::uint8_t>(memory, [&](std::span<const std::uint8_t> field) {
        bytes.insert(bytes.end(), field.begin(), field.end());
    });
    return bytes;
}

Result<KeyboardMemory> decodeEmulatorState(std::span<const std::uint8_t> bytes) {
    // The exact size check is what lets the copies below run without bounds checks, since the
    // fields sum to 6692 bytes.
    if (bytes.size() != kEmulatorStateFileSize) {
        return Result<KeyboardMemory>::failure("emulator state has " + std::to_string(bytes.size()) +
                                               " bytes instead of " + std::to_string(kEmulatorStateFileSize));
    }
    if (!std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) {
        return Result<KeyboardMemory>::failure("not an emulator state file");
    }
    // The version byte sits right after the 4 magic bytes, at offset 4.
    if (bytes[kMagic.size()] != kFormatVersion) {
        return Result<KeyboardMemory>::failure("emulator state format " +
                                               std::to_string(bytes[kMagic.size()]) + " is not supported");
    }
    KeyboardMemory memory;
    // This skips the magic and the version byte.
    std::size_t offset = kMagic.size() + 1;
    eachField<std::uint8_t>(memory, [&](std::span<std::uint8_t> field) {
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), field.size(), field.begin());
        offset += field.size();
    });
    return memory;
}

Result<KeyboardMemory> loadEmulatorState(const std::filesystem::path& path) {
    // One byte more than a valid file holds, so an over-long file is told apart from a valid one.
    std::vector<std::uint8_t> bytes(kEmulatorStateFileSize + 1);
    const auto read = readFileBlocks(path, {std::span<std::uint8_t>(bytes)});
    if (!read) return Result<KeyboardMemory>::failure(read.error());
    if (!read->found) return Result<KeyboardMemory>::failure("there is no file " + pathToUtf8(path));
    // A short file leaves fewer bytes than 6692 after the resize, so decode reports the actual
    // count. An over-long one leaves 6693.
    bytes.resize(read->bytesRead);
    auto memory = decodeEmulatorState(bytes);
    // The path is prefixed so the caller's message names the file.
    if (!memory) return Result<KeyboardMemory>::failure(pathToUtf8(path) + ": " + memory.error());
    return memory;
}

Status saveEmulatorState(const std::filesystem::path& path, const KeyboardMemory& memory) {
    const std::vector<std::uint8_t> bytes = encodeEmulatorState(memory);
    return writeFileAtomically(path, {std::span<const std::uint8_t>(bytes)});
}

}  // namespace tarnholt
