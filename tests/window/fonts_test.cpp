// SPDX-License-Identifier: GPL-3.0-or-later
// The opened window maps no font file but the packaged faces it draws with: the password box is
// made in the window's own font, so the desktop's font is never loaded just to lay it out.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <set>
#include <string>

#include "x_display.h"

namespace yolkanto::testing {
namespace {

std::set<std::string> mappedFontFiles(const std::string& pid) {
    std::set<std::string> files;
    std::ifstream maps("/proc/" + pid + "/maps");
    for (std::string line; std::getline(maps, line);) {
        auto path = line.find('/');
        if (path == std::string::npos) continue;
        std::string file = line.substr(path);
        if (file.ends_with(".ttf") || file.ends_with(".otf") || file.ends_with(".pfb")) files.insert(file);
    }
    return files;
}

TEST(WindowFonts, TheOpenedWindowMapsOnlyThePackagedFacesItDrawsWith) {
    XServer x;
    RunningGame game(x, BUILD_DIR "/yolkanto");
    // The password box is made in the opening step right after the first paint, with the icon.
    ASSERT_TRUE(pollUntil(
        [&] {
            return x.run("xprop -id " + game.window() + " _NET_WM_ICON").find("32 x 32") != std::string::npos;
        },
        std::chrono::seconds(20)));
    std::string pid = x.run("xdotool getwindowpid " + game.window());
    pid = pid.substr(0, pid.find('\n'));
    auto files = mappedFontFiles(pid);
    EXPECT_FALSE(files.empty()) << "the window's faces are read from their files";
    for (const auto& file : files)
        EXPECT_TRUE(file.starts_with("/usr/share/fonts/truetype/paratype/") ||
                    file.starts_with("/usr/share/fonts/truetype/liberation2/"))
            << file;
}

}  // namespace
}  // namespace yolkanto::testing
