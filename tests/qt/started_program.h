// SPDX-License-Identifier: GPL-3.0-or-later
// One of the programs started in an environment of the test's choosing, with no display unless
// the environment names one: how it ended and what it wrote to its standard error.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace yolkanto::testing {

struct Ended {
    int status = -1;
    std::string err;
};

// Runs `program` (and `arguments`, already quoted for the shell) with `environment` in place of
// the display variables it would otherwise get; a run that would never end is stopped after a
// minute, with status 124.
inline Ended startProgram(const std::string& program, const std::string& environment,
                          const std::string& arguments = "") {
    auto err = std::filesystem::path(::testing::TempDir()) /
               ("yolkanto-started-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    auto command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE " + environment +
                   " timeout 60 '" + program + "' " + arguments + " 2> '" + err.string() + "' < /dev/null";
    int status = std::system(command.c_str());
    std::ifstream in(err);
    std::stringstream text;
    text << in.rdbuf();
    std::filesystem::remove(err);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), text.str()};
}

inline Ended startGame(const std::string& environment) {
    return startProgram(BUILD_DIR "/yolkanto", environment);
}

// Whether `text` ends with `end`, the last thing said.
inline bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace yolkanto::testing
