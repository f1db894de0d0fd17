// SPDX-License-Identifier: GPL-3.0-or-later
// The game started where there is no display: one line that says so, and status 1.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Ended {
    int status = -1;
    std::string err;
};

// Runs the game with `environment` in place of the display variables it would otherwise get.
Ended startGame(const std::string& environment) {
    auto err =
        fs::path(::testing::TempDir()) / ("yolkanto-no-display-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    auto command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE " + environment +
                   " timeout 60 '" BUILD_DIR "/yolkanto' 2> '" + err.string() + "'";
    int status = std::system(command.c_str());
    std::ifstream in(err);
    std::stringstream text;
    text << in.rdbuf();
    fs::remove(err);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), text.str()};
}

const std::string NoDisplay =
    "yolkanto: no X11 or Wayland display found; start the game on a desktop, where DISPLAY or "
    "WAYLAND_DISPLAY names the display to open\n";

}  // namespace

TEST(NoDisplay, WithoutADisplayNamedTheGameSaysSoInOneLineAndEndsWithStatus1) {
    auto ended = startGame("");
    EXPECT_EQ(ended.status, 1);
    EXPECT_EQ(ended.err, NoDisplay);
}

TEST(NoDisplay, ADisplayThatCannotBeOpenedEndsTheSameWay) {
    auto ended = startGame("DISPLAY=:4093 XDG_RUNTIME_DIR=/nonexistent");
    EXPECT_EQ(ended.status, 1);
    ASSERT_GE(ended.err.size(), NoDisplay.size()) << ended.err;
    EXPECT_EQ(ended.err.substr(ended.err.size() - NoDisplay.size()), NoDisplay) << ended.err;
}
