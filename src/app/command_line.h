// SPDX-License-Identifier: GPL-3.0-or-later
// What the game and the runner answer on their command line, as GNU programs do: --help and
// --version, and for anything else they do not take, what was wrong and where help is.
#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace yolkanto {

// An option of a program's own that takes no value.
struct Switch {
    std::string_view name;  // "--no-sound"
    std::string_view help;  // "start with the sound off"
};

struct Program {
    std::string_view name;
    // The one argument it takes besides the options, as its usage names it; empty for none.
    std::string_view operand;
    std::span<const Switch> switches;
    // What it is, for --help, between the usage line and the options.
    std::string_view about;
};

struct CommandLine {
    // The exit status, when the program has answered and ends now.
    std::optional<int> endWith;
    // What it answers before it ends: for standard output when it ends with 0, else for standard error.
    std::string answer;
    std::optional<std::string> operand;
    // The names of the program's switches that were given.
    std::vector<std::string_view> switchesGiven;
    // The program's name, for a message about the answer itself.
    std::string_view program;

    bool given(const Switch& option) const { return std::ranges::count(switchesGiven, option.name) > 0; }
};

// Reads the arguments in order: --help and --version are answered and end with 0; an option the
// program does not know, or an argument it does not take, is named with a pointer to --help and
// ends with 2. "--" ends the options, so an operand may begin with "-"; a lone "-" is an operand
// too.
CommandLine readCommandLine(const Program& program, int argc, const char* const* argv);

// Prints the answer where it belongs and gives the exit status; 2, with the reason on standard
// error, when the answer could not be written. The C library writes it: the game sets up no C++
// streams at all.
int answer(const CommandLine& line);

}  // namespace yolkanto
