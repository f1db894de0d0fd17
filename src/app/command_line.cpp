// SPDX-License-Identifier: GPL-3.0-or-later
// What the game and the runner answer on their command line.
#include "command_line.h"

#include <cstdio>

namespace yolkanto {

namespace {

// Each switch and the operand may be left out; --help and --version stand alone.
std::string usage(const Program& program) {
    std::string line = "usage: " + std::string(program.name) + " [--help | --version";
    std::string rest;
    for (auto option : program.options) rest += (rest.empty() ? "" : " ") + ("[" + std::string(option) + "]");
    if (!program.operand.empty()) {
        std::string operand(program.operand);
        rest += rest.empty() ? operand : " [" + operand + "]";
    }
    if (!rest.empty()) line += " | " + rest;
    return line + "]\n";
}

CommandLine refuse(const Program& program) { return {2, usage(program), {}, {}}; }

}  // namespace

CommandLine readCommandLine(const Program& program, int argc, const char* const* argv) {
    CommandLine line;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (options && argument == "--help") return {0, usage(program) + std::string(program.about), {}, {}};
        if (options && argument == "--version")
            return {0, std::string(program.name) + " " YOLKANTO_VERSION "\n", {}, {}};
        if (auto option = std::ranges::find(program.options, argument); options && option != program.options.end()) {
            line.optionsGiven.push_back(*option);
            continue;
        }
        if (options && argument == "--") {
            options = false;
            continue;
        }
        bool isOption = options && argument.size() > 1 && argument[0] == '-';
        if (isOption || program.operand.empty() || line.operand) return refuse(program);
        line.operand = std::string(argument);
    }
    return line;
}

int answer(const CommandLine& line) {
    std::fputs(line.answer.c_str(), *line.endWith == 0 ? stdout : stderr);
    return *line.endWith;
}

}  // namespace yolkanto
