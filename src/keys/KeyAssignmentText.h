#pragma once
// Keys and functions written as text, as the command-line tool takes them:
//
//   KEY:      a key index 0..107, a key name from the key code table (case ignored, trailing
//             space not needed) or a code 0xNN, when it names one key of the keyboard only
//   FUNCTION: key:NAME | combo:NAME+NAME[+NAME] | macro:N | function:LABEL | sound:PATH |
//             program:PATH | file:PATH | folder:PATH | default | disable | enable
//
// Errors say what was wrong and list the choices.

#include <cstdint>
#include <string_view>
#include <vector>

#include "common/Result.h"
#include "keys/KeyAssignment.h"

namespace tarnholt {

// The codes whose key name is `name` (or the code itself for 0xNN).
std::vector<std::uint8_t> codesNamed(std::string_view name);

Result<std::uint8_t> parseKeyIndex(std::string_view text);

// Fills the function fields of `result` (resultKind, keyBuffer, keyCount, functionName,
// macroIndex, actionPath); "disable" and "enable" leave the function and set keyEnabled. A host
// action's path is made absolute and must exist.
Status parseKeyFunction(std::string_view text, KeyAssignmentResult& result);

}  // namespace tarnholt
