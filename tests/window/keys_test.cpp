// SPDX-License-Identifier: GPL-3.0-or-later
// A game played in the real window by the keyboard alone: spins from the opening until a win,
// the spin button's ring, and the collect; no pointer moves.
#include <gtest/gtest.h>

#include "window_support.h"
#include "x_display.h"

namespace yolkanto::testing {
namespace {

constexpr int SpinsBeforeANewGame = 15;  // the credit of 100 holds 20 spins at the bet of 5

QRgb at(const QImage& shot, QPoint p) { return shot.isNull() ? 0 : shot.pixel(p) & 0xFFFFFF; }

// The focus ring: a black line with a white one inside, from the button's corner on.
bool ringAt(const QImage& shot, QPoint corner) {
    return at(shot, corner) == 0x000000 && at(shot, corner + QPoint(1, 1)) == 0xFFFFFF;
}

TEST(WindowKeys, SpinsUntilAWinAndCollectsItWithoutThePointer) {
    XServer x;
    RunningGame game(x, BUILD_DIR "/yolkanto");
    ScreenWatch screen(game);
    const QImage normal = picture("ImageC10.gif"), gamble = picture("ImageC70.gif");
    QImage start;
    ASSERT_TRUE(screen.waitFor([&](const QImage& shot) {
        start = shot;
        return shows(shot, normal, SpinButton);
    }));
    game.focus(game.window());

    // The spin button has the focus from the opening: the first key spins.

    bool won = false;
    for (int spin = 1; spin <= 3 * SpinsBeforeANewGame && !won; ++spin) {
        QImage before = screen.now();
        game.keys("Return");
        // The spin charges the bet, and the credit stays so for the whole spin, however late the
        // test gets to look. (Or an earlier win was taken for a loss after all, and its gamble
        // panel keeps the spin button from taking Enter.)
        ASSERT_TRUE(screen.waitFor([&](const QImage& shot) {
            return shot.copy(CreditLabel) != before.copy(CreditLabel) || shows(shot, gamble, GambleButton);
        })) << "Enter on the spin button did not spin";
        SpinEnd end;
        ASSERT_TRUE(screen.waitFor([&](const QImage& shot) { return end.seenIn(shot); }))
            << "the spin never ended";
        won = end.won();
        if (!won) {
            ASSERT_TRUE(screen.waitFor([&](const QImage& shot) { return ringAt(shot, SpinButton); }))
                << "no focus ring around the spin button after a spin";
        }
        if (!won && spin % SpinsBeforeANewGame == 0) {
            // New game: the button asks, Enter answers Yes, the button once more, back to spin.
            game.keys("Tab");
            ASSERT_TRUE(screen.waitFor([&](const QImage& shot) { return ringAt(shot, NewGameButton); }))
                << "no focus ring around the new-game button";
            game.keys("Return");
            answerYes(game);
            game.keys("Return shift+Tab");
            ASSERT_TRUE(newGameBegun(screen, start));
            ASSERT_TRUE(screen.waitFor([&](const QImage& shot) { return ringAt(shot, SpinButton); }))
                << "no focus ring around the spin button after the new game";
        }
    }
    ASSERT_TRUE(won) << "no win in " << 3 * SpinsBeforeANewGame << " spins";

    // The win locks the spin button, which keeps the focus: Space there takes nothing, and the
    // collect button is one Shift+Tab away.
    game.keys("space");
    EXPECT_FALSE(screen.waitFor([&](const QImage& shot) { return !shows(shot, gamble, GambleButton); },
                                std::chrono::milliseconds(1000)))
        << "Space on the locked spin button closed the gamble panel";
    game.keys("shift+Tab space");
    EXPECT_TRUE(screen.waitFor([&](const QImage& shot) { return !shows(shot, gamble, GambleButton); }))
        << "the collect did not close the gamble panel";
    EXPECT_TRUE(game.running());
}

}  // namespace
}  // namespace yolkanto::testing
