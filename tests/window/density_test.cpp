// SPDX-License-Identifier: GPL-3.0-or-later
// The real window on a screen scaled to 200 %, and asked to be half its size: as many more or fewer
// pixels, the same layout, and clicks where the things clicked are shown.
#include <gtest/gtest.h>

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

TEST(WindowDensity, AtTwiceAndAtHalfTheSizeTheWholeWindowIsDrawnWithItsColoursWhereTheyLay) {
    // (QT_SCALE_FACTOR, the same as a number)
    const std::pair<const char*, double> scales[] = {{"2", 2.0}, {"0.5", 0.5}};
    // (window pixel at 100 %, colour): the colour block left of the reels, the window's own
    // background beside it, the block behind the picture area.
    const std::pair<QPoint, unsigned> colours[] = {
        {QPoint(10, 200), 0xC0C0FFu}, {QPoint(48, 200), 0x8080FFu}, {QPoint(300, 200), 0xC0C0FFu}};
    for (auto [factor, scale] : scales) {
        XServer x;
        ScaledGame scaled(x, factor);
        auto info = x.run("xwininfo -id " + scaled.game.window());
        EXPECT_EQ(RunningGame::number(info, "Width:"), 680 * scale) << factor;
        EXPECT_EQ(RunningGame::number(info, "Height:"), 550 * scale) << factor;
        // At 200 % the window is larger than the test's screen: its pixels are read off the
        // screen itself.
        QPoint corner(RunningGame::number(info, "Absolute upper-left X:"),
                      RunningGame::number(info, "Absolute upper-left Y:"));
        auto shows = [&, scale = scale](const QImage& screen, const std::pair<QPoint, unsigned>& c) {
            QPoint at = corner + c.first * scale;
            return screen.rect().contains(at) && (screen.pixel(at) & 0xFFFFFF) == c.second;
        };
        QImage screen;
        ASSERT_TRUE(pollUntil(
            [&] {
                screen = fromRgb(x.run("import -silent -window root -depth 8 rgb:-"), QSize(1024, 768));
                return !screen.isNull() && shows(screen, colours[0]);
            },
            Patience))
            << "the window was never painted at " << factor;
        for (auto& c : colours)
            EXPECT_TRUE(shows(screen, c)) << c.first.x() << "," << c.first.y() << " at " << factor;
    }
}

// At half the size the game is drawn smaller, and a click lands on what is shown where it lands:
// the raise arrow raises the bet that the bet label shows.
TEST(WindowDensity, AtHalfTheSizeAClickLandsOnWhatIsShownThere) {
    XServer x;
    ScaledGame half(x, "0.5");
    ScreenWatch screen(half.game);
    const QPoint raiseArrow = QPoint(312, 280) / 2;
    const QRect bet(100, 136, 49, 9);  // the label between the arrows, 97 by 17 at full size
    QImage before;
    ASSERT_TRUE(screen.waitFor([&](const QImage& shot) {
        before = shot;
        return (shot.pixel(QPoint(48, 200) / 2) & 0xFFFFFF) == 0x8080FFu;
    })) << "the window was never painted";
    EXPECT_TRUE(screen.clickAndWatch(raiseArrow, [&](const QImage& shot) {
        return shot.copy(bet) != before.copy(bet);
    })) << "the bet shown never changed";
}

}  // namespace
}  // namespace yolkanto::testing
