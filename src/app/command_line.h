// SPDX-License-Identifier: GPL-3.0-or-later
// What the game and the runner answer on their command line: --help and --version, and a
// one-line usage for anything else they do not take.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace yolkanto {

struct Program {
    std::string_view name;
    // The one argument it takes besides the options, as its usage names it; empty for none.
    std::string_view operand;
    // The one option of its own it takes, a switch; empty for none.
    std::string_view option;
    // The help, after its usage line.
    std::string_view about;
};

struct CommandLine {
    // The exit status, when the program has answered and ends now.
    std::optional<int> endWith;
    // What it answers before it ends: for standard output when it ends with 0, else for standard error.
    std::string answer;
    std::optional<std::string> operand;
    bool optionGiven = false;
    // The program's name, for a message about the answer itself.
    std::string_view program;
};

// Reads the arguments in order: --help and --version are answered and end with 0; an option the
// program does not know, or an argument it does not take, is answered with the usage line and
// ends with 2. "--" ends the options, so an operand may begin with "-"; a lone "-" is an operand
// too.
CommandLine readCommandLine(const Program& program, int argc, const char* const* argv);

// Prints the answer where it belongs and gives the exit status; 2, with the reason on standard
// error, when the answer could not be written. The C library writes it: the game
// sets up no C++ streams at all.
int answer(const CommandLine& line);

}  // namespace yolkanto
