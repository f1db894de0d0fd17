// SPDX-License-Identifier: GPL-3.0-or-later
// What the game and the runner answer on their command line.
#include "command_line.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace yolkanto {

namespace {

constexpr std::string_view BugAddress = "yolkanto@users.noreply.github.com";
constexpr std::string_view HomePage = "https://github.com/yolkanto/yolkanto";

// Indents the name six spaces and pads to column 20, keeping at least two spaces before the help:
// "--help" is 12 wide and pads to 20, "--high-contrast" is 21 wide and pads to 23.
std::string optionLine(std::string_view name, std::string_view help) {
    std::string line = "      " + std::string(name);
    line.resize(std::max<std::size_t>(line.size() + 2, 20), ' ');
    return line + std::string(help) + "\n";
}

std::string help(const Program& program) {
    std::string text = "Usage: " + std::string(program.name) + " [OPTION]...";
    if (!program.operand.empty()) text += " [" + std::string(program.operand) + "]";
    text += "\n" + std::string(program.about) + "\n";
    for (const Switch& option : program.switches) text += optionLine(option.name, option.help);
    text += optionLine("--help", "display this help and exit");
    text += optionLine("--version", "output version information and exit");
    return text + "\nReport bugs to: <" + std::string(BugAddress) + ">\nYolkanto home page: <" +
           std::string(HomePage) + ">\n";
}

std::string version(const Program& program) {
    return std::string(program.name) +
           " (Yolkanto) " YOLKANTO_VERSION
           "\n"
           "Copyright (C) 2026 The Yolkanto developers.\n"
           "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

// Fields go in CommandLine's declaration order: status, answer, no operand, no switches, then the
// name.
CommandLine ended(const Program& program, int status, std::string answer) {
    return {status, std::move(answer), {}, {}, program.name};
}

// Ends with status 2 and a message "name: why" followed by the pointer to --help.
CommandLine refuse(const Program& program, const std::string& why) {
    std::string name(program.name);
    return ended(program, 2, name + ": " + why + "\nTry '" + name + " --help' for more information.\n");
}

// --help and --version count as known, so "--help=x" is refused as taking no argument.
bool knows(const Program& program, std::string_view option) {
    return option == "--help" || option == "--version" ||
           std::ranges::count(program.switches, option, &Switch::name) > 0;
}

// In getopt's words, which a user of GNU programs knows.
std::string whyRefused(const Program& program, std::string_view option) {
    // A single-dash option is named by its first letter only: "-xyz" gives "invalid option --
    // 'x'"; the caller passes only arguments of two or more characters.
    if (!option.starts_with("--")) return "invalid option -- '" + std::string(option.substr(1, 1)) + "'";
    // Without "=", find gives npos and name is the whole option; for a program with --no-sound,
    // "--no-sound=1" splits to a known name and takes no argument, while "--bogus=1" is
    // unrecognized whole.
    auto name = option.substr(0, option.find('='));
    if (name != option && knows(program, name))
        return "option '" + std::string(name) + "' doesn't allow an argument";
    return "unrecognized option '" + std::string(option) + "'";
}

}  // namespace

CommandLine readCommandLine(const Program& program, int argc, const char* const* argv) {
    CommandLine line;
    line.program = program.name;
    bool options = true;
    // The first argument that ends the run wins: an unknown option before --help is refused, and
    // one after it is never read.
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (options && argument == "--help") return ended(program, 0, help(program));
        if (options && argument == "--version") return ended(program, 0, version(program));
        if (options && argument == "--") {
            options = false;
            continue;
        }
        // A lone "-" and anything after "--" fall through as operands.
        bool isOption = options && argument.size() > 1 && argument[0] == '-';
        if (isOption) {
            auto known = std::ranges::find(program.switches, argument, &Switch::name);
            if (known != program.switches.end()) {
                // A switch given twice is recorded twice; given() only asks whether it is there.
                line.switchesGiven.push_back(known->name);
                continue;
            }
            return refuse(program, whyRefused(program, argument));
        }
        // A program with no operand refuses every non-option argument; one that takes an operand
        // refuses the second.
        if (program.operand.empty() || line.operand)
            return refuse(program, "extra operand '" + std::string(argument) + "'");
        line.operand = std::string(argument);
    }
    return line;
}

int answer(const CommandLine& line) {
    // Meaningful only once readCommandLine has set endWith; main checks that before calling.
    FILE* to = *line.endWith == 0 ? stdout : stderr;
    // The answer is all the program does: one that did not reach its reader is a failure.
    if (std::fputs(line.answer.c_str(), to) < 0 || std::fflush(to) != 0) {
        // The name is a string_view, not zero-terminated, so its length goes to %.*s.
        std::fprintf(stderr, "%.*s: cannot write the answer: %s\n", int(line.program.size()),
                     line.program.data(), std::strerror(errno));
        return 2;
    }
    return *line.endWith;
}

}  // namespace yolkanto
