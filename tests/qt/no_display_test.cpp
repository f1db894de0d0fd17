// SPDX-License-Identifier: GPL-3.0-or-later
// The game started where there is no display: one line that says so, and status 1.
#include <gtest/gtest.h>

#include <string>

#include "started_program.h"

namespace {

using yolkanto::testing::endsWith;
using yolkanto::testing::startGame;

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
    EXPECT_TRUE(endsWith(ended.err, NoDisplay)) << ended.err;
}

// A platform named in QT_QPA_PLATFORM that Qt cannot open, or that has nothing to show a window on,
// is named in one line, and the game ends with status 1, not with Qt's abort.
TEST(NoDisplay, APlatformThatCannotShowTheWindowIsNamedInOneLine) {
    const struct {
        const char* environment;
        const char* says;
    } cases[] = {
        {"QT_QPA_PLATFORM=bogus DISPLAY=:4093",
         "yolkanto: Qt cannot open the platform that QT_QPA_PLATFORM names (\"bogus\"); without it the game "
         "opens on the desktop\n"},
        {"QT_QPA_PLATFORM=eglfs QT_QPA_EGLFS_INTEGRATION=eglfs_kms",
         "yolkanto: Qt cannot open the window on the platform \"eglfs\": "},
        {"QT_QPA_PLATFORM=linuxfb:fb=/nonexistent",
         "yolkanto: Qt cannot open the window on the platform \"linuxfb\": "},
    };
    for (auto& c : cases) {
        auto ended = startGame(c.environment);
        EXPECT_EQ(ended.status, 1) << c.environment << ": " << ended.err;
        auto last = ended.err.substr(ended.err.rfind('\n', ended.err.size() - 2) + 1);
        EXPECT_EQ(last.substr(0, std::string(c.says).size()), c.says) << c.environment << ": " << ended.err;
    }
}
