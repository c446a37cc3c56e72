/*
 * Holds the JSON helpers both file kinds build on: paths that name problems, the document header,
 * the layout writer and the typed value checks. openDocument comes first: it parses the text,
 * requires an object root and checks format and version. It returns nothing if it added any
 * problem. Readers then walk the members with checkMembers and the value checks. Each check
 * appends a Problem at the given path and returns empty or false instead of throwing, so one pass
 * collects every problem in the file.
 */
#include "exchange/ExchangeJson.h"

#include <algorithm>
#include <utility>

#include "exchange/ProblemTexts.h"

namespace tarnholt::exchange {

std::string memberPath(const std::string& path, std::string_view name) {
    // Members of the root take no leading dot: ("", "keys") gives "keys", and ("keys[3]",
    // "function") gives "keys[3].function".
    return path.empty() ? std::string(name) : path + "." + std::string(name);
}

std::string elementPath(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

Json newDocument(std::string_view format) {
    Json document = Json::object();
    document["format"] = format;
    document["version"] = kFormatVersion;
    return document;
}

namespace {
// True when no element is an object or array; an empty container also counts as flat.
bool flat(const Json& value) {
    return std::ranges::none_of(value, [](const Json& item) { return item.is_structured(); });
}

void layout(const Json& value, int depth, std::string& out) {
    // Scalars and empty containers are dumped whole. From depth 2 on, a container of scalars goes
    // on one line. Depth 0 is the document, 1 is "keys" or "macros", and 2 is each key entry,
    // which fits on one line. A macro holding a list is not flat, so its events, one level further
    // down, each get their own line.
    if (!value.is_structured() || value.empty() || (depth >= 2 && flat(value))) {
        if (!value.is_structured() || value.empty()) {
            out += value.dump();
            return;
        }
        const bool object = value.is_object();
        out += object ? "{" : "[";
        bool first = true;
        // For an array, items() yields index names, which are used only when the value is an
        // object.
        for (const auto& [name, item] : value.items()) {
            out += first ? "" : ", ";
            // Dumping the name as JSON quotes and escapes it.
            if (object) out += Json(name).dump() + ": ";
            out += item.dump();
            first = false;
        }
        out += object ? "}" : "]";
        return;
    }
    const bool object = value.is_object();
    // Children are indented two spaces per level below this one; the closing bracket sits at this
    // level's indent.
    const std::string indent(static_cast<std::size_t>(2 * (depth + 1)), ' ');
    out += object ? "{\n" : "[\n";
    bool first = true;
    for (const auto& [name, item] : value.items()) {
        out += first ? "" : ",\n";
        out += indent;
        if (object) out += Json(name).dump() + ": ";
        layout(item, depth + 1, out);
        first = false;
    }
    out += "\n" + std::string(static_cast<std::size_t>(2 * depth), ' ') + (object ? "}" : "]");
}

Text typeName(const Json& value) {
    if (value.is_number()) return problem_texts::kANumber;
    if (value.is_string()) return problem_texts::kAText;
    if (value.is_null()) return problem_texts::kNull;
    if (value.is_boolean()) return problem_texts::kABoolean;
    if (value.is_object()) return problem_texts::kAnObject;
    if (value.is_array()) return problem_texts::kAList;
    return problem_texts::kOtherValue;
}

// "parse error at line 3, column 7: …": the line and column, or nothing.
std::optional<std::pair<std::string, std::string>> lineAndColumn(const std::string& what) {
    // If "at line " is missing, the second find starts at npos and also gives npos, so both checks
    // below fail together.
    const std::size_t line = what.find("at line ");
    const std::size_t column = what.find(", column ", line);
    if (line == std::string::npos || column == std::string::npos) return std::nullopt;
    const std::size_t lineStart = line + 8, columnStart = column + 9;
    const std::size_t columnEnd = what.find_first_not_of("0123456789", columnStart);
    return std::pair{what.substr(lineStart, column - lineStart), what.substr(columnStart, columnEnd - columnStart)};
}
}  // namespace

std::string layoutDocument(const Json& document) {
    std::string out;
    layout(document, 0, out);
    // The written file ends with a newline.
    return out + "\n";
}

std::optional<Json> openDocument(std::string_view text, std::string_view format, Problems& problems) {
    // Oversized text is refused before parsing, with the same message as a file read.
    if (text.size() > kMaxFileBytes) {
        problems.push_back({"", tooLargeMessage()});
        return std::nullopt;
    }
    Json root;
    try {
        root = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& error) {  // a syntax error, or a number too large for any type
        // "[json.exception.parse_error.101] parse error at line 1, column 2: …": the part after the id.
        std::string what = error.what();
        // Removes the library's bracketed exception id, so only the readable part is shown.
        if (const auto close = what.find("] "); what.starts_with("[") && close != std::string::npos)
            what.erase(0, close + 2);
        if (const auto at = lineAndColumn(what))
            problems.push_back({"", {problem_texts::kNotJsonAt, {what, at->first, at->second}}});
        else
            problems.push_back({"", {problem_texts::kNotJson, {what}}});
        return std::nullopt;
    }
    // The format and version can only be looked up in an object, so any other root stops here.
    if (!root.is_object()) {
        problems.push_back({"", {problem_texts::kNotAnObject, {std::string(format), typeName(root)}}});
        return std::nullopt;
    }
    // Only problems added by this call count, so earlier entries in `problems` do not make it
    // fail. Format and version are both checked, so both can be reported at once.
    const std::size_t before = problems.size();
    const auto formatIt = root.find("format");
    if (formatIt == root.end()) {
        problems.push_back({"format", {problem_texts::kFormatMissing, {std::string(format)}}});
    } else if (!formatIt->is_string() || formatIt->get_ref<const std::string&>() != format) {
        problems.push_back({"format", {problem_texts::kWrongFormat, {std::string(format), formatIt->dump()}}});
    }
    const auto versionIt = root.find("version");
    if (versionIt == root.end()) {
        problems.push_back({"version", problem_texts::kMissing});
    } else if (!versionIt->is_number_integer()) {
        problems.push_back({"version", {problem_texts::kVersionNotNumber, {versionIt->dump()}}});
    } else {
        const auto version = versionIt->get<long long>();
        // Only versions from 1 up to kFormatVersion pass.
        if (version > kFormatVersion)
            problems.push_back({"version", {problem_texts::kVersionTooNew,
                                            {std::to_string(version), std::to_string(kFormatVersion)}}});
        else if (version < 1)
            problems.push_back({"version", {problem_texts::kNoSuchVersion, {std::to_string(version)}}});
    }
    if (problems.size() != before) return std::nullopt;
    return root;
}

void checkMembers(const Json& object, const std::string& path, std::initializer_list<std::string_view> known,
                  Problems& problems) {
    for (const auto& [name, value] : object.items()) {
        // Only the member's name is checked here, not its value.
        if (std::ranges::find(known, std::string_view(name)) != known.end()) continue;
        std::string list;
        // Joins the known names with ", " for the message, for example "format, version,
        // settings".
        for (const std::string_view k : known)
            list += (list.empty() ? "" : ", ") + std::string(k);
        problems.push_back({memberPath(path, name), {problem_texts::kUnknownMember, {list}}});
    }
}

std::optional<long long> wholeNumber(const Json& value, const std::string& path, long long min, long long max,
                                     Problems& problems) {
    // The range shown in messages, for example "0..255".
    const std::string range = std::to_string(min) + ".." + std::to_string(max);
    if (!value.is_number_integer()) {
        problems.push_back({path, {problem_texts::kNotWholeNumber, {range, value.dump()}}});
        return std::nullopt;
    }
    // Unsigned values above the signed range are out of range too.
    if (value.is_number_unsigned() && value.get<unsigned long long>() > static_cast<unsigned long long>(max)) {
        problems.push_back({path, {problem_texts::kOutOfRange, {value.dump(), range}}});
        return std::nullopt;
    }
    // The value is now known to fit a long long.
    const auto number = value.get<long long>();
    if (number < min || number > max) {
        problems.push_back({path, {problem_texts::kOutOfRange, {value.dump(), range}}});
        return std::nullopt;
    }
    return number;
}

std::optional<std::string> textValue(const Json& value, const std::string& path, Problems& problems) {
    if (!value.is_string()) {
        // A text problem names the type found, while a truth problem shows the value itself.
        problems.push_back({path, {problem_texts::kNotText, {typeName(value)}}});
        return std::nullopt;
    }
    return value.get<std::string>();
}

std::optional<bool> truthValue(const Json& value, const std::string& path, Problems& problems) {
    if (!value.is_boolean()) {
        problems.push_back({path, {problem_texts::kNotTruth, {value.dump()}}});
        return std::nullopt;
    }
    return value.get<bool>();
}

bool isObject(const Json& value, const std::string& path, Problems& problems) {
    if (value.is_object()) return true;
    problems.push_back({path, {problem_texts::kNotObject, {typeName(value)}}});
    return false;
}

bool isArray(const Json& value, const std::string& path, Problems& problems) {
    if (value.is_array()) return true;
    problems.push_back({path, {problem_texts::kNotList, {typeName(value)}}});
    return false;
}

}  // namespace tarnholt::exchange
