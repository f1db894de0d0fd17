// SPDX-License-Identifier: GPL-3.0-or-later
// The double-up gamble: the flipping portrait, a doubled or lost stake, the collect, the limit.
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace yolkanto::testing {

namespace {

// Each test starts from a fresh game with a credit of 100 and a bet of 5.
class Gamble : public ::testing::Test {
protected:
    TestGame game;
    Form1& f = game.f();

    // The digits given must form a winning line, since the panel is required to be open
    // afterwards.
    void win(std::initializer_list<int> digits) {
        game.spinAndScore(digits);
        ASSERT_TRUE(f.gamblePanel.Visible);
    }

    // Steps the clock 1 ms at a time until the flipping portrait shows the same picture object as
    // the one given.
    void waitFor(const Image& portrait) {
        while (f.gamblePortrait.Picture != portrait.Picture) game.wait(1);
    }

    // Hits the portrait given and waits for the resolution.
    void gambleOn(const Image& portrait) {
        // The 1500 ms wait after the click matches the delay the other tests measure before a hit
        // resolves.
        waitFor(portrait);
        game.click(f.gambleButton);
        game.wait(1500);
    }
};

// The first flip comes at 100 ms. Odd ticks show the rival with tag "1" and even ticks show the
// hero with tag "0", switching every 100 ms after that.
TEST_F(Gamble, ThePortraitFlipsBetweenRivalAndHeroEveryTenthOfASecond) {
    game.wait(99);
    EXPECT_NE(f.gamblePortrait.Picture.get(), f.heroPortrait.Picture.get());  // a copy of the hero at start
    EXPECT_NE(f.gamblePortrait.Picture.get(), f.rivalPortrait.Picture.get());
    for (int tick = 1; tick <= 6; ++tick) {
        game.wait(tick == 1 ? 1 : 100);
        bool rival = tick % 2 == 1;
        EXPECT_EQ(f.gamblePortrait.Picture.get(), (rival ? f.rivalPortrait : f.heroPortrait).Picture.get())
            << tick;
        EXPECT_EQ(f.gamblePortrait.Tag.get(), rival ? "1" : "0") << tick;
    }
}

// The click stops the flipping, so the hero stays shown until the result. The stake doubles from
// 15 to 30 at exactly 1500 ms, while the prize label keeps the original win of 15. The collect
// then takes 100 ms to its release tick plus 31 count ticks for 30 rings at the bet of 5, giving
// 95 + 150 = 245.
TEST_F(Gamble, HittingTheHeroDoublesTheStakeAfterOneAndAHalfSeconds) {
    win({0, 1, 2});
    waitFor(f.heroPortrait);
    game.click(f.gambleButton);
    EXPECT_FALSE(f.portraitTimer.Enabled);
    game.wait(1499);
    EXPECT_EQ(f.stakeLabel.Caption.get(), "15");
    EXPECT_EQ(f.gamblePortrait.Picture.get(), f.heroPortrait.Picture.get());  // frozen
    game.wait(1);
    EXPECT_EQ(f.stakeLabel.Caption.get(), "30");
    EXPECT_EQ(f.prizeLabel.Caption.get(), "15");
    EXPECT_TRUE(f.gamblePanel.Visible);
    EXPECT_TRUE(f.gambleButton.Enabled);
    EXPECT_EQ(f.gambleButton.Picture.get(), f.gambleLook.Picture.get());
    EXPECT_TRUE(f.collectButton.Enabled);
    EXPECT_EQ(f.collectButton.Picture.get(), f.collectLook.Picture.get());
    EXPECT_TRUE(f.portraitTimer.Enabled);
    EXPECT_FALSE(f.gambleTimer.Enabled);
    game.click(f.collectButton);
    game.wait(100 + 31 * 100);
    EXPECT_EQ(f.moneyLabel.Caption.get(), std::to_string(95 + 30 * 5));
}

// A miss zeroes the stake at 1500 ms, but the panel stays open with both buttons off for another
// 1500 ms. On closing, a count of zero rings runs and the spin becomes available 100 ms later. The
// credit is 95: the 100 minus the bet, with nothing added back.
TEST_F(Gamble, HittingTheRivalLosesTheStakeAndClosesThePanelAfterThreeSeconds) {
    win({0, 1, 2});
    waitFor(f.rivalPortrait);
    game.click(f.gambleButton);
    game.wait(1500);
    EXPECT_EQ(f.stakeLabel.Caption.get(), "0");
    EXPECT_TRUE(f.gamblePanel.Visible);
    EXPECT_FALSE(f.gambleButton.Enabled);
    EXPECT_FALSE(f.collectButton.Enabled);
    EXPECT_TRUE(f.gambleTimer.Enabled);
    game.wait(1499);
    EXPECT_TRUE(f.gamblePanel.Visible);
    game.wait(1);
    EXPECT_FALSE(f.gamblePanel.Visible);
    EXPECT_EQ(f.prizeLabel.Caption.get(), "0");
    EXPECT_TRUE(f.payoutTimer.Enabled);
    EXPECT_TRUE(f.portraitTimer.Enabled);
    EXPECT_FALSE(f.gambleTimer.Enabled);
    EXPECT_TRUE(f.gambleButton.Enabled);
    EXPECT_EQ(f.gambleButton.Picture.get(), f.gambleLook.Picture.get());
    EXPECT_TRUE(f.collectButton.Enabled);
    EXPECT_EQ(f.collectButton.Picture.get(), f.collectLook.Picture.get());
    EXPECT_FALSE(f.spinButton.Enabled);
    game.wait(100);
    EXPECT_TRUE(f.spinButton.Enabled);
    EXPECT_EQ(f.spinButton.Picture.get(), f.spinLook.Picture.get());
    EXPECT_TRUE(f.betUpArrow.Enabled);
    EXPECT_EQ(f.moneyLabel.Caption.get(), "95");
}

// The digits 0, 0, 0 win 100, and five doublings give 100 × 2^5 = 3200. The prize label keeps the
// 100.
TEST_F(Gamble, FiveHitsInARowTurnAHundredRingsIntoThreeThousandTwoHundred) {
    win({0, 0, 0});
    for (int hit = 0; hit < 5; ++hit) gambleOn(f.heroPortrait);
    EXPECT_EQ(f.stakeLabel.Caption.get(), "3200");
    EXPECT_EQ(f.prizeLabel.Caption.get(), "100");
}

// Past 2^53 a doubled stake would no longer be a whole number that can be counted out exactly.
TEST_F(Gamble, IsNoLongerOfferedOnceADoublingWouldPassTheLargestExactStake) {
    // 15 × 2^49 is still below 2^53 because 15 < 16, but doubling it would pass 2^53. So the
    // button turns off after the 49th hit, and a further gamble click starts nothing.
    win({0, 1, 2});
    for (int hit = 0; hit < 48; ++hit) gambleOn(f.heroPortrait);
    EXPECT_EQ(f.stakeLabel.Caption.get(), std::to_string(std::int64_t{15} << 48));
    EXPECT_TRUE(f.gambleButton.Enabled);
    gambleOn(f.heroPortrait);
    const std::int64_t stake = std::int64_t{15} << 49;  // doubled once more it would pass 2^53
    EXPECT_EQ(f.stakeLabel.Caption.get(), std::to_string(stake));
    EXPECT_FALSE(f.gambleButton.Enabled);
    EXPECT_EQ(f.gambleButton.Picture.get(), f.gambleLookUnavailable.Picture.get());
    EXPECT_TRUE(f.collectButton.Enabled);
    EXPECT_EQ(f.collectButton.Picture.get(), f.collectLook.Picture.get());

    waitFor(f.heroPortrait);
    game.click(f.gambleButton);
    EXPECT_FALSE(f.gambleTimer.Enabled);
    game.click(f.collectButton);
    // The wait reaches the release tick at 100 ms and two count ticks after it. Two rings are
    // paid: the prize drops by 2 and the credit reads 95 + 2 × 5 = 105.
    game.wait(300);
    EXPECT_EQ(f.prizeLabel.Caption.get(), std::to_string(stake - 2));
    EXPECT_EQ(f.moneyLabel.Caption.get(), "105");
}

// The collect and the gamble arrive at the same instant. The gamble is refused while the collect
// waits for its release, and the whole stake of 15 is counted out exactly once: 95 + 75.
TEST_F(Gamble, AGambleClickedRightAfterACollectIsRefusedAndTheStakeIsPaidOnce) {
    win({0, 1, 2});
    waitFor(f.rivalPortrait);
    game.click(f.collectButton);
    game.click(f.gambleButton);
    EXPECT_FALSE(f.gambleTimer.Enabled);
    EXPECT_TRUE(f.gambleButton.Enabled);
    game.wait(100);
    EXPECT_FALSE(f.gamblePanel.Visible);
    game.wait(5000);
    EXPECT_EQ(f.moneyLabel.Caption.get(), std::to_string(95 + 15 * 5));
    EXPECT_EQ(f.prizeLabel.Caption.get(), "0");
    EXPECT_TRUE(f.spinButton.Enabled);
}

// The 1600 ms wait lets the lost panel close and its zero count finish. The next win, 7, 7, 7,
// opens the panel with a stake of 5000 and both buttons available.
TEST_F(Gamble, TheNextWinOpensThePanelWithBothButtonsAvailableAgain) {
    win({0, 1, 2});
    gambleOn(f.rivalPortrait);
    game.wait(1600);
    win({7, 7, 7});
    EXPECT_EQ(f.stakeLabel.Caption.get(), "5000");
    EXPECT_TRUE(f.gambleButton.Enabled);
    EXPECT_TRUE(f.collectButton.Enabled);
    EXPECT_TRUE(f.portraitTimer.Enabled);
}

}  // namespace

}  // namespace yolkanto::testing
