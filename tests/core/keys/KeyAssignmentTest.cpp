/*
 * Tests the step that turns a key dialog's result into settings. commitKeyAssignment writes the
 * key's four-byte entry in the settings image, its function record, its mark and its enable bit,
 * then saves the state file. finishKeyAssignment also refuses bad results and applies the enable
 * box. Each case starts from a factory keyboard in a temporary folder and rereads the saved file
 * to compare it with memory. Further tests cover mark recomputation, what prepareKeyDialog
 * reloads, and restoreDefaultEntry.
 */
#include "keys/KeyAssignment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "common/Utf16.h"
#include "keys/KeyFunctionKind.h"
#include "settings/ConfigurationFile.h"
#include "settings/DefaultKeyTable.h"
#include "settings/StateFile.h"
#include "support/TempFolder.h"

namespace tarnholt {
namespace {

// Appears as the expected mark in exactly those cases where the step leaves the mark alone.
constexpr std::uint8_t kUntouched = 0x7;

class KeyAssignmentTest : public ::testing::Test {
  protected:
    // A factory keyboard, every key working, marks at a value no step writes.
    void SetUp() override {
        // Also called by hand at the top of each table case; the fresh Settings replaces the
        // previous one, so no case sees another's changes.
        settings = std::make_unique<Settings>();
        std::ranges::copy(defaultKeyTable(), settings->image.keyTable().begin());
        std::ranges::fill(settings->image.keyEnableBits(), 0xFF);
        refillKeyCodes(settings->keyFunctionTable);
        settings->keyMarks.fill(kUntouched);
    }
    KeyEntry entryOf(std::size_t key) const {
        // keySlot maps a key number to its slot in the image; the entry's four bytes are copied
        // out for comparison.
        const auto e = settings->image.keyEntry(keySlot(key));
        return {e[0], e[1], e[2], e[3]};
    }
    void setEntry(std::size_t key, const KeyEntry& value) {
        std::ranges::copy(value, settings->image.keyEntry(keySlot(key)).begin());
    }
    // The state file on disk as it now is.
    std::unique_ptr<Settings> saved() const {
        // A failed read is reported without stopping the test, and the Settings is returned
        // anyway.
        auto s = std::make_unique<Settings>();
        EXPECT_TRUE(readConfigurationFile(stateFilePath(folder.path()), &s->image, s->keyFunctionTable).ok());
        return s;
    }

    testing::TempFolder folder;
    std::unique_ptr<Settings> settings = std::make_unique<Settings>();
    int rebuilds = 0;
    // Counts rebuilds and checks that the callback is handed the live image rather than another
    // object.
    MacroSlotRebuilder rebuild = [this](SettingsImage& image) {
        EXPECT_EQ(&image, &settings->image);
        ++rebuilds;
    };
};

// The codes fill keyBuffer from its start and set keyCount, so three codes give keyCount 3;
// currentKeyCode is the key's own recorded code.
KeyAssignmentResult resultFor(std::uint8_t key, std::uint8_t kind,
                              std::initializer_list<std::uint8_t> codes = {}) {
    KeyAssignmentResult result;
    result.currentKey = key;
    result.currentKeyCode = recordKeyCodes[key];
    result.resultKind = kind;
    std::ranges::copy(codes, result.keyBuffer.begin());
    result.keyCount = static_cast<int>(codes.size());
    return result;
}

TEST_F(KeyAssignmentTest, CommitWritesEntryRecordMarkAndEnableBitForEveryKind) {
    using K = KeyFunctionKind;
    auto kind = [](K k) { return static_cast<std::uint8_t>(k); };
    struct Case {
        const char* what;
        KeyAssignmentResult result;
        KeyEntry entry;
        std::uint8_t recordKind;
        std::array<std::uint8_t, 4> data;  // record bytes 2..5
        std::uint8_t keyCount;
        std::uint8_t mark;
        bool rebuildsSlots = false;
    };
    auto withLabel = [](KeyAssignmentResult r, const char* label) {
        r.functionName = label;
        return r;
    };
    auto withMacro = [](KeyAssignmentResult r, int index) {
        r.macroIndex = index;
        return r;
    };
    auto withPath = [](KeyAssignmentResult r, const char* path) {
        r.actionPath = path;
        return r;
    };
    auto restore = [](KeyAssignmentResult r) {
        r.keyCount = kKeyCountRestore;
        return r;
    };
    const KeyEntry old = {0xAA, 0xBB, 0xCC, 0xDD};
    const std::array<std::uint8_t, 4> oldData = {9, 9, 9, 9};
    const std::string longestPath = "/" + std::string(253, 'a') + "\u00e9";  // 255 UTF-16 units, 256 bytes
    // A key given its own code gets a zeroed record and mark 0, as with A on key 63. Another code
    // is stored in the record with mark 1, as with Esc given B. A single-key result of two codes
    // keeps the old entry and leaves the mark untouched.
    const Case cases[] = {
        {"A given A", resultFor(63, kind(K::SingleKey), {0x41}), {0, 0, 0x04, 0}, 0, {0, 0, 0, 0}, 0, 0},
        {"key 54 given its own code",
         resultFor(54, kind(K::SingleKey), {0xDC}),
         {0, 0, 0x32, 0},
         0,
         {},
         0,
         0},
        {"Esc given B", resultFor(0, kind(K::SingleKey), {0x42}), {0, 0, 0x05, 0}, 0, {0x42, 0, 0, 0}, 1, 1},
        {"media select", resultFor(0, kind(K::SingleKey), {0xB5}), {3, 0, 0x83, 1}, 0, {0xB5, 0, 0, 0}, 1, 1},
        {"volume up", resultFor(0, kind(K::SingleKey), {0xAF}), {3, 0, 0xE9, 0}, 0, {0xAF, 0, 0, 0}, 1, 1},
        {"two codes as single key: entry kept",
         resultFor(0, kind(K::SingleKey), {0x41, 0x42}),
         old,
         0,
         {0x41, 0x42, 0, 0},
         2,
         kUntouched},
        {"LCtrl+LAlt+Del",
         resultFor(0, kind(K::KeyCombination), {0xA2, 0xA4, 0x2E}),
         {0, 0xE0, 0xE2, 0x4C},
         1,
         {0xA2, 0xA4, 0x2E, 0},
         3,
         1},
        {"combination of one key",
         resultFor(0, kind(K::KeyCombination), {0x41}),
         {0, 0x04, 0, 0},
         1,
         {0x41, 0, 0, 0},
         1,
         kUntouched},
        {"复制",
         withLabel(resultFor(0, kind(K::CatalogueFunction)), "复制"),
         {0, 0xE0, 0x06, 0},
         3,
         {0, 0xE0, 0x06, 0},
         7,
         1},
        // The command line may name it in English; the record holds the code either way.
        {"Copy",
         withLabel(resultFor(0, kind(K::CatalogueFunction)), "Copy"),
         {0, 0xE0, 0x06, 0},
         3,
         {0, 0xE0, 0x06, 0},
         7,
         1},
        {"unknown label", withLabel(resultFor(0, kind(K::CatalogueFunction)), ""), old, 3, oldData, 7, 1},
        {"macro 5", withMacro(resultFor(0, kind(K::MacroKey)), 5), {4, 1, 5, 0}, 2, {4, 1, 5, 0}, 7, 1, true},
        {"no choice on key 17", resultFor(17, kResultNoChoice), {3, 0, 0x83, 1}, 0, {}, 0, kUntouched},
        {"no choice on key 0", resultFor(0, kResultNoChoice), {0, 0, 0x29, 0}, 0, {}, 0, kUntouched},
        {"初始值 on key 17",
         restore(resultFor(17, kind(K::SingleKey))),
         {3, 0, 0x83, 1},
         0,
         {},
         0,
         kUntouched},
        {"初始值 on key 0", restore(resultFor(0, kind(K::OpenFile))), {0, 0, 0x29, 0}, 0, {}, 0, kUntouched},
        {"launch program on key 0",
         withPath(resultFor(0, kind(K::LaunchProgram)), "/usr/bin/true"),
         {0x0A, 0, 0x1B, 0},
         5,
         oldData,
         7,
         1},
        {"the longest path the record holds",
         withPath(resultFor(0, kind(K::OpenFile)), longestPath.c_str()),
         {0x0A, 0, 0x1B, 0},
         6,
         oldData,
         7,
         1},
        {"no change", resultFor(0, kResultNoChange), old, 6, oldData, 7, kUntouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Calling SetUp by hand resets settings for every case, and rebuilds is cleared so each
        // case's count stands alone.
        SetUp();
        rebuilds = 0;
        const std::size_t key = c.result.currentKey;
        const std::size_t slot = keySlot(key);
        // Seeds the old entry, record kind 6, data 9,9,9,9, key count 7 and a cleared bit, so any
        // field the commit does not write keeps these. For example, "unknown label" keeps old,
        // oldData and count 7 but gets kind 3.
        setEntry(key, old);
        // Taken after SetUp has replaced settings, so the reference points into this case's table.
        KeyFunctionRecord& record = settings->keyFunctionTable[key];
        record.kind() = 6;
        std::ranges::copy(oldData, record.data().begin());
        record.keyCount() = 7;
        settings->image.setKeyEnabled(slot, false);

        // A copy, because commit may write back into the result, as keyEnabled for a restore.
        KeyAssignmentResult result = c.result;
        const Status status = commitKeyAssignment(result, *settings, folder.path(), rebuild);
        ASSERT_TRUE(status.ok()) << status.error();

        EXPECT_EQ(entryOf(key), c.entry);
        EXPECT_EQ(record.keyCode(), recordKeyCodes[key]);
        EXPECT_EQ(record.kind(), c.recordKind);
        EXPECT_TRUE(std::equal(c.data.begin(), c.data.end(), record.data().begin()));
        EXPECT_EQ(record.keyCount(), c.keyCount);
        EXPECT_EQ(settings->keyMarks[key], c.mark);
        // Only the macro case calls the rebuilder, and only once.
        EXPECT_EQ(rebuilds, c.rebuildsSlots ? 1 : 0);
        // Only a restore or no choice turns the key back on; an assignment leaves its bit alone.
        const bool restores = c.result.resultKind == kResultNoChoice || c.result.keyCount == kKeyCountRestore;
        EXPECT_EQ(settings->image.keyEnabled(slot), restores);
        if (c.result.keyCount == kKeyCountRestore) {
            EXPECT_TRUE(result.keyEnabled);
        }
        // The path is compared only for host action kinds; other kinds leave it unchecked.
        if (isHostAction(c.recordKind)) {
            EXPECT_EQ(utf16ToUtf8(record.actionPath()), c.result.actionPath);
        }

        // Rereading the file proves the commit saved exactly what it left in memory.
        const auto file = saved();
        EXPECT_EQ(file->image, settings->image);
        EXPECT_EQ(file->keyFunctionTable, settings->keyFunctionTable);
    }
}

// Every refused result must leave the image, the table and the mark as they were, with no file
// saved and no rebuild.
TEST_F(KeyAssignmentTest, RefusedResultsChangeNothingAndWriteNoFile) {
    auto badMacro = resultFor(0, static_cast<std::uint8_t>(KeyFunctionKind::MacroKey));
    // Both 32 and -1 are refused, unlike index 5 in the commit test.
    badMacro.macroIndex = 32;
    auto noMacro = badMacro;
    noMacro.macroIndex = -1;
    auto noPath = resultFor(0, static_cast<std::uint8_t>(KeyFunctionKind::OpenFolder));
    auto longPath = noPath;  // one unit more than the record holds: cut, it would name another file
    longPath.actionPath = "/" + std::string(254, 'a') + "\u00e9";
    auto noKey = resultFor(0, static_cast<std::uint8_t>(KeyFunctionKind::SingleKey), {0x41});
    noKey.currentKey = kNoKey;
    // A media key is a consumer usage: in a combination it would be written as a keyboard usage.
    auto mediaCombination =
        resultFor(0, static_cast<std::uint8_t>(KeyFunctionKind::KeyCombination), {0xA2, 0xAF});
    // Taken by value, so each result starts as built whatever an earlier refusal wrote back.
    for (KeyAssignmentResult result : {badMacro, noMacro, noPath, longPath, noKey, mediaCombination}) {
        const auto before = std::make_unique<Settings>();
        before->image = settings->image;
        before->keyFunctionTable = settings->keyFunctionTable;
        EXPECT_FALSE(finishKeyAssignment(result, *settings, folder.path(), rebuild).ok());
        EXPECT_EQ(settings->image, before->image);
        EXPECT_EQ(settings->keyFunctionTable, before->keyFunctionTable);
        EXPECT_EQ(settings->keyMarks[0], kUntouched);
    }
    // A refused result never reaches the save, so the folder stays empty.
    EXPECT_EQ(folder.fileCount(), 0u);
    EXPECT_EQ(rebuilds, 0);
}

// finishKeyAssignment applies keyEnabled after the commit. An unticked box clears the bit and
// marks the key, even a key given its own code. A restore sets the bit whatever the box says.
TEST_F(KeyAssignmentTest, EnableBoxAfterTheCommitDecidesBitAndMark) {
    struct Case {
        const char* what;
        KeyAssignmentResult result;
        bool keyEnabled;
        bool bit;
        std::uint8_t mark;
    };
    // The same shape as the 初始值 result in the commit test: the restore count together with no
    // choice.
    auto restore = resultFor(63, kResultNoChoice);
    restore.keyCount = kKeyCountRestore;
    const Case cases[] = {
        {"A given A, enabled", resultFor(63, 0, {0x41}), true, true, 0},
        {"A given A, disabled: marked", resultFor(63, 0, {0x41}), false, false, 1},
        {"B given to A, disabled", resultFor(63, 0, {0x42}), false, false, 1},
        {"初始值 overrides the ticked box", restore, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        KeyAssignmentResult result = c.result;
        result.keyEnabled = c.keyEnabled;
        ASSERT_TRUE(finishKeyAssignment(result, *settings, folder.path(), rebuild).ok());
        EXPECT_EQ(settings->image.keyEnabled(keySlot(63)), c.bit);
        EXPECT_EQ(settings->keyMarks[63], c.mark);
        EXPECT_EQ(saved()->image, settings->image);
    }
}

// The commit leaves mark 0 for key 54 given its own code, but computeKeyMarks compares against the
// factory table and marks it again; key 63, untouched, stays 0.
TEST_F(KeyAssignmentTest, KeyGivenItsOwnCodeIsMarkedAgainByTheNextMarkComputation) {
    KeyAssignmentResult result = resultFor(54, 0, {0xDC});
    ASSERT_TRUE(finishKeyAssignment(result, *settings, folder.path(), rebuild).ok());
    EXPECT_EQ(settings->keyMarks[54], 0);
    settings->computeKeyMarks();
    EXPECT_EQ(settings->keyMarks[54], 1);  // 0x32 differs from the factory table's 0x31
    EXPECT_EQ(settings->keyMarks[63], 0);
}

// With the state file saved first, prepareKeyDialog reloads function records from it, undoing
// record 10's edits, while the image in memory (here lightEffect 5) is kept.
TEST_F(KeyAssignmentTest, PrepareKeyDialogDropsUnsavedRecordChangesAndKeepsTheImage) {
    ASSERT_TRUE(saveStateFile(folder.path(), *settings, StateBlocks::Current).ok());
    const KeyFunctionRecord savedRecord = settings->keyFunctionTable[10];
    // What a cancelled dialog's tab switch leaves in memory, and an unsaved panel change.
    settings->keyFunctionTable[10].kind() = static_cast<std::uint8_t>(KeyFunctionKind::NoFunction);
    settings->keyFunctionTable[10].data()[0] = 0x33;
    settings->image.lightEffect() = 5;

    const auto loaded = prepareKeyDialog(folder.path(), *settings);
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(*loaded, FileLoad::Loaded);
    EXPECT_EQ(settings->keyFunctionTable[10], savedRecord);
    EXPECT_EQ(settings->image.lightEffect(), 5);
}

TEST(RestoreDefaultEntry, IsTheFactoryEntryExceptForKey54) {
    const auto& factory = defaultKeyTable();
    for (std::size_t key = 0; key < kKeyCount; ++key) {
        // keyEntryOffsets gives each key's first byte in the factory table; the key's entry is the
        // four bytes starting there.
        const std::size_t offset = keyEntryOffsets[key];
        KeyEntry expected = {factory[offset], factory[offset + 1], factory[offset + 2], factory[offset + 3]};
        // Key 54's restore entry differs from its factory entry and matches the entry written when
        // it is given its own code in the commit test.
        if (key == 54) expected = {0, 0, 0x32, 0};
        EXPECT_EQ(restoreDefaultEntry(key), expected) << key;
    }
}

}  // namespace
}  // namespace tarnholt
