#pragma once

#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

#include "platform/FileLocations.h"

namespace sextavo {

// The program's version, "major.minor.patch".
std::string_view ProgramVersion();

// Answers the command line (the arguments after the program's name). The
// program takes no arguments: with none it returns nothing and the program
// runs. "--help" writes a description and usage to `out`, "--version" the
// version; both return 0. Any other argument writes one line of usage to
// `err` and returns 2. `files` names the data directory in the help.
std::optional<int> AnswerCommandLine(const std::vector<std::string_view>& arguments,
                                     const FileLocations& files, std::ostream& out,
                                     std::ostream& err);

}  // namespace sextavo
