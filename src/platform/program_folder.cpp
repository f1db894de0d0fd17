// SPDX-License-Identifier: GPL-3.0-or-later
// The folder that holds the running program, named as the file system names it.
#include "platform/program_folder.h"

#include <filesystem>
#include <system_error>

namespace yolkanto {

std::string runningProgramFolder() {
    std::error_code error;
    auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : program.parent_path().string();
}

}  // namespace yolkanto
