/*
 * Exercises configuration and macro file exchange end to end. The helpers build a factory-reset
 * Settings, make macros by reading a small tarnholt-macros text, and give keys functions through
 * the editor's own parse-and-apply path. The round-trip test writes with writeConfigFile, reads
 * with readConfigFile against a library, and applies with applyConfigImport onto a fresh factory
 * keyboard. Only what the file carries can make the two keyboards match. Further tests cover
 * merging imported macros into a filled library, falling back to factory for keys left out, and
 * refusing bad files with every problem named by path in English and Chinese.
 */
#include "exchange/ConfigFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string_view>
#include <memory>
#include <string>

#include "keycodes/KeyLayout.h"
#include "keys/KeyAssignmentText.h"
#include "macros/MacroLibrary.h"
#include "settings/DefaultKeyTable.h"

namespace tarnholt::exchange {
namespace {

// The start of an absolute path on this platform ("/" or a drive, "C:/"): host-action paths in a
// file must be absolute, and what is absolute differs between platforms.
std::string absoluteRoot() {
    // Takes the root of the temp directory, which exists wherever the test runs. generic_string
    // writes it with forward slashes, so appending "opt/tools/run me" keeps one style.
    return std::filesystem::temp_directory_path().root_path().generic_string();
}

// A keyboard just after a factory reset, as a read-out fills the image.
std::unique_ptr<Settings> factorySettings() {
    auto settings = std::make_unique<Settings>();
    SettingsImage& image = settings->image;
    // Copies the default table over the key table region and enables every key, since 0xFF sets
    // all bits of each enable byte.
    std::ranges::copy(defaultKeyTable(), image.keyTable().begin());
    std::ranges::fill(image.keyEnableBits(), 0xFF);
    // Fixed lighting, rate and response values make two calls build equal images, which the
    // round-trip and left-out-key tests rely on.
    image.lightEffect() = 1;
    image.lightSpeed() = 5;
    image.lightBrightness() = 50;
    image.lightDirection() = 1;
    image.reportRate() = 3;
    image.keyResponse() = 1;
    // The key-function table is filled after the image is set; the round-trip test compares it as
    // well as the image.
    refillKeyCodes(settings->keyFunctionTable);
    return settings;
}

// Builds one macro definition by writing a tarnholt-macros text and reading it through
// readMacroFile, so test macros pass the same checks as imported ones. For example, codes {a, b}
// give six events: press a, 150 ms delay, release a, then the same for b.
MacroDefinition macro(const std::string& name, std::uint16_t loops, std::initializer_list<std::uint8_t> codes) {
    // Each code pressed and released, the release 150 ms later (the four-byte form).
    std::string events;
    // A comma goes before every event group but the first, which keeps the JSON list valid;
    // keyNameText puts key names, not raw codes, into the file.
    for (const std::uint8_t code : codes)
        events += std::string(events.empty() ? "" : ",") + "{\"key\": \"" + keyNameText(code) +
                  "\", \"down\": true}, {\"delay_ms\": 150}, {\"key\": \"" + keyNameText(code) +
                  "\", \"down\": false}";
    const std::string file = R"({"format": "tarnholt-macros", "version": 1, "macros": [{"name": ")" + name +
                             R"(", "loops": )" + std::to_string(loops) + R"(, "events": [)" + events + "]}]}";
    auto empty = std::make_unique<MacroLibrary>();
    const MacroFileRead read = readMacroFile(file, *empty);
    // EXPECT rather than ASSERT, since gtest's ASSERT can only return from a void function; the
    // streamed problems text explains a refused read.
    EXPECT_TRUE(read.import) << problemsText(read.problems);
    // Only the file's single macro is taken; callers then call record(name) to place it in a
    // library record.
    return read.import->macros.at(0);
}

// Gives a key a function as the key editor would: parse the key name or index, parse the function
// text into a result, then apply it. Returns the first failing Status, so ASSERT_TRUE at the call
// site shows which step refused.
Status give(Settings& settings, const MacroLibrary& library, const char* key, const char* function) {
    const auto index = parseKeyIndex(key);
    if (!index) return index.status();
    KeyAssignmentResult result;
    result.currentKey = *index;
    // The result starts from the parsed index and the record key code at that index, before the
    // function text is parsed into it.
    result.currentKeyCode = recordKeyCodes[result.currentKey];
    KeyFunctionSyntax syntax;
    // Host paths here point at folders that need not exist, such as the program path built from
    // absoluteRoot.
    syntax.hostPathMustExist = false;
    if (Status parsed = parseKeyFunction(function, result, syntax); !parsed) return parsed;
    // The callback rebuilds the image's macro slots from the library during the apply, so the
    // slots follow the library a macro:N assignment names.
    return applyKeyAssignment(result, settings,
                              [&library](SettingsImage& image) { buildMacroSlots(library, image); });
}

// Every region is moved away from factory, so a region the export drops or the import skips shows
// as a difference from the snapshot.
TEST(ConfigFile, ExportThenImportOnAFactoryKeyboardGivesBackEveryRegion) {
    auto library = std::make_unique<MacroLibrary>();
    (*library)[0] = macro("Fire", 3, {0x51, 0xF0}).record("Fire");
    (*library)[1] = macro("Hello", 1, {0x48, 0x45}).record("Hello");
    auto settings = factorySettings();
    SettingsImage& image = settings->image;
    image.lightEffect() = 3;
    image.lightSpeed() = 2;
    image.lightBrightness() = 20;
    image.lightDirection() = 4;
    image.gameMode() = 1;
    image.keyResponse() = 7;
    image.reportRate() = 1;
    // One key of each function form: combo, function label, program path, two macros and key
    // usages.
    ASSERT_TRUE(give(*settings, *library, "F1", "combo:LCtrl+LAlt+Del"));
    ASSERT_TRUE(give(*settings, *library, "F2", "function:静音"));
    ASSERT_TRUE(give(*settings, *library, "Esc", ("program:" + absoluteRoot() + "opt/tools/run me").c_str()));
    ASSERT_TRUE(give(*settings, *library, "A", "macro:0"));
    ASSERT_TRUE(give(*settings, *library, "B", "macro:1"));
    ASSERT_TRUE(give(*settings, *library, "C", "key:Volume UP"));
    ASSERT_TRUE(give(*settings, *library, "54", "key:LShift"));  // key 54, whose factory entry is odd
    image.setKeyEnabled(keySlot(62), false);                        // Caps disabled
    // Win lock is applied after all key changes, so the snapshot includes its effect on the image.
    applyWinLock(image);
    // Snapshots are taken after the last change; the import must rebuild exactly these.
    const SettingsImage originalImage = image;
    const auto originalKeys = std::make_unique<KeyFunctionTable>(settings->keyFunctionTable);

    const ConfigWriting writing = writeConfigFile(*settings, *library);
    // A clean export carries no warnings; any that appear are printed as text.
    EXPECT_TRUE(writing.warnings.empty()) << messagesText(writing.warnings);

    // A new factory keyboard, so nothing of the edited one can survive except through the file.
    auto reset = factorySettings();
    // A copy of the source library: every macro in the file matches one already there, so none may
    // be added.
    auto imported = std::make_unique<MacroLibrary>(*library);
    const ConfigFileRead read = readConfigFile(writing.text, *imported);
    ASSERT_TRUE(read.import) << problemsText(read.problems) << writing.text;
    applyConfigImport(*read.import, *reset, *imported);

    EXPECT_EQ(reset->image, originalImage) << writing.text;
    EXPECT_EQ(reset->keyFunctionTable, *originalKeys) << writing.text;
    EXPECT_EQ(*imported, *library) << "the same macros are reused";
    // Keys are written by name, and a disabled key gets its own entry.
    EXPECT_NE(writing.text.find(R"({"key": "Caps", "enabled": false})"), std::string::npos) << writing.text;
    // Macros are referenced by name, so the macro:0 given to A is written as macro:Fire.
    EXPECT_NE(writing.text.find(R"("function": "macro:Fire")"), std::string::npos) << writing.text;
}

TEST(ConfigFile, MacrosGoIntoAnotherLibraryByNameAndEvents) {
    // Fire loops three times; A plays Fire and B plays Same in the source.
    auto source = std::make_unique<MacroLibrary>();
    (*source)[0] = macro("Fire", 3, {0x51}).record("Fire");
    (*source)[1] = macro("Same", 1, {0x48}).record("Same");
    auto settings = factorySettings();
    ASSERT_TRUE(give(*settings, *source, "A", "macro:0"));
    ASSERT_TRUE(give(*settings, *source, "B", "macro:1"));
    const std::string text = writeConfigFile(*settings, *source).text;

    // Here "Fire" and "Fire 2" are other macros, "Same" the same one at another index.
    auto target = std::make_unique<MacroLibrary>();
    (*target)[0] = macro("Fire", 1, {0x41}).record("Fire");
    (*target)[1] = macro("Fire 2", 1, {0x42}).record("Fire 2");
    (*target)[2] = macro("Same", 1, {0x48}).record("Same");
    // Reading against the target decides per macro. A name match with the same events is reused. A
    // name match with other events is renamed to the first free numbered name.
    const ConfigFileRead read = readConfigFile(text, *target);
    ASSERT_TRUE(read.import) << problemsText(read.problems);
    auto other = factorySettings();
    applyConfigImport(*read.import, *other, *target);

    // Fire and Fire 2 are both taken, so the imported Fire becomes Fire 3, stored in record 3, the
    // lowest free one.
    EXPECT_EQ((*target)[3].name(), "Fire 3");
    EXPECT_TRUE(MacroDefinition::of((*source)[0]).sameMacroAs((*target)[3]));
    EXPECT_TRUE((*target)[4].isFree()) << "the same macro is not added twice";
    // The third byte of a macro key's entry holds the record number: 3 for the renamed Fire, 2 for
    // the target's own Same.
    EXPECT_EQ(other->image.keyEntry(keySlot(63))[2], 3) << "A plays the new record";
    EXPECT_EQ(other->image.keyEntry(keySlot(83))[2], 2) << "B plays the library's own";
    // Slot 3 of the image holds Fire's device stream after its first two bytes.
    EXPECT_TRUE(std::ranges::equal(other->image.macroSlot(3).subspan(2), (*source)[0].deviceStream()));
}

// The key table and enable bits come wholly from the file, while settings are merged member by
// member.
TEST(ConfigFile, AnImportReplacesEveryKeyTheFileLeavesOut) {
    auto library = std::make_unique<MacroLibrary>();
    auto settings = factorySettings();
    // Three changes from factory: F1's function, key slot 5 disabled, and brightness 9.
    ASSERT_TRUE(give(*settings, *library, "F1", "key:A"));
    settings->image.setKeyEnabled(keySlot(5), false);
    settings->image.lightBrightness() = 9;
    const ConfigFileRead read = readConfigFile(
        R"({"format": "tarnholt-config", "version": 1, "settings": {"speed": 1}, "keys": [{"key": "F2", "function": "key:B"}]})",
        *library);
    ASSERT_TRUE(read.import) << problemsText(read.problems);
    applyConfigImport(*read.import, *settings, *library);
    const auto factory = factorySettings();
    // F1 returns to its factory entry although the file never names it.
    EXPECT_EQ(settings->image.keyEntry(keySlot(1))[2], factory->image.keyEntry(keySlot(1))[2]);
    EXPECT_TRUE(settings->image.keyEnabled(keySlot(5)));
    // Slot 2 holds the value that the file's F2 entry writes.
    EXPECT_EQ(settings->image.keyEntry(keySlot(2))[2], 0x05);
    EXPECT_EQ(settings->image.lightSpeed(), 1);
    EXPECT_EQ(settings->image.lightBrightness(), 9) << "a setting left out keeps its value";
}

// One refused file: a label for SCOPED_TRACE, the file text, and the expected start of one of its
// problems.
struct BadFile {
    const char* what;
    std::string text;
    const char* problem;  // the start of one problem's text: its path and message
};

// Wraps members in a valid tarnholt-config header, so each bad case holds a single fault;
// config("") gives the header alone.
std::string config(const std::string& members) {
    return R"({"format": "tarnholt-config", "version": 1)" + (members.empty() ? "" : ", " + members) + "}";
}

// Lists count events that press and release Q in turn, so events(3) gives down true, false, true.
// Each is a two-byte event, so events(95) fills a macro's 190 bytes and events(96) needs 192.
std::string events(int count) {
    std::string list;
    for (int i = 0; i < count; ++i)
        list += std::string(i ? "," : "") + R"({"key": "Q", "down": )" + (i % 2 ? "false" : "true") + "}";
    return list;
}

// The words a problem may carry into its Chinese: the file's own vocabulary (member and setting
// names, function forms, JSON words) and the command named for key names.
bool fileWord(std::string_view word) {
    // Built once on first call; the string_view entries point at string literals, which live for
    // the whole program.
    static const std::set<std::string_view> words = {
        "JSON", "true",  "false", "null",  "NUL",    "MB",     "format",  "version", "settings", "keys",
        "key",  "function", "enabled", "name", "loops", "events", "delay_ms", "down", "mouse",  "macros",
        "combo", "macro", "sound", "program", "file", "folder", "default", "NAME", "LABEL", "PATH"};
    if (words.contains(word)) return true;
    // Setting names come from kSettingDescriptors, so a new setting's name is accepted without
    // editing this list.
    return std::ranges::any_of(kSettingDescriptors, [&](const SettingDescriptor* s) { return s->name == word; });
}

// A problem's Chinese reads without English words: what is left of it after its path, its quoted
// values, the words of the file it names (values) and the file's vocabulary.
void expectChinese(const Problem& problem, const std::string& file) {
    // The Chinese must differ from the English, which catches a message left without a
    // translation.
    std::string text = problem.text(Language::Chinese);
    EXPECT_NE(text, problem.text(Language::English));
    if (!problem.path.empty()) {
        // The path stays as written and is followed by a full-width colon; only the path is
        // erased, and the colon stays with the prose.
        ASSERT_TRUE(text.starts_with(problem.path + "：")) << text;
        text.erase(0, problem.path.size());
    }
    std::string prose;
    // Each double quote flips the quoted state, so a value such as "Foo" is dropped before the
    // word check and may hold English.
    for (bool quoted = false; const char c : text) {
        if (c == '"') quoted = !quoted;
        else if (!quoted) prose += c;
    }
    // A word may join its parts with - or _ ("game-mode", "delay_ms").
    const auto isLetter = [](char c) {
        // Bytes of UTF-8 Chinese characters fall outside these ranges, so they end words and are
        // skipped.
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-';
    };
    for (std::size_t i = 0; i < prose.size();) {
        if (!isLetter(prose[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < prose.size() && isLetter(prose[end])) ++end;
        const std::string word = prose.substr(i, end - i);
        // A word passes if it is a single letter, part of the file vocabulary, or found anywhere
        // in the file text, as key names quoted from the file are.
        EXPECT_TRUE(word.size() == 1 || fileWord(word) || file.find(word) != std::string::npos)
            << "\"" << word << "\" in " << problem.text(Language::Chinese);
        i = end;
    }
}

TEST(ConfigFile, BadFilesAreRefusedWholeWithEveryProblemNamedByItsPath) {
    auto library = std::make_unique<MacroLibrary>();
    // Fills records 0 to 30, leaving one of 32 free, so two new macros overflow while one would
    // fit.
    for (std::size_t i = 0; i < 31; ++i)
        (*library)[i] = macro("m" + std::to_string(i), 1, {0x41}).record("m" + std::to_string(i));
    // 300 characters after the root, beyond the 255 a path may hold.
    const std::string longPath = "program:" + absoluteRoot() + std::string(300, 'x');
    // Expected texts ending in a newline must match a whole printed problem; the others match only
    // its start.
    const BadFile cases[] = {
        {"not JSON", "{\"format\": ", "not JSON: "},
        {"a number beyond any type", config(R"("settings": {"speed": 1e999})"), "not JSON: number overflow"},
        {"not an object", "[1, 2]", "not a tarnholt-config file: the top level is array"},
        {"another format", R"({"format": "tarnholt-macros", "version": 1})", "format: this is not a tarnholt-config file"},
        {"no format", R"({"version": 1})", "format: missing"},
        {"a later version", R"({"format": "tarnholt-config", "version": 2})", "version: version 2 is newer"},
        {"a value out of range", config(R"("settings": {"brightness": 51})"),
         "settings.brightness: 51 is out of range 0..50"},
        {"a value that is no number", config(R"("settings": {"speed": "fast"})"), "settings.speed: must be a whole number"},
        {"an unknown setting", config(R"("settings": {"brigthness": 5})"), "settings.brigthness: unknown setting"},
        {"an unknown member", config(R"("colour": 5)"), "colour: unknown member"},
        {"an unknown key", config(R"("keys": [{"key": "Foo", "function": "key:A"}])"),
         "keys[0].key: no key of the keyboard is \"Foo\""},
        {"an ambiguous key", config(R"("keys": [{"key": "Enter", "function": "key:A"}])"),
         "keys[0].key: \"Enter\" names several keys"},
        {"an unknown function", config(R"("keys": [{"key": "A"}, {"key": "B"}, {"key": "C"}, {"key": "D", "function": "foo"}])"),
         "keys[3].function: unknown function \"foo\""},
        {"an unknown function label", config(R"("keys": [{"key": "A", "function": "function:bar"}])"),
         "keys[0].function: unknown function label \"bar\""},
        {"an unknown key in a function", config(R"("keys": [{"key": "A", "function": "combo:LCtrl+Foo"}])"),
         "keys[0].function: no key is named \"Foo\""},
        {"an unknown macro", config(R"("keys": [{"key": "A", "function": "macro:Nope"}])"),
         "keys[0].function: no macro named \"Nope\""},
        {"a key twice", config(R"("keys": [{"key": "A", "enabled": false}, {"key": "0x41", "enabled": false}])"),
         "keys[1].key: the key is listed in keys[0] already"},
        {"a relative path", config(R"("keys": [{"key": "A", "function": "file:notes.txt"}])"),
         "keys[0].function: the path notes.txt is not absolute"},
        {"a path too long", config(R"("keys": [{"key": "A", "function": ")" + longPath + R"("}])"),
         "keys[0].function: a path can hold at most 255 characters"},
        {"enabled that is no truth value", config(R"("keys": [{"key": "A", "enabled": 0}])"),
         "keys[0].enabled: must be true or false"},
        {"a macro too long for 190 bytes",
         config(R"("macros": [{"name": "Long", "events": [)" + events(96) + "]}]"),
         "macros[0].events: the events need 192 bytes; a macro holds 190"},
        {"more macros than slots",
         config(R"("macros": [{"name": "x", "events": []}, {"name": "y", "events": []}])"),
         "macros: 2 new macros do not fit: the keyboard holds 32 and the library has 31 of them"},
        {"an unknown event key", config(R"("macros": [{"name": "x", "events": [{"key": "Foo", "down": true}]}])"),
         "macros[0].events[0].key: no key is named \"Foo\""},
        {"an unknown mouse button", config(R"("macros": [{"name": "x", "events": [{"mouse": "side", "down": true}]}])"),
         "macros[0].events[0].mouse: unknown mouse button \"side\""},
        {"a delay out of range", config(R"("macros": [{"name": "x", "events": [{"delay_ms": 60001}, {"key": "A", "down": true}]}])"),
         "macros[0].events[0].delay_ms: 60001 is out of range 0..60000"},
        {"a delay at the end", config(R"("macros": [{"name": "x", "events": [{"delay_ms": 5}]}])"),
         "macros[0].events[0]: a delay must be followed"},
        {"two macros of one name", config(R"("macros": [{"name": "x", "events": []}, {"name": "x", "events": []}])"),
         "macros[1].name: \"x\" is the name of macros[0] too"},
        {"more than 1 MB", config(R"("keys": [], "pad": ")" + std::string(kMaxFileBytes, ' ') + "\""),
         "the file is larger than 1 MB"},
        // Whole problems, as the command line prints them.
        {"no version", R"({"format": "tarnholt-config"})", "version: missing\n"},
        {"a version that is no number", R"({"format": "tarnholt-config", "version": "1"})",
         "version: must be a whole number, not \"1\"\n"},
        {"version 0", R"({"format": "tarnholt-config", "version": 0})", "version: there is no version 0\n"},
        {"settings that are no object", config(R"("settings": [1])"), "settings: must be an object, not array\n"},
        {"keys that are no list", config(R"("keys": {})"), "keys: must be a list, not object\n"},
        {"a key that is no text", config(R"("keys": [{"key": 4.5}])"), "keys[0].key: must be a text, not a number\n"},
        {"a key index beyond the keyboard", config(R"("keys": [{"key": "200"}])"), "keys[0].key: a key index is 0..107\n"},
        {"a key without a name", config(R"("keys": [{"enabled": false}])"), "keys[0].key: missing\n"},
        {"a key without a usage", config(R"("keys": [{"key": "A", "function": "key:0x07"}])"),
         "keys[0].function: the key 0x07 cannot be assigned\n"},
        {"a combination of one key", config(R"("keys": [{"key": "A", "function": "combo:B"}])"),
         "keys[0].function: a combination has two or three keys, joined by +\n"},
        {"a macro without a name", config(R"("keys": [{"key": "A", "function": "macro:"}])"),
         "keys[0].function: a macro number is 0..31\n"},
        {"a path missing", config(R"("keys": [{"key": "A", "function": "sound:"}])"),
         "keys[0].function: a path is missing after the colon\n"},
        {"a NUL in a function", config(R"("keys": [{"key": "A", "function": "key:A\u0000"}])"),
         "keys[0].function: a function cannot hold a NUL character\n"},
        {"a macro without events", config(R"("macros": [{"name": "x"}])"),
         "macros[0].events: missing (an empty macro has \"events\": [])\n"},
        {"a macro without a name", config(R"("macros": [{"events": []}])"), "macros[0].name: missing\n"},
        {"a macro with an empty name", config(R"("macros": [{"name": "", "events": []}])"),
         "macros[0].name: a macro needs a name\n"},
        {"a macro name too long", config(R"("macros": [{"name": ")" + std::string(255, 'n') + R"(", "events": []}])"),
         "macros[0].name: a name holds at most 254 characters\n"},
        {"a NUL in a macro name", config(R"("macros": [{"name": "a\u0000", "events": []}])"),
         "macros[0].name: a name cannot hold a NUL character\n"},
        {"an event of two kinds", config(R"("macros": [{"name": "x", "events": [{"key": "A", "mouse": "left"}]}])"),
         "macros[0].events[0]: an event is one of {\"key\": NAME, \"down\": true|false}, {\"mouse\": \"left\", "
         "\"right\", \"middle\", \"down\": true|false}, {\"delay_ms\": N}\n"},
        {"two delays", config(R"("macros": [{"name": "x", "events": [{"delay_ms": 5}, {"delay_ms": 5}, {"key": "A", "down": true}]}])"),
         "macros[0].events[1]: two delays in a row; give one\n"},
        {"an event without down", config(R"("macros": [{"name": "x", "events": [{"key": "A"}]}])"),
         "macros[0].events[0].down: missing (true: pressed, false: released)\n"},
        {"down that is no truth value", config(R"("macros": [{"name": "x", "events": [{"key": "A", "down": 1}]}])"),
         "macros[0].events[0].down: must be true or false, not 1\n"},
        {"no format at all", R"({"version": 1})", "format: missing; a tarnholt-config file says \"format\": \"tarnholt-config\"\n"},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.what);
        const ConfigFileRead read = readConfigFile(c.text, *library);
        // A bad file is refused whole: no import is produced, however much of it parsed.
        EXPECT_FALSE(read.import);
        const std::string problems = problemsText(read.problems);
        // The expected text may start the first problem or any later line, so a file with several
        // problems passes on any one of them.
        EXPECT_TRUE(problems.starts_with(c.problem) || problems.find(std::string("\n") + c.problem) != std::string::npos)
            << problems;
        // Every problem, not only the expected one, must read as Chinese.
        for (const Problem& problem : read.problems)
            expectChinese(problem, c.text);
    }
}

// Reading goes on past a problem, so four faults give four problems in file order: settings first,
// then keys by index.
TEST(ConfigFile, EveryProblemOfAFileIsNamed) {
    auto library = std::make_unique<MacroLibrary>();
    const ConfigFileRead read = readConfigFile(
        config(R"("settings": {"effect": 9, "speed": -1}, "keys": [{"key": "Nope"}, {"key": "A", "function": "x"}])"),
        *library);
    ASSERT_FALSE(read.import);
    std::vector<std::string> paths;
    for (const Problem& problem : read.problems)
        paths.push_back(problem.path);
    EXPECT_EQ(paths, (std::vector<std::string>{"settings.effect", "settings.speed", "keys[0].key", "keys[1].function"}));
}

// A macro whose events fill the stream exactly survives import, and an exported pair reads back
// alike.
TEST(MacroFile, ExportedMacrosComeBackAlikeAndFullStreamsFit) {
    auto library = std::make_unique<MacroLibrary>();
    (*library)[0] = macro("Fire", 300, {0x51, 0xF1, 0x20}).record("Fire");
    // 95 two-byte events fill the 190 bytes exactly.
    const std::string full = R"({"format": "tarnholt-macros", "version": 1, "macros": [{"name": "Full", "events": [)" +
                             events(95) + "]}]}";
    const MacroFileRead fullRead = readMacroFile(full, *library);
    ASSERT_TRUE(fullRead.import) << problemsText(fullRead.problems);
    // Added into the lowest free record, 1, since Fire holds 0.
    addImportedMacros(*fullRead.import, *library);
    // The stream ends exactly at kStreamSize: 95 two-byte events make 190 bytes.
    EXPECT_EQ(streamEnd(MacroStreams::of((*library)[1])), macro_layout::kStreamSize);

    // Exports records 0 and 1 into one file.
    const std::size_t both[] = {0, 1};
    const std::string text = writeMacroFile(*library, both);
    auto fresh = std::make_unique<MacroLibrary>();
    const MacroFileRead read = readMacroFile(text, *fresh);
    ASSERT_TRUE(read.import) << problemsText(read.problems);
    addImportedMacros(*read.import, *fresh);
    // Record 0 must match byte for byte; the full macro is compared as a definition.
    EXPECT_EQ((*fresh)[0], (*library)[0]) << text;
    EXPECT_EQ(MacroDefinition::of((*fresh)[1]), MacroDefinition::of((*library)[1]));

    const MacroFileRead config = readMacroFile(R"({"format": "tarnholt-config", "version": 1})", *fresh);
    // rfind at position 0 matches only at the start, so this is a starts-with test: the macro
    // reader refuses a config file.
    EXPECT_EQ(problemsText(config.problems).rfind("format: this is not a tarnholt-macros file", 0), 0u);
}

}  // namespace
}  // namespace tarnholt::exchange
