/*
 * Parses the command-line text of a key and of a key function into a KeyAssignmentResult, and
 * writes a result back as such text. Key names resolve through the key code table,
 * case-insensitively and with surrounding spaces ignored, or as a 0xNN code; a key index resolves
 * through recordKeyCodes. The writers keyNameText and keyIndexText choose a name only when parsing
 * it gives back the same code or key, falling back to hex or the decimal index, so the key texts
 * they write parse back unambiguously. Errors are Message values built from bilingual Text
 * templates whose {0}, {1} placeholders take the listed values.
 */
#include "keys/KeyAssignmentText.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>

#include "common/Message.h"
#include "common/PathText.h"
#include "common/Utf16.h"
#include "keycodes/KeyCodeTable.h"
#include "keycodes/KeyLayout.h"
#include "keys/FunctionCatalogue.h"
#include "keys/KeyFunctionKind.h"

namespace tarnholt {

namespace {

// What is wrong with a text, in both languages; the values put in ({0}, …) are the text's own
// words, names, codes and numbers. The English is what the command line prints.
constexpr Text kNoKeyNamed{"没有名为 \"{0}\" 的按键（\"tarnholt-cli keycodes\" 列出所有名称；也可以写代码 \"0xNN\"）",
                           "no key is named \"{0}\" (tarnholt-cli keycodes lists the names; 0xNN gives a code)"};
constexpr Text kNameOfSeveralCodes{"\"{0}\" 是多个按键的名称：{1}；请改写代码",
                                   "\"{0}\" names several keys: {1}; give the code instead"};
constexpr Text kCodeNotAssignable{"按键 {0} 不能被指定", "the key {0} cannot be assigned"};
constexpr Text kKeyIndexRange{"按键序号为 0..{0}", "a key index is 0..{0}"};
constexpr Text kNoKeyOfKeyboard{"键盘上没有按键 \"{0}\"：请写按键序号 0..{1}、按键名称或代码 \"0xNN\"",
                                "no key of the keyboard is \"{0}\": give a key index 0..{1}, a key name or a code 0xNN"};
constexpr Text kNameOfSeveralKeys{"\"{0}\" 是多个按键的名称：{1}；请改写按键序号",
                                  "\"{0}\" names several keys: {1}; give the key index instead"};
constexpr Text kPathMissing{"冒号后缺少路径", "a path is missing after the colon"};
constexpr Text kPathDoesNotExist{"{0} 不存在", "{0} does not exist"};
constexpr Text kPathNotFolder{"{0} 不是文件夹", "{0} is not a folder"};
constexpr Text kPathNotAbsolute{"路径 {0} 不是绝对路径", "the path {0} is not absolute"};
constexpr Text kPathTooLong{"路径最多 {0} 个字符", "a path can hold at most {0} characters"};
constexpr Text kUnknownFunction{"未知的功能 \"{0}\"；可用的功能：{1}", "unknown function \"{0}\"; the functions are {1}"};
constexpr Text kComboSize{"组合键由两个或三个按键组成，用 + 连接", "a combination has two or three keys, joined by +"};
constexpr Text kMacroNumberRange{"宏编号为 0..{0}", "a macro number is 0..{0}"};
constexpr Text kUnknownLabel{"未知的功能名称 \"{0}\"；可用的名称：{1}", "unknown function label \"{0}\"; the labels are {1}"};

// The forms the syntax takes, for messages.
std::string functionForms(const KeyFunctionSyntax& syntax) {
    // Lists only the forms the given syntax accepts; with macroNumbers set, macroNamed empty and
    // enableWords set, the macro part is just "macro:N, " and the list ends in ", disable,
    // enable".
    std::string forms = "key:NAME, combo:NAME+NAME[+NAME], ";
    if (syntax.macroNumbers) forms += "macro:N, ";
    if (syntax.macroNamed) forms += "macro:NAME, ";
    forms += "function:LABEL, sound:PATH, program:PATH, file:PATH, folder:PATH, default";
    if (syntax.enableWords) forms += ", disable, enable";
    return forms;
}

// The host-action kinds and their words.
struct HostActionForm {
    KeyFunctionKind kind;
    std::string_view word;
};
// One table serves both directions: parseKeyFunction maps a word to its kind and formatKeyFunction
// maps the kind back to its word.
constexpr HostActionForm kHostActionForms[] = {
    {KeyFunctionKind::PlaySound, "sound"},
    {KeyFunctionKind::LaunchProgram, "program"},
    {KeyFunctionKind::OpenFile, "file"},
    {KeyFunctionKind::OpenFolder, "folder"},
};

Message macroNumberRange() {
    return {kMacroNumberRange, {std::to_string(image_layout::kMacroSlotCount - 1)}};
}

// Two upper-case hex digits, so 10 gives "0x0A"; the eight bytes hold the five that the longest
// output needs.
std::string hexCode(std::uint8_t code) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", code);
    return text;
}

// Only the space character is trimmed, not tabs or other white space.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    return text;
}

// Folds ASCII letters only; every other byte, including those of multi-byte UTF-8 characters, must
// match exactly.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

template <typename T>
std::optional<T> parseNumber(std::string_view text, int base = 10) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Writes each code as its hex form and its trimmed name in quotes, separated by ", ", for the
// lists in ambiguity messages.
std::string describeCodes(const std::vector<std::uint8_t>& codes) {
    std::string text;
    for (const std::uint8_t code : codes) {
        if (!text.empty()) text += ", ";
        text += hexCode(code) + " \"" + std::string(trimmed(nameOf(code))) + "\"";
    }
    return text;
}

}  // namespace

Result<std::uint8_t> codeNamed(std::string_view name) {
    // Succeeds only when the name resolves to exactly one code whose usage is non-zero; a usage of
    // 0 is reported as a key that cannot be assigned.
    const std::vector<std::uint8_t> codes = codesNamed(name);
    if (codes.empty()) return Result<std::uint8_t>::failure(Message(kNoKeyNamed, {std::string(name)}));
    if (codes.size() > 1)
        return Result<std::uint8_t>::failure(Message(kNameOfSeveralCodes, {std::string(name), describeCodes(codes)}));
    if (usageOf(codes[0]) == 0) return Result<std::uint8_t>::failure(Message(kCodeNotAssignable, {hexCode(codes[0])}));
    return codes[0];
}

std::string keyNameText(std::uint8_t code) {
    // The trimmed table name is used only if it resolves back to this very code; a name shared by
    // several codes, or a code with usage 0, comes out as hex instead.
    const std::string name(trimmed(nameOf(code)));
    const auto back = codeNamed(name);
    return back && *back == code ? name : hexCode(code);
}

namespace {

Status setHostAction(KeyFunctionKind kind, std::string_view pathText, KeyAssignmentResult& result,
                     bool mustExist) {
    // An empty path is refused before any file system call; result changes only when every check
    // passes.
    if (pathText.empty()) return Status::failure(Message(kPathMissing));
    std::error_code error;
    std::filesystem::path path = pathFromUtf8(pathText);
    // With mustExist the path is made absolute against the current directory, must exist (and be a
    // directory for a folder action) and is normalized; without it the path must already be
    // absolute but need not exist.
    if (mustExist) {
        path = std::filesystem::absolute(path, error);
        if (error || !std::filesystem::exists(path, error))
            return Status::failure(Message(kPathDoesNotExist, {std::string(pathText)}));
        if (kind == KeyFunctionKind::OpenFolder && !std::filesystem::is_directory(path, error))
            return Status::failure(Message(kPathNotFolder, {std::string(pathText)}));
        path = path.lexically_normal();
    } else if (!path.is_absolute()) {
        return Status::failure(Message(kPathNotAbsolute, {std::string(pathText)}));
    }
    std::string text = pathToUtf8(path);
    // The key's record holds 255 UTF-16 units; a cut path would start something else.
    if (utf8ToUtf16(text).size() > record_layout::kMaxPathUnits)
        return Status::failure(Message(kPathTooLong, {std::to_string(record_layout::kMaxPathUnits)}));
    result.resultKind = static_cast<std::uint8_t>(kind);
    result.actionPath = std::move(text);
    return Status::success();
}

}  // namespace

std::vector<std::uint8_t> codesNamed(std::string_view name) {
    name = trimmed(name);
    // A 0x or 0X prefix followed by at least one character is always read as one hex byte: "0x1f"
    // gives {0x1F}, "0x100" or "0xZZ" give none, and a bare "0x" falls through to the name lookup.
    if (name.size() > 2 && (name.starts_with("0x") || name.starts_with("0X"))) {
        if (const auto code = parseNumber<std::uint8_t>(name.substr(2), 16)) return {*code};
        return {};
    }
    std::vector<std::uint8_t> codes;
    if (name.empty()) return codes;
    // Every record whose trimmed name matches is collected in table order, so one name can give
    // several codes.
    for (const auto& record : keyCodeTable().records)
        if (equalsIgnoringCase(trimmed(record.name), name)) codes.push_back(record.code);
    return codes;
}

Result<std::uint8_t> parseKeyIndex(std::string_view text) {
    // A decimal number is always taken as an index, never as a name: "200" fails with the index
    // range rather than being looked up.
    if (const auto index = parseNumber<unsigned>(text)) {
        if (*index < kKeyCount) return static_cast<std::uint8_t>(*index);
        return Result<std::uint8_t>::failure(Message(kKeyIndexRange, {std::to_string(kKeyCount - 1)}));
    }
    const std::vector<std::uint8_t> codes = codesNamed(text);
    std::vector<std::uint8_t> keys;
    // Several codes from one name, or one code on several keys, can each yield a key; only exactly
    // one key in total is accepted.
    for (std::size_t key = 0; key < kKeyCount; ++key)
        for (const std::uint8_t code : codes)
            if (recordKeyCodes[key] == code) keys.push_back(static_cast<std::uint8_t>(key));
    if (keys.size() == 1) return keys[0];
    if (keys.empty())
        return Result<std::uint8_t>::failure(
            Message(kNoKeyOfKeyboard, {std::string(text), std::to_string(kKeyCount - 1)}));
    std::string list;
    for (const std::uint8_t key : keys)
        list += (list.empty() ? "" : ", ") + std::to_string(key) + " (" +
                describeCodes({recordKeyCodes[key]}) + ")";
    return Result<std::uint8_t>::failure(Message(kNameOfSeveralKeys, {std::string(text), list}));
}

std::string keyIndexText(std::uint8_t key) {
    // Tries the key's name first, then its hex code, and keeps the first that parseKeyIndex maps
    // back to this key; when the code sits on more than one key both forms are ambiguous and the
    // decimal index is written.
    for (std::string text : {std::string(trimmed(nameOf(recordKeyCodes[key]))), hexCode(recordKeyCodes[key])}) {
        const auto back = parseKeyIndex(text);
        if (back && *back == key) return text;
    }
    return std::to_string(key);
}

Status parseKeyFunction(std::string_view text, KeyAssignmentResult& result, const KeyFunctionSyntax& syntax) {
    // The keywords match the whole text exactly, without trimming or case folding; "default" sets
    // only keyCount and leaves resultKind as it was, because checkResult and assign look at the
    // restore count before the kind.
    if (text == "default") {
        result.keyCount = kKeyCountRestore;
        return Status::success();
    }
    // These words leave the function unchanged and set only the enable box.
    if (syntax.enableWords && (text == "disable" || text == "enable")) {
        result.resultKind = kResultNoChange;
        result.keyEnabled = text == "enable";
        return Status::success();
    }
    // Splits at the first colon only, so a value such as a Windows path with a drive colon stays
    // whole.
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return Status::failure(Message(kUnknownFunction, {std::string(text), functionForms(syntax)}));
    const std::string_view form = text.substr(0, colon);
    const std::string_view value = text.substr(colon + 1);

    if (form == "key" || form == "combo") {
        std::vector<std::uint8_t> codes;
        std::string_view rest = value;
        while (true) {
            // For key the whole value is one name, so a "+" in it is part of the name; for combo
            // each part between pluses is resolved, so "combo:W+X+Y+Z" collects four codes and
            // then fails the size check, and an empty part fails as an unknown name.
            const std::size_t plus = form == "combo" ? rest.find('+') : std::string_view::npos;
            const Result<std::uint8_t> code = codeNamed(rest.substr(0, plus));
            if (!code) return code.status();
            codes.push_back(*code);
            if (plus == std::string_view::npos) break;
            rest = rest.substr(plus + 1);
        }
        if (form == "combo" && (codes.size() < 2 || codes.size() > 3))
            return Status::failure(Message(kComboSize));
        result.resultKind = static_cast<std::uint8_t>(form == "key" ? KeyFunctionKind::SingleKey
                                                                    : KeyFunctionKind::KeyCombination);
        // Zeroing the whole buffer first keeps the codes zero-terminated and clears codes left
        // from an earlier, longer choice.
        result.keyBuffer.fill(0);
        std::ranges::copy(codes, result.keyBuffer.begin());
        result.keyCount = static_cast<int>(codes.size());
        return Status::success();
    }
    if (form == "macro") {
        // A number is tried only when macroNumbers is on; text that is not a number goes to
        // macroNamed if one is given, and the index from either path is range-checked the same
        // way.
        const auto number = syntax.macroNumbers ? parseNumber<int>(value) : std::nullopt;
        int index = number.value_or(-1);
        if (!number) {
            if (!syntax.macroNamed || value.empty()) return Status::failure(macroNumberRange());
            const Result<int> named = syntax.macroNamed(value);
            if (!named) return named.status();
            index = *named;
        }
        if (index < 0 || index >= static_cast<int>(image_layout::kMacroSlotCount))
            return Status::failure(macroNumberRange());
        result.resultKind = static_cast<std::uint8_t>(KeyFunctionKind::MacroKey);
        result.macroIndex = index;
        return Status::success();
    }
    if (form == "function") {
        // The label is checked now against canonical and English names alike, though the error
        // lists only canonical labels; the code itself is looked up again when the result is
        // applied.
        if (!codeOfLabel(value)) {
            std::string labels;
            for (const auto& function : functionCatalogue())
                labels += (labels.empty() ? "" : ", ") + std::string(function.label);
            return Status::failure(Message(kUnknownLabel, {std::string(value), labels}));
        }
        result.resultKind = static_cast<std::uint8_t>(KeyFunctionKind::CatalogueFunction);
        result.functionName = std::string(value);
        return Status::success();
    }
    // Any other form word is tried against the host-action words before it is reported as unknown.
    for (const HostActionForm& host : kHostActionForms)
        if (form == host.word) return setHostAction(host.kind, value, result, syntax.hostPathMustExist);
    return Status::failure(Message(kUnknownFunction, {std::string(text), functionForms(syntax)}));
}

std::optional<std::string> formatKeyFunction(const KeyAssignmentResult& result, const std::string& macroName) {
    // A restore wins over every kind, as it does in parsing.
    if (result.keyCount == kKeyCountRestore) return "default";
    const auto names = [&](std::string_view form) {
        std::string text(form);
        for (int i = 0; i < result.keyCount; ++i)
            text += (i == 0 ? ":" : "+") + keyNameText(result.keyBuffer[static_cast<std::size_t>(i)]);
        return text;
    };
    // nullopt means the result has no text in this syntax: a count that does not fit the kind, an
    // empty macroName, a label that no longer resolves, NoFunction, or a resultKind such as
    // kResultNoChoice or kResultNoChange that matches no case.
    switch (static_cast<KeyFunctionKind>(result.resultKind)) {
        case KeyFunctionKind::SingleKey:
            if (result.keyCount != 1) return std::nullopt;
            return names("key");
        case KeyFunctionKind::KeyCombination:
            if (result.keyCount < 2 || result.keyCount > 3) return std::nullopt;
            return names("combo");
        // The macro is written by the name the caller passes, not by macroIndex.
        case KeyFunctionKind::MacroKey:
            if (macroName.empty()) return std::nullopt;
            return "macro:" + macroName;
        case KeyFunctionKind::CatalogueFunction:
            if (!codeOfLabel(result.functionName)) return std::nullopt;
            return "function:" + result.functionName;
        case KeyFunctionKind::PlaySound:
        case KeyFunctionKind::LaunchProgram:
        case KeyFunctionKind::OpenFile:
        case KeyFunctionKind::OpenFolder:
            // The path is written as stored, without quoting, after the first colon, where parsing
            // takes the rest of the text as the path.
            for (const HostActionForm& host : kHostActionForms)
                if (static_cast<std::uint8_t>(host.kind) == result.resultKind)
                    return std::string(host.word) + ":" + result.actionPath;
            break;
        case KeyFunctionKind::NoFunction:
            break;
    }
    return std::nullopt;
}

}  // namespace tarnholt
