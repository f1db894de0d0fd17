// SPDX-License-Identifier: GPL-3.0-or-later
// The real window as the desktop sees it: caption, fixed client size, frame, task bar and icon.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

#include "x_display.h"

namespace yolkanto::testing {
namespace {

std::string property(const XServer& x, const RunningGame& game, const std::string& name) {
    return x.run("xprop -id " + game.window() + " " + name);
}

TEST(WindowFrame, TheWindowOpensTitledFixedInSizeWithACloseBoxAndOutOfTheTaskBar) {
    XServer x;
    RunningGame game(x, BUILD_DIR "/yolkanto");

    EXPECT_NE(property(x, game, "_NET_WM_NAME").find("\"Yolkanto (YKTA) v. 2.0 beta\""), std::string::npos);

    auto info = x.run("xwininfo -id " + game.window());
    EXPECT_EQ(RunningGame::number(info, "Width:"), 680);
    EXPECT_EQ(RunningGame::number(info, "Height:"), 550);

    auto hints = property(x, game, "WM_NORMAL_HINTS");
    EXPECT_NE(hints.find("minimum size: 680 by 550"), std::string::npos) << hints;
    EXPECT_NE(hints.find("maximum size: 680 by 550"), std::string::npos) << hints;

    EXPECT_NE(property(x, game, "_NET_WM_WINDOW_TYPE").find("_NET_WM_WINDOW_TYPE_NORMAL"), std::string::npos);
    EXPECT_NE(property(x, game, "_NET_WM_STATE").find("_NET_WM_STATE_SKIP_TASKBAR"), std::string::npos);
    // The icon follows in the opening step that comes right after the window is mapped, at every
    // size the desktop's icons are installed at, so that no window manager has to scale one.
    std::string icon;
    EXPECT_TRUE(pollUntil(
        [&] { return (icon = property(x, game, "_NET_WM_ICON")).find("32 x 32") != std::string::npos; },
        Patience))
        << icon.substr(0, 200);
    // xprop shows a long property only in part unless told otherwise.
    icon = x.run("xprop -len 4000000 -id " + game.window() + " _NET_WM_ICON");
    static const std::regex installed("icon-([0-9]+)\\.png");
    int sizes = 0;
    for (auto& file : std::filesystem::directory_iterator(SOURCE_DIR "/assets/icons")) {
        std::smatch size;
        std::string name = file.path().filename().string();
        if (!std::regex_match(name, size, installed)) continue;
        ++sizes;
        EXPECT_NE(icon.find("(" + size[1].str() + " x " + size[1].str() + ")"), std::string::npos) << name;
    }
    EXPECT_GE(sizes, 8);

    // Motif hints, as window managers read them: functions, then decorations. The title bar
    // and the close box are there; minimise and maximise are not.
    auto motif = property(x, game, "_MOTIF_WM_HINTS");
    unsigned flags = 0, functions = 0, decorations = 0;
    ASSERT_EQ(std::sscanf(motif.substr(motif.find('=') + 1).c_str(), " %x, %x, %x", &flags, &functions,
                          &decorations),
              3)
        << motif;
    constexpr unsigned FunctionMinimise = 0x08, FunctionMaximise = 0x10, FunctionClose = 0x20;
    constexpr unsigned DecorTitle = 0x08, DecorMinimise = 0x20, DecorMaximise = 0x40;
    EXPECT_TRUE(functions & FunctionClose);
    EXPECT_FALSE(functions & (FunctionMinimise | FunctionMaximise));
    EXPECT_TRUE(decorations & DecorTitle);
    EXPECT_FALSE(decorations & (DecorMinimise | DecorMaximise));
}

TEST(WindowFrame, ClosingTheWindowEndsTheProgram) {
    XServer x;
    RunningGame game(x, BUILD_DIR "/yolkanto");
    game.close();
    EXPECT_EQ(game.exitStatus(Patience), 0);
}

}  // namespace
}  // namespace yolkanto::testing
