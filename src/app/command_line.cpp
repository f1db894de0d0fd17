// SPDX-License-Identifier: GPL-3.0-or-later
// What the game and the runner answer on their command line.
#include "command_line.h"

namespace yolkanto {

namespace {

std::string usage(const Program& program) {
    std::string line = "usage: " + std::string(program.name) + " [--help | --version";
    if (!program.operand.empty()) line += " | " + std::string(program.operand);
    return line + "]\n";
}

CommandLine refuse(const Program& program, std::ostream& err) {
    err << usage(program);
    return {2, {}};
}

}  // namespace

CommandLine readCommandLine(const Program& program, int argc, const char* const* argv, std::ostream& out,
                            std::ostream& err) {
    CommandLine line;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (options && argument == "--help") {
            out << usage(program) << program.about;
            return {0, {}};
        }
        if (options && argument == "--version") {
            out << program.name << ' ' << YOLKANTO_VERSION << '\n';
            return {0, {}};
        }
        if (options && argument == "--") {
            options = false;
            continue;
        }
        bool isOption = options && argument.size() > 1 && argument[0] == '-';
        if (isOption || program.operand.empty() || line.operand) return refuse(program, err);
        line.operand = std::string(argument);
    }
    return line;
}

}  // namespace yolkanto
