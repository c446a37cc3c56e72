/*
 * Checks keyFunctionText, which describes a key's stored function record as "key → function" in
 * the current interface language. Each case starts from fresh settings holding the default key
 * table with every key enabled. It then edits only the key's record or the settings image, and
 * compares the Chinese caption before the English one, which is read under an
 * InterfaceLanguageScope.
 */
#include "keys/KeyFunctionText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "common/InterfaceText.h"
#include "common/Utf16.h"
#include "keycodes/KeyLayout.h"
#include "keys/KeyFunctionKind.h"
#include "settings/DefaultKeyTable.h"

namespace tarnholt {
namespace {

TEST(KeyFunctionText, SaysWhatTheKeyDoesNow) {
    auto library = std::make_unique<MacroLibrary>();
    library->records[3].setName("Fire");
    struct Case {
        std::size_t key;
        std::function<void(Settings&, KeyFunctionRecord&)> set;
        const char* text;
        const char* english;
    };
    const auto kind = [](KeyFunctionKind k) { return static_cast<std::uint8_t>(k); };
    // The cases cover a plain record (Default), a record with only a code and a count, which reads
    // as that key's name (A → B), catalogue bytes that name 复制, and a changed byte in the default
    // key table (Changed). A cleared enable bit overrides the rest, and the key name is dropped
    // from that caption.
    const Case cases[] = {
        {0, [](Settings&, KeyFunctionRecord&) {}, "Esc → 默认", "Esc → Default"},
        {42,
         [&](Settings&, KeyFunctionRecord& r) {
             r.kind() = kind(KeyFunctionKind::KeyCombination);
             r.data()[0] = 0xA2;
             r.data()[1] = 0x43;
             r.keyCount() = 2;
         },
         "Q → LCtrl + C", "Q → LCtrl + C"},
        {1,
         [&](Settings&, KeyFunctionRecord& r) {
             r.kind() = kind(KeyFunctionKind::MacroKey);
             std::ranges::copy(std::array<std::uint8_t, 4>{4, 1, 3, 0}, r.data().begin());
         },
         "F1 → 宏: Fire", "F1 → Macro: Fire"},
        {63,
         [&](Settings&, KeyFunctionRecord& r) {
             r.data()[0] = 0x42;
             r.keyCount() = 1;
         },
         "A → B", "A → B"},
        {0,
         [&](Settings&, KeyFunctionRecord& r) {
             r.kind() = kind(KeyFunctionKind::LaunchProgram);
             r.setActionPath(utf8ToUtf16("/usr/bin/true"));
         },
         "Esc → 启动程序: /usr/bin/true", "Esc → Program: /usr/bin/true"},
        {0,
         [&](Settings&, KeyFunctionRecord& r) {
             r.kind() = kind(KeyFunctionKind::CatalogueFunction);
             std::ranges::copy(std::array<std::uint8_t, 4>{0, 0xE0, 0x06, 0}, r.data().begin());
         },
         "Esc → 复制", "Esc → Copy"},
        {0, [](Settings& s, KeyFunctionRecord&) { s.image.keyEntry(keySlot(0))[2] = 0x05; }, "Esc → 已修改", "Esc → Changed"},
        {42,
         [](Settings& s, KeyFunctionRecord& r) {
             // A combination kind and an LCtrl code are stored, but the cleared enable bit must
             // win before the record is described.
             r.kind() = 1;
             r.data()[0] = 0xA2;
             s.image.setKeyEnabled(keySlot(42), false);
         },
         "已禁用", "Disabled"},
    };
    for (const auto& c : cases) {
        auto settings = std::make_unique<Settings>();
        // Starting from the default table means the Changed case differs by its one edited byte,
        // and setting every enable bit leaves only the last case disabled.
        std::ranges::copy(defaultKeyTable(), settings->image.keyTable().begin());
        std::ranges::fill(settings->image.keyEnableBits(), 0xFF);
        c.set(*settings, settings->keyFunctionTable[c.key]);
        EXPECT_EQ(keyFunctionText(c.key, *settings, *library), c.text);
        // The scope lasts only to the end of this iteration, so each new case is first checked in
        // Chinese again.
        InterfaceLanguageScope english(Language::English);
        EXPECT_EQ(keyFunctionText(c.key, *settings, *library), c.english);
    }
}

}  // namespace
}  // namespace tarnholt
