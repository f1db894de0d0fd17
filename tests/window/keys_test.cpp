// SPDX-License-Identifier: GPL-3.0-or-later
// A game played in the real window by the keyboard alone: Tab to the spin button, its ring,
// spins until a win, and the collect; no pointer moves.
#include <gtest/gtest.h>

#include <chrono>

#include "window_support.h"
#include "x_display.h"

namespace yolkanto::testing {
namespace {

using namespace std::chrono_literals;

constexpr QPoint SpinButton{0, 496}, NewGameButton{168, 496}, GambleButton{16, 448};
constexpr int SpinsBeforeANewGame = 15;  // the credit of 100 holds 20 spins at the bet of 5

QRgb at(const QImage& shot, QPoint p) { return shot.isNull() ? 0 : shot.pixel(p) & 0xFFFFFF; }

// The focus ring: a black line with a white one inside, from the button's corner on.
bool ringAt(const QImage& shot, QPoint corner) {
    return at(shot, corner) == 0x000000 && at(shot, corner + QPoint(1, 1)) == 0xFFFFFF;
}

TEST(WindowKeys, SpinsUntilAWinAndCollectsItWithoutThePointer) {
    XServer x;
    RunningGame game(x, BUILD_DIR "/yolkanto");
    const QImage normal = picture("ImageC10.gif"), gamble = picture("ImageC70.gif");
    ASSERT_TRUE(pollUntil([&] { return shows(game.screenshot(), normal, SpinButton); }, 5s));
    x.run("xdotool windowfocus --sync " + game.window());

    // The title row's shop button and password box, the raise arrow, then the spin button.
    game.keys("Tab Tab Tab Tab");
    ASSERT_TRUE(pollUntil([&] { return ringAt(game.screenshot(), SpinButton); }, 3s))
        << "no focus ring around the spin button";

    bool won = false;
    for (int spin = 1; spin <= 3 * SpinsBeforeANewGame && !won; ++spin) {
        game.keys("Return");
        ASSERT_TRUE(pollUntil([&] { return !shows(game.screenshot(), normal, SpinButton); }, 3s))
            << "Enter on the spin button did not spin";
        QImage shot;
        ASSERT_TRUE(pollUntil(
            [&] {
                shot = game.screenshot();
                return shows(shot, gamble, GambleButton) || shows(shot, normal, SpinButton);
            },
            5s))
            << "the spin never ended";
        won = shows(shot, gamble, GambleButton);
        if (!won && spin % SpinsBeforeANewGame == 0) {
            // New game: the button asks, Enter answers Yes, the button once more, back to spin.
            game.keys("Tab");
            ASSERT_TRUE(pollUntil([&] { return ringAt(game.screenshot(), NewGameButton); }, 3s))
                << "no focus ring around the new-game button";
            game.keys("Return");
            ASSERT_TRUE(pollUntil([&] { return !game.windowTitled("Новая игра\\?").empty(); }, 3s));
            game.keys("Return");
            ASSERT_TRUE(pollUntil([&] { return game.windowTitled("Новая игра\\?").empty(); }, 3s));
            game.keys("Return shift+Tab");
        }
    }
    ASSERT_TRUE(won) << "no win in " << 3 * SpinsBeforeANewGame << " spins";

    // The gamble panel covers the arrows: back from the spin button is the collect button.
    game.keys("shift+Tab space");
    EXPECT_TRUE(pollUntil([&] { return !shows(game.screenshot(), gamble, GambleButton); }, 3s))
        << "the collect did not close the gamble panel";
    EXPECT_TRUE(game.running());
}

}  // namespace
}  // namespace yolkanto::testing
