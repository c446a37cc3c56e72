/*
 * Outside Windows the arguments are already UTF-8, and the console needs nothing.
 */
#include "common/CommandLine.h"

namespace tarnholt {

std::vector<std::string> commandLineArguments(int argc, char** argv) {
    return {argv, argv + argc};
}

void useUtf8Console() {}

}  // namespace tarnholt
