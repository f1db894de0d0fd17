// SPDX-License-Identifier: GPL-3.0-or-later
// What the game and the runner answer on their command line.
#include "command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace yolkanto {

namespace {

std::string usage(const Program& program) {
    std::string line = "usage: " + std::string(program.name) + " [--help | --version";
    if (!program.option.empty()) line += " | " + std::string(program.option);
    if (!program.operand.empty()) line += " | " + std::string(program.operand);
    return line + "]\n";
}

CommandLine refuse(const Program& program) { return {2, usage(program), {}, false, program.name}; }

}  // namespace

CommandLine readCommandLine(const Program& program, int argc, const char* const* argv) {
    CommandLine line;
    line.program = program.name;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (options && argument == "--help")
            return {0, usage(program) + std::string(program.about), {}, false, program.name};
        if (options && argument == "--version")
            return {0, std::string(program.name) + " " YOLKANTO_VERSION "\n", {}, false, program.name};
        if (options && !program.option.empty() && argument == program.option) {
            line.optionGiven = true;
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
    FILE* to = *line.endWith == 0 ? stdout : stderr;
    // The answer is all the program does: one that did not reach its reader is a failure.
    if (std::fputs(line.answer.c_str(), to) < 0 || std::fflush(to) != 0) {
        std::fprintf(stderr, "%.*s: cannot write the answer: %s\n", int(line.program.size()),
                     line.program.data(), std::strerror(errno));
        return 2;
    }
    return *line.endWith;
}

}  // namespace yolkanto
