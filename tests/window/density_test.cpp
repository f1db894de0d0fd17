// SPDX-License-Identifier: GPL-3.0-or-later
// The real window on a screen scaled to 200 %: twice as many pixels, the same layout.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <utility>

#include "x_display.h"

namespace yolkanto::testing {
namespace {

// The game with Qt told that the screen is scaled; this process itself stays as it is.
struct ScaledGame {
    ScaledGame(const XServer& x, const char* scale) : game(started(x, scale)) {}
    static RunningGame started(const XServer& x, const char* scale);
    RunningGame game;
};

RunningGame ScaledGame::started(const XServer& x, const char* scale) {
    setenv("QT_SCALE_FACTOR", scale, 1);
    struct Unset {
        ~Unset() { unsetenv("QT_SCALE_FACTOR"); }
    } unset;
    return RunningGame(x, BUILD_DIR "/yolkanto");
}

TEST(WindowDensity, At200PercentTheWindowIsTwiceAsLargeWithItsColoursWhereTheyLay) {
    XServer x;
    ScaledGame scaled(x, "2");
    auto info = x.run("xwininfo -id " + scaled.game.window());
    EXPECT_EQ(RunningGame::number(info, "Width:"), 1360);
    EXPECT_EQ(RunningGame::number(info, "Height:"), 1100);
    // The window is larger than the test's screen: its pixels are read off the screen itself.
    QPoint corner(RunningGame::number(info, "Absolute upper-left X:"),
                  RunningGame::number(info, "Absolute upper-left Y:"));
    // (window pixel at 100 %, colour): the colour block left of the reels, the window's own
    // background beside it, the block behind the picture area.
    const std::pair<QPoint, unsigned> colours[] = {
        {QPoint(10, 200), 0xC0C0FFu}, {QPoint(48, 200), 0x8080FFu}, {QPoint(300, 200), 0xC0C0FFu}};
    auto shows = [&](const QImage& screen, const std::pair<QPoint, unsigned>& c) {
        QPoint at = corner + c.first * 2;
        return screen.rect().contains(at) && (screen.pixel(at) & 0xFFFFFF) == c.second;
    };
    QImage screen;
    ASSERT_TRUE(pollUntil(
        [&] {
            screen = fromRgb(x.run("import -silent -window root -depth 8 rgb:-"), QSize(1024, 768));
            return !screen.isNull() && shows(screen, colours[0]);
        },
        std::chrono::seconds(5)))
        << "the window was never painted";
    for (auto& c : colours) EXPECT_TRUE(shows(screen, c)) << c.first.x() << "," << c.first.y();
}

}  // namespace
}  // namespace yolkanto::testing
