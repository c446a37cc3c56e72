#pragma once
// The JSON side shared by the configuration and macro files: the document's header, paths of
// members and elements, and the checks every value goes through. Used inside this folder only.

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "exchange/ExchangeFile.h"

namespace tarnholt::exchange {

// Members keep the order they were written in.
using Json = nlohmann::ordered_json;

std::string memberPath(const std::string& path, std::string_view name);
std::string elementPath(const std::string& path, std::size_t index);

// "the file is larger than 1 MB".
Message tooLargeMessage();

// A new document of that format and this build's version.
Json newDocument(std::string_view format);
// The document as the files hold it: indented, and from the second level on an object or list
// without nested ones on one line
// ({"key": "Q", "down": true}), so a macro's events read one per line.
std::string layoutDocument(const Json& document);
// Parses the text and checks it is an object of `format` in a version this build reads. On a
// problem it is added and nothing is returned.
std::optional<Json> openDocument(std::string_view text, std::string_view format, Problems& problems);

// A member that is not among `known` is named as a problem ("unknown member").
void checkMembers(const Json& object, const std::string& path, std::initializer_list<std::string_view> known,
                  Problems& problems);
// Named problems for a value of the wrong type or out of range; nothing then.
std::optional<long long> wholeNumber(const Json& value, const std::string& path, long long min, long long max,
                                     Problems& problems);
std::optional<std::string> textValue(const Json& value, const std::string& path, Problems& problems);
std::optional<bool> truthValue(const Json& value, const std::string& path, Problems& problems);
// An object, an array: else a problem.
bool isObject(const Json& value, const std::string& path, Problems& problems);
bool isArray(const Json& value, const std::string& path, Problems& problems);

}  // namespace tarnholt::exchange
