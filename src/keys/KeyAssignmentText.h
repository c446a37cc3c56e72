#pragma once
// Keys and functions written as text, as the command-line tool takes them:
//
//   KEY:      a key index 0..107, a key name from the key code table (case ignored, trailing
//             space not needed) or a code 0xNN, when it names one key of the keyboard only
//   FUNCTION: key:NAME | combo:NAME+NAME[+NAME] | macro:N | macro:NAME | function:LABEL |
//             sound:PATH | program:PATH | file:PATH | folder:PATH | default | disable | enable
//
// Errors say what was wrong and list the choices. The readable configuration files write key
// functions in the same words (formatKeyFunction), so the two never drift apart.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Result.h"
#include "keys/KeyAssignment.h"

namespace tarnholt {

// The codes whose key name is `name` (or the code itself for 0xNN).
std::vector<std::uint8_t> codesNamed(std::string_view name);

// The one code a key name (or 0xNN) stands for, when it is a key the keyboard can be given;
// otherwise an error that names the candidates.
Result<std::uint8_t> codeNamed(std::string_view name);
// The inverse: the code's name without its trailing space when codeNamed gives the code back,
// else "0xNN".
std::string keyNameText(std::uint8_t code);

Result<std::uint8_t> parseKeyIndex(std::string_view text);
// The inverse: the key's name, else its code 0xNN, else its index, whichever parseKeyIndex
// takes back to this key.
std::string keyIndexText(std::uint8_t key);

// How a function text is read where it comes from.
struct KeyFunctionSyntax {
    // macro:TEXT that is not a number 0..31 is a macro's name; this gives its index 0..31 or
    // says why there is none. Unset: only numbers.
    std::function<Result<int>(std::string_view name)> macroNamed;
    // macro:N is an index (the command line). Off: every macro:TEXT is a name (files).
    bool macroNumbers = true;
    // A host action's path is made absolute and must exist (typed by hand). Off: it must be
    // absolute and need not exist on this machine (a file from elsewhere).
    bool hostPathMustExist = true;
    // "disable" and "enable" are functions (the command line); files say "enabled" instead.
    bool enableWords = true;
};

// Fills the function fields of `result` (resultKind, keyBuffer, keyCount, functionName,
// macroIndex, actionPath); "disable" and "enable" leave the function and set keyEnabled.
Status parseKeyFunction(std::string_view text, KeyAssignmentResult& result,
                        const KeyFunctionSyntax& syntax = {});

// The text parseKeyFunction reads back into the same function fields: key:, combo:, macro:NAME
// (`macroName` names result.macroIndex), function:, sound:, program:, file:, folder:, default.
// Nothing for a result that has no text (no choice, no change, a macro without a name).
std::optional<std::string> formatKeyFunction(const KeyAssignmentResult& result,
                                             const std::string& macroName = {});

}  // namespace tarnholt
