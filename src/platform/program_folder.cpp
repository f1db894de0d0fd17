// SPDX-License-Identifier: GPL-3.0-or-later
// The folder that holds the running program, named as the file system names it.
#include "platform/program_folder.h"

#include <unistd.h>

namespace yolkanto {

namespace {

// The path of the running program; "" when the system cannot say. Read with the system's own
// call: the file-system library's would bring in far more of the C++ library than this needs,
// and its pages would stay in the game's memory.
std::string runningProgram() {
    std::string path(256, '\0');
    for (;;) {
        ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
        if (length < 0) return {};
        if (size_t(length) < path.size()) return path.substr(0, size_t(length));
        path.resize(path.size() * 2);  // perhaps cut short: read it again with more room
    }
}

}  // namespace

std::string runningProgramFolder() {
    std::string program = runningProgram();
    size_t slash = program.rfind('/');
    if (slash == std::string::npos) return {};
    return slash == 0 ? "/" : program.substr(0, slash);
}

}  // namespace yolkanto
