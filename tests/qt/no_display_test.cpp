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
