// SPDX-License-Identifier: GPL-3.0-or-later
// What the game and the runner answer on their command line: --help and --version, and a
// one-line usage for anything else they do not take.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace yolkanto {

struct Program {
    std::string_view name;
    // The one argument it takes besides the options, as its usage names it; empty for none.
    std::string_view operand;
    // The help, after its usage line.
    std::string_view about;
};

struct CommandLine {
    // The exit status, when the program has answered and ends now.
    std::optional<int> endWith;
    std::optional<std::string> operand;
};

// Reads the arguments in order: --help and --version print their answer to `out` and end with 0;
// an option the program does not know, or an argument it does not take, prints the usage line
// to `err` and ends with 2. "--" ends the options, so an operand may begin with "-"; a lone "-"
// is an operand too.
CommandLine readCommandLine(const Program& program, int argc, const char* const* argv, std::ostream& out,
                            std::ostream& err);

}  // namespace yolkanto
