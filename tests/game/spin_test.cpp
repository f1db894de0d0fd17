// SPDX-License-Identifier: GPL-3.0-or-later
// A spin from the click to the third stop: the charge, the reels, the strip frames and the guard.
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <string>

namespace yolkanto::testing {

namespace {

class Spin : public ::testing::Test {
protected:
    TestGame game;
    Form1& f = game.f();

    void spin(std::initializer_list<int> digits) {
        game.draw(digits);
        game.click(f.spinButton);
    }

    void raiseBetTo(int bet) {
        while (f.betLabel.Caption != std::to_string(bet)) game.click(f.betUpArrow);
    }

    void lowerBetTo(int bet) {
        while (f.betLabel.Caption != std::to_string(bet)) game.click(f.betDownArrow);
    }
};

TEST_F(Spin, ChargesTheBetHidesTheResultsAndLocksTheControls) {
    spin({1, 2, 3});
    EXPECT_EQ(f.moneyLabel.Caption.get(), "95");
    for (auto result : {&f.reel1Result, &f.reel2Result, &f.reel3Result}) {
        EXPECT_FALSE(result->Visible);
        EXPECT_EQ(result->Tag.get(), "0");
    }
    EXPECT_FALSE(f.spinButton.Enabled);
    EXPECT_FALSE(f.betUpArrow.Enabled);
    EXPECT_FALSE(f.betDownArrow.Enabled);
    EXPECT_TRUE(f.rollTimer.Enabled);
    EXPECT_TRUE(f.stopTimer.Enabled);
    EXPECT_FALSE(f.judgeTimer.Enabled);
}

TEST_F(Spin, StopsTheReelsHalfASecondApartLeftToRightEachOnItsOwnDraw) {
    spin({3, 8, 1});
    auto& holders = f.symbols;
    game.wait(499);
    EXPECT_FALSE(f.reel1Result.Visible);
    game.wait(1);
    EXPECT_TRUE(f.reel1Result.Visible);
    EXPECT_EQ(f.reel1Result.Picture.get(), holders[3].Picture.get());
    EXPECT_EQ(f.drawnDigit.Caption.get(), "3");
    EXPECT_FALSE(f.reel2Result.Visible);
    game.wait(499);
    EXPECT_FALSE(f.reel2Result.Visible);
    game.wait(1);
    EXPECT_TRUE(f.reel2Result.Visible);
    EXPECT_EQ(f.reel2Result.Picture.get(), holders[8].Picture.get());
    EXPECT_FALSE(f.reel3Result.Visible);
    game.wait(499);
    EXPECT_FALSE(f.reel3Result.Visible);
    EXPECT_TRUE(f.stopTimer.Enabled);
    game.wait(1);
    EXPECT_TRUE(f.reel3Result.Visible);
    EXPECT_EQ(f.reel3Result.Picture.get(), holders[1].Picture.get());
    EXPECT_EQ(f.drawnDigit.Caption.get(), "1");
    EXPECT_EQ(f.reel1Result.Tag.get(), "3");
    EXPECT_EQ(f.reel3Result.Tag.get(), "3");
}

TEST_F(Spin, TheThirdStopHandsTheControlsBackAndLeavesTheJudgementToTheNextMillisecond) {
    spin({1, 2, 3});
    game.wait(1500);
    EXPECT_FALSE(f.rollTimer.Enabled);
    EXPECT_FALSE(f.stopTimer.Enabled);
    EXPECT_TRUE(f.judgeTimer.Enabled);
    EXPECT_TRUE(f.spinButton.Enabled);
    EXPECT_EQ(f.spinButton.Picture.get(), f.spinLook.Picture.get());
    EXPECT_TRUE(f.betUpArrow.Enabled);
    EXPECT_TRUE(f.betDownArrow.Enabled);
    // Reel 3's strip still lies over its result until the evaluation clears it.
    EXPECT_TRUE(f.reel3FrameA.Visible || f.reel3FrameB.Visible);
    game.wait(1);
    EXPECT_FALSE(f.reel3FrameA.Visible);
    EXPECT_FALSE(f.reel3FrameB.Visible);
    for (auto frameB : {&f.reel1FrameB, &f.reel2FrameB, &f.reel3FrameB}) EXPECT_EQ(frameB->Tag.get(), "0");
    EXPECT_TRUE(f.judgeTimer.Enabled);  // a loss keeps the check going until the next spin
}

TEST_F(Spin, StripFramesAlternateEveryEighthOfASecondUntilTheirReelStops) {
    spin({1, 2, 3});
    struct Reel {
        Image& a;
        Image& b;
    };
    Reel reels[] = {
        {f.reel1FrameA, f.reel1FrameB}, {f.reel2FrameA, f.reel2FrameB}, {f.reel3FrameA, f.reel3FrameB}};
    game.wait(124);
    for (auto& reel : reels) EXPECT_FALSE(reel.b.Visible);
    game.wait(1);
    for (auto& reel : reels) EXPECT_TRUE(reel.b.Visible);
    game.wait(125);
    for (auto& reel : reels) {
        EXPECT_TRUE(reel.a.Visible);
        EXPECT_FALSE(reel.b.Visible);
    }
    game.wait(125);
    for (auto& reel : reels) EXPECT_TRUE(reel.b.Visible);
    game.wait(125);  // 500 ms: reel 1 stops
    EXPECT_FALSE(reels[0].a.Visible);
    EXPECT_FALSE(reels[0].b.Visible);
    EXPECT_EQ(reels[0].b.Tag.get(), "99");
    for (int tick = 1; tick <= 3; ++tick) {
        game.wait(125);
        EXPECT_FALSE(reels[0].a.Visible);
        EXPECT_FALSE(reels[0].b.Visible);
        EXPECT_EQ(reels[1].b.Visible.get(), tick % 2 == 1) << tick;
        EXPECT_EQ(reels[2].b.Visible.get(), tick % 2 == 1) << tick;
        EXPECT_TRUE(reels[1].a.Visible);
    }
    EXPECT_EQ(reels[0].b.Tag.get(), "102");
}

TEST_F(Spin, EverySymbolComesUpOnEveryReelAboutATenthOfTheTime) {
    const int spins = 5000;
    int counts[3][10] = {};
    int triples = 0;
    auto& holders = f.symbols;
    Image* results[] = {&f.reel1Result, &f.reel2Result, &f.reel3Result};
    for (int n = 0; n < spins; ++n) {
        if (!f.spinButton.Enabled) {  // a win or the end of the money: start over
            game.answer(Answer::Yes);
            game.click(f.newGameButton);
            game.click(f.newGameButton);
            game.wait(101);
        }
        game.click(f.spinButton);
        game.wait(1501);
        int shown[3] = {-1, -2, -3};
        for (int reel = 0; reel < 3; ++reel)
            for (int k = 0; k < 10; ++k)
                if (results[reel]->Picture.get() == holders[k].Picture.get()) ++counts[reel][shown[reel] = k];
        triples += shown[0] == shown[1] && shown[1] == shown[2];
    }
    // Five standard deviations either side of the expected count.
    for (int reel = 0; reel < 3; ++reel)
        for (int k = 0; k < 10; ++k) EXPECT_NEAR(counts[reel][k], spins / 10.0, 110) << reel << " " << k;
    EXPECT_NEAR(triples, spins / 100.0, 36);
}

TEST_F(Spin, TheGuardPausesTheButtonWhileTheBetIsAboveTheCreditAndReleasesItAfterwards) {
    raiseBetTo(60);
    spin({1, 2, 3});
    game.wait(1);
    EXPECT_EQ(f.moneyLabel.Caption.get(), "40");
    EXPECT_EQ(f.spinButton.Tag.get(), "Paused By Timer 8");
    game.wait(1499);  // the third stop gives the button back, the guard takes it again at once
    EXPECT_FALSE(f.spinButton.Enabled);
    EXPECT_EQ(f.spinButton.Picture.get(), f.spinLookUnavailable.Picture.get());
    game.wait(10);
    lowerBetTo(45);
    game.wait(10);
    EXPECT_FALSE(f.spinButton.Enabled);
    game.click(f.betDownArrow);
    EXPECT_EQ(f.betLabel.Caption.get(), "40");
    game.wait(1);
    EXPECT_TRUE(f.spinButton.Enabled);
    EXPECT_EQ(f.spinButton.Picture.get(), f.spinLook.Picture.get());
    EXPECT_EQ(f.spinButton.Tag.get(), "0");
}

TEST_F(Spin, ABetOfTheWholeCreditLeavesNothingAndThePausedButton) {
    raiseBetTo(100);
    spin({1, 2, 3});
    game.wait(1);
    EXPECT_EQ(f.moneyLabel.Caption.get(), "0");
    EXPECT_EQ(f.spinButton.Tag.get(), "Paused By Timer 8");
}

TEST_F(Spin, TheGuardDoesNotReleaseAButtonThatAWinLocked) {
    spin({0, 0, 0});
    game.wait(1501);
    game.wait(50);
    EXPECT_EQ(f.spinButton.Tag.get(), "0");
    EXPECT_FALSE(f.spinButton.Enabled);
    EXPECT_EQ(f.spinButton.Picture.get(), f.spinLookUnavailable.Picture.get());
}

TEST_F(Spin, APauseOutlastsTheCountThatLiftsTheCreditAboveTheBet) {
    raiseBetTo(60);
    spin({0, 1, 2});  // one Ring on the left: 15 rings
    game.wait(1501);
    game.click(f.collectButton);
    game.wait(200);  // the first paying tick: credit 40 + 60
    EXPECT_EQ(f.moneyLabel.Caption.get(), "100");
    EXPECT_TRUE(f.payoutTimer.Enabled);
    for (int tick = 2; tick <= 15; ++tick) {
        game.wait(100);
        EXPECT_FALSE(f.spinButton.Enabled) << tick;
        EXPECT_EQ(f.spinButton.Picture.get(), f.spinLookUnavailable.Picture.get());
    }
    game.wait(100);  // the closing tick
    EXPECT_EQ(f.moneyLabel.Caption.get(), "940");
    EXPECT_TRUE(f.spinButton.Enabled);
    EXPECT_EQ(f.spinButton.Picture.get(), f.spinLook.Picture.get());
    game.wait(1);
    EXPECT_EQ(f.spinButton.Tag.get(), "0");
}

TEST_F(Spin, APauseOutlastsAnOpenGamblePanel) {
    raiseBetTo(60);
    spin({0, 1, 2});
    game.wait(1501);
    f.moneyLabel.Caption = "1000";  // as if the money had come in meanwhile
    game.wait(300);
    EXPECT_FALSE(f.spinButton.Enabled);
    EXPECT_EQ(f.spinButton.Tag.get(), "Paused By Timer 8");
}

// The guard acts within the millisecond; a button it has not caught up with yet still
// must not spin money the player does not have.
TEST_F(Spin, SpinStartRefusesABetAboveTheCredit) {
    raiseBetTo(60);
    f.moneyLabel.Caption = "55";
    f.spinButton.Enabled = true;
    game.click(f.spinButton);
    EXPECT_EQ(f.moneyLabel.Caption.get(), "55");
    EXPECT_FALSE(f.stopTimer.Enabled);
}

TEST_F(Spin, SpinStartRefusesWhileTheReelsStillRoll) {
    spin({1, 2, 3, 4, 5, 6});
    game.wait(700);
    f.spinButton.Enabled = true;
    game.click(f.spinButton);
    EXPECT_EQ(f.moneyLabel.Caption.get(), "95");
    game.wait(800);
    EXPECT_EQ(f.reel3Result.Picture.get(),
              f.symbols[3].Picture.get());  // the first spin ends on its own draws
}

TEST_F(Spin, AClickInTheMillisecondBeforeTheJudgementNeitherSpinsNorChangesTheBet) {
    spin({9, 9, 9, 1, 2, 3});
    game.wait(1500);
    game.click(f.spinButton);
    game.click(f.betUpArrow);
    EXPECT_EQ(f.moneyLabel.Caption.get(), "95");
    EXPECT_EQ(f.betLabel.Caption.get(), "5");
    game.wait(1);
    EXPECT_EQ(f.prizeLabel.Caption.get(), "10000");
    EXPECT_TRUE(f.gamblePanel.Visible);
}

}  // namespace

}  // namespace yolkanto::testing
