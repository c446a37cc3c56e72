#pragma once
// A state file test's fixture: a temporary program folder and settings whose every byte is set,
// and state files whose bytes tell their offsets.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "settings/Settings.h"
#include "support/TempFolder.h"

namespace tarnholt {

// A state file whose every byte is a function of its offset, so any misplaced byte shows.
inline std::vector<std::uint8_t> patternedStateFile(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    return bytes;
}

class StateFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        settings->image.bytes.fill(0xEE);
        for (auto& record : settings->keyFunctionTable.records)
            record.bytes.fill(0xDD);
    }
    testing::TempFolder folder;
    std::unique_ptr<Settings> settings = std::make_unique<Settings>();
};

}  // namespace tarnholt
