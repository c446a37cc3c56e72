#pragma once
// A program folder of its own per test, a Settings context and a scripted Prompter.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/PathText.h"
#include "fakes/FakePrompter.h"
#include "profiles/ProfileStore.h"
#include "settings/ConfigurationFile.h"
#include "support/TempFolder.h"

namespace tarnholt::testing {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

inline Bytes patternBytes(std::size_t size, std::uint8_t seed) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(seed + i * 7);
    return bytes;
}

inline Bytes fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

inline void putFile(const fs::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// A whole profile with recognisable, non-zero contents and every setting in its range, as a
// profile that may be loaded has.
inline Bytes validProfileBytes(std::uint8_t seed) {
    Bytes bytes = patternBytes(kConfigurationFileSize, seed);
    SettingsImage image;
    std::copy(bytes.begin(), bytes.begin() + image_layout::kSize, image.bytes.begin());
    image.lightEffect() = 1 + seed % 6;
    image.lightSpeed() = seed % 10;
    image.lightBrightness() = seed % 51;
    image.lightDirection() = 1 + seed % 4;
    image.gameMode() = seed % 2;
    image.winLock() = (seed / 2) % 2;
    image.keyResponse() = 1 + seed % 10;
    image.reportRate() = seed % 4;
    std::copy(image.bytes.begin(), image.bytes.end(), bytes.begin());
    return bytes;
}

class ProfileStoreTest : public ::testing::Test {
  protected:
    TempFolder temp;
    fs::path program = temp.path();
    fs::path folder = program / "Configure";
    std::unique_ptr<Settings> settings = std::make_unique<Settings>();
    FakePrompter prompter;
    fs::path home = temp.path() / "home";  // where the choosers start
    ProfileStore store{program, *settings, prompter, home};

    void SetUp() override { fs::create_directories(folder); }

    void put(const std::string& fileName, const Bytes& bytes) {
        putFile(folder / pathFromUtf8(fileName), bytes);
    }
    Bytes contents(const std::string& fileName) const { return fileBytes(folder / pathFromUtf8(fileName)); }

    // Gives the current configuration recognisable, non-zero contents (validProfileBytes).
    void fillSettings(std::uint8_t seed) {
        const Bytes bytes = validProfileBytes(seed);
        std::copy(bytes.begin(), bytes.begin() + image_layout::kSize, settings->image.bytes.begin());
        std::copy(bytes.begin() + image_layout::kSize, bytes.end(),
                  settings->keyFunctionTable.bytes().begin());
    }
    Bytes currentConfiguration() const {
        Bytes bytes(settings->image.bytes.begin(), settings->image.bytes.end());
        const auto table = settings->keyFunctionTable.bytes();
        bytes.insert(bytes.end(), table.begin(), table.end());
        return bytes;
    }

    // Everything under the program folder: each file's contents, each folder as "<dir>".
    std::map<std::string, Bytes> snapshot() const {
        std::map<std::string, Bytes> entries;
        for (const auto& entry : fs::recursive_directory_iterator(program)) {
            const std::string name = pathToUtf8(fs::relative(entry.path(), program));
            entries[name] = entry.is_directory() ? Bytes{'<', 'd', 'i', 'r', '>'} : fileBytes(entry.path());
        }
        return entries;
    }

    void selectItem(const std::string& text) {
        const auto index = store.find(text);
        ASSERT_TRUE(index) << text;
        store.select(index);
    }

    std::vector<std::string> messageTexts() const {
        std::vector<std::string> texts;
        for (const auto& message : prompter.messages)
            texts.push_back(message.text);
        return texts;
    }
};

}  // namespace tarnholt::testing
